// SPDX-License-Identifier: GPL-3.0-or-later
#include "uchardetguesser.h"

#include "documents/charsets.h"
#include "documents/documentcodec.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// The detector tells the East Asian and Cyrillic encodings of ordinary prose from
// Windows-1252, and pages in them open in their encoding; Western text stays Windows-1252.
TEST(UchardetGuesser, TellsEncodingsOfProseApart)
{
    struct Case {
        const char* charset;
        const char* prose;
    };
    // The prose is UTF-8 here and is encoded when the test runs. The two Cyrillic cases share one
    // text, as do Shift_JIS and EUC-JP, so it is the bytes alone that tell them apart.
    const Case cases[] = {
        {"windows-1251", "Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая электрификация южных "
                         "губерний даст мощный толчок подъёму сельского хозяйства."},
        {"KOI8-R", "Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая электрификация южных "
                   "губерний даст мощный толчок подъёму сельского хозяйства."},
        {"Shift_JIS", "いろはにほへと ちりぬるを わかよたれそ つねならむ うゐのおくやま けふこえて あさきゆめみし "
                      "ゑひもせす。日本語の文章です。"},
        {"EUC-JP", "いろはにほへと ちりぬるを わかよたれそ つねならむ うゐのおくやま けふこえて あさきゆめみし "
                   "ゑひもせす。日本語の文章です。"},
        {"EUC-KR", "키스의 고유조건은 입술끼리 만나야 하고 특별한 기술은 필요치 않다. 다람쥐 헌 쳇바퀴에 타고파."},
        {"GB18030", "我能吞下玻璃而不伤身体。天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。寒来暑往，秋收冬藏。"},
        {"windows-1252", "Le cœur déçu mais l'âme plutôt naïve, Louÿs rêva de crapaüter en canoë au delà des îles, "
                         "près du mälström où brûlent les novæ."},
    };
    // One guesser serves all the cases in turn, so what it saw in one text must not colour the
    // next guess.
    const UchardetGuesser guesser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        const std::optional<FileFormat> format = Charsets::formatForLabel(c.charset);
        ASSERT_TRUE(format);
        QStringEncoder encoder(c.charset);
        // The conversion to QByteArray is what runs the encoder, so hasError() has a meaning only
        // after this line. It makes sure that the charset can hold the whole prose. The ASCII tags
        // around it make the bytes look like a small page.
        const QByteArray bytes = "<P>" + QByteArray(encoder.encode(QString::fromUtf8(c.prose))) + "</P>\r\n";
        ASSERT_FALSE(encoder.hasError());
        const DecodedText decoded = decodeDocument(bytes, &guesser);
        // The formats are compared by encoding and not by name, because the detector may use
        // another label for the same one.
        EXPECT_TRUE(Charsets::sameEncoding(decoded.format, *format))
            << guesser.guess(bytes).constData() << " read as " << Charsets::charsetName(decoded.format).constData();
        // Saving the text in the format found must give back the same bytes, line end included.
        EXPECT_EQ(encodeDocument(decoded.text, decoded.format).bytes, bytes);
    }
    // With no bytes to judge, the guesser may name nothing, or else a charset that the editor
    // knows.
    EXPECT_TRUE(guesser.guess({}).isEmpty() || Charsets::formatForLabel(guesser.guess({})));
}

} // namespace
