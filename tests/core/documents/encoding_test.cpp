// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "documents/documentcodec.h"
#include "documents/finallineend.h"
#include "interfaces/messagebox.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    const char* file;
    const char* lineEnd; // what the first save adds: a line end only where the file lacks one
};

class ByteExactRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Open, Save: the original bytes (and a final line end where there was none), and the same
// bytes again after a second open and save.
TEST_P(ByteExactRoundTrip, OpenAndSaveKeepEveryByte)
{
    TestSession t;
    t.start();
    const QByteArray original = readBytes(fixture(QStringLiteral("roundtrip/") + GetParam().file));
    const QString path = t.dir.filePath(GetParam().file);
    writeBytes(path, original);

    openFile(t, path);
    t.run("mnuSave");
    EXPECT_EQ(readBytes(path), original + GetParam().lineEnd);
    openFile(t, path);
    t.run("mnuSave");
    EXPECT_EQ(readBytes(path), original + GetParam().lineEnd);
    EXPECT_TRUE(t.shell.messages.empty()) << t.shell.messages.front().prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ByteExactRoundTrip,
                         ::testing::Values(RoundTrip{"crlf.htm", ""}, RoundTrip{"lf.htm", ""},
                                           RoundTrip{"mixed.htm", "\r\n"}, RoundTrip{"lonecr.htm", ""},
                                           RoundTrip{"utf8.htm", ""}, RoundTrip{"utf8bom.htm", ""},
                                           RoundTrip{"cp1252.htm", ""}, RoundTrip{"overlong.htm", ""},
                                           RoundTrip{"nul.htm", ""}, RoundTrip{"nofinal.htm", "\r\n"}),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.file).section('.', 0, 0).toStdString();
                         });

// The final line end follows the file's own: LF in an LF file, CR LF otherwise; a text that
// already ends with a line end gets none, and a new page's skeleton is saved as it shows.
TEST(FinalLineEnd, OnlyWhereTheTextLacksOne)
{
    EXPECT_TRUE(needsFinalLineEnd(u"a"));
    EXPECT_FALSE(needsFinalLineEnd(u"a\r\n"));
    EXPECT_FALSE(needsFinalLineEnd(u"a\n"));
    EXPECT_FALSE(needsFinalLineEnd(u"a\r"));
    EXPECT_FALSE(needsFinalLineEnd(u""));
    FileFormat lf;
    lf.bareLineFeeds = true;
    EXPECT_EQ(finalLineEnd(lf), "\n");
    EXPECT_EQ(finalLineEnd(FileFormat{}), "\r\n");

    TestSession t;
    t.start();
    const QString path = t.dir.filePath("lf.htm");
    writeBytes(path, "a\nb");
    openFile(t, path);
    t.run("mnuSave");
    EXPECT_EQ(readBytes(path), "a\nb\n");

    t.newDocument("T");
    const QString skeleton = t.text().text();
    t.shell.chooseFile(t.dir.filePath("new.htm"));
    t.run("mnuSaveas");
    EXPECT_EQ(readBytes(t.dir.filePath("new.htm")), skeleton.toUtf8());
}

TEST(Decoding, ReadsTheTextTheAuthorWrote)
{
    const DecodedText lf = decodeDocument("a\nb\n");
    EXPECT_EQ(lf.text, "a\r\nb\r\n");
    EXPECT_TRUE(lf.format.bareLineFeeds);

    const DecodedText bom = decodeDocument("\xEF\xBB\xBF\xEF\xBB\xBFx");
    EXPECT_TRUE(bom.format.byteOrderMark);
    EXPECT_EQ(bom.text, QString(QChar(0xFEFF)) + "x"); // a second mark is the author's character

    const DecodedText cp = decodeDocument("\x80\x81\x9F\xE9");
    EXPECT_EQ(cp.format.encoding, FileFormat::Encoding::Windows1252);
    EXPECT_EQ(cp.text, QString::fromUtf8("\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xA9")); // € U+0081 Ÿ é
}

TEST(Encoding, Windows1252DocumentWithNewCharactersIsSavedAsUtf8AndSaysSo)
{
    TestSession t;
    t.start();
    const QString path = t.dir.filePath("old.htm");
    writeBytes(path, "caf\xE9\r\n");
    openFile(t, path);
    t.text().setSelStart(t.text().length());
    t.text().setSelText(QString::fromUtf8("\xE4\xB8\xAD")); // 中
    t.run("mnuSave");

    EXPECT_EQ(readBytes(path), "caf\xC3\xA9\r\n\xE4\xB8\xAD\r\n");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("UTF-8"));
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly + Msg::Information);
    // From now on the document is UTF-8: a second save asks nothing.
    t.run("mnuSave");
    EXPECT_EQ(t.shell.messages.size(), 1u);
}

TEST(Encoding, NewDocumentsAreWrittenAsUtf8WithCrLf)
{
    TestSession t;
    t.start();
    t.newDocument("x");
    t.text().setText(QString::fromUtf8("\xC3\xA9"));
    t.shell.chooseFile(t.dir.filePath("new"));
    t.run("mnuSaveas");
    EXPECT_EQ(readBytes(t.dir.filePath("new.htm")), "\xC3\xA9\r\n");
}

} // namespace

#include "documents/documentstream.h"

#include <QDir>

// Open and Save move the text in pieces: cut anywhere, even inside a character or a CR LF,
// they give what the whole text at once gives, and the size Open reserves is exact.
TEST(Decoding, PiecesOfAnySizeDecodeAndEncodeAsTheWholeText)
{
    const QDir dir(fixture(QStringLiteral("roundtrip")));
    QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QByteArray original = readBytes(dir.filePath(name));
        const DecodedText whole = decodeDocument(original);
        for (qsizetype piece : {1, 2, 3, 5}) {
            SCOPED_TRACE(name.toStdString() + " in pieces of " + std::to_string(piece));
            DocumentStream::FormatScan scan;
            for (qsizetype at = 0; at < original.size(); at += piece)
                scan.feed(original.constData() + at, std::min(piece, original.size() - at));
            EXPECT_EQ(scan.format(), whole.format);
            QByteArray utf8;
            DocumentStream::Decoder decoder(scan.format(), [&utf8](const char* d, qsizetype n) { utf8.append(d, n); });
            for (qsizetype at = 0; at < original.size(); at += piece)
                decoder.feed(original.constData() + at, std::min(piece, original.size() - at));
            decoder.finish();
            EXPECT_EQ(utf8.size(), scan.utf8Size());
            EXPECT_EQ(utf8, whole.text.toUtf8());

            QByteArray bytes;
            DocumentStream::Encoder encoder(whole.format, [&bytes](const char* d, qsizetype n) { bytes.append(d, n); });
            for (qsizetype at = 0; at < utf8.size(); at += piece)
                encoder.feed(utf8.constData() + at, std::min(piece, utf8.size() - at));
            encoder.finish();
            EXPECT_EQ(bytes, original);
        }
    }
}
