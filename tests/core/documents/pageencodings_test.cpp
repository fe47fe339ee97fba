// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "documents/charsets.h"
#include "documents/documentfile.h"
#include "documents/documentsstate.h"
#include "documents/encodingdecision.h"
#include "documents/recoveryentry.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"
#include "interfaces/charsetguesser.h"
#include "interfaces/documentwindow.h"
#include "interfaces/formmodel.h"
#include "interfaces/messagebox.h"

#include "app/controlname.h"
#include "app/subsystems.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

QByteArray utf16(const QString& text, bool bigEndian)
{
    QStringEncoder e(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + QByteArray(e.encode(text));
}

DocumentsState& documents(TestSession& t)
{
    return t.s().subsystems().documents();
}
FileFormat formatOf(TestSession& t)
{
    return documents(t).formatOf(t.s().ActiveDocument);
}
QString field(TestSession& t)
{
    return t.s().controls().caption(DocumentsState::EncodingField);
}

// The detector's answer, and whether it was asked.
struct FixedGuesser : CharsetGuesser {
    QByteArray answer;
    mutable int asked = 0;
    QByteArray guess(QByteArrayView) const override
    {
        ++asked;
        return answer;
    }
};

// A UTF-16 page with a byte order mark is read as UTF-16, not as Windows-1252 with a NUL
// between the letters; and a save after an edit that was taken back writes its bytes
// unchanged (it used to gain a line end).
TEST(PageEncodings, Utf16PageWithByteOrderMarkKeepsItsBytes)
{
    const QString page = QStringLiteral("<HTML>\r\n<P>caf\u00e9 \u4e2d</P>\r\n</HTML>\r\n");
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "UTF-16 BE" : "UTF-16 LE");
        TestSession t;
        t.start();
        const QString path = t.dir.filePath("u16.htm");
        const QByteArray original = utf16(page, bigEndian);
        writeBytes(path, original);
        openFile(t, path);
        EXPECT_EQ(t.text().text(), page);
        EXPECT_EQ(formatOf(t).charset, bigEndian ? "UTF-16BE" : "UTF-16LE");
        EXPECT_EQ(field(t), bigEndian ? "UTF-16 BE (byte order mark)" : "UTF-16 LE (byte order mark)");

        t.text().setSelStart(3);
        t.text().setSelText("x");
        t.text().setSelStart(3);
        t.text().setSelLength(1);
        t.text().setSelText("");
        t.run("mnuSave");
        EXPECT_EQ(readBytes(path), original);
        EXPECT_TRUE(t.shell.messages.empty());
    }
}

// The decision on open: a byte order mark, then the meta charset in the first 1024 bytes
// (either form), then valid UTF-8, then the detector, then Windows-1252.
TEST(PageEncodings, DecisionTable)
{
    const QByteArray pad(1100, ' ');
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray guess;   // the detector's answer
        QByteArray charset; // what the page is read as
        EncodingDecision::Reason reason;
        bool asked;          // whether the detector was asked
        const char* problem; // part of the reported disagreement, "" for none
    };
    using R = EncodingDecision::Reason;
    const Case cases[] = {
        {"empty file", "", "", "utf-8", R::Utf8Rule, false, ""},
        {"ascii", "<P>hi</P>", "", "utf-8", R::Utf8Rule, false, ""},
        {"NUL bytes", QByteArray("<P>\0\0</P>", 9), "", "utf-8", R::Utf8Rule, false, ""},
        {"utf-8 mark", "\xEF\xBB\xBF<P>\xC3\xA9", "", "utf-8", R::ByteOrderMark, false, ""},
        {"utf-16 le mark", QByteArray("\xFF\xFE<\0P\0", 6), "", "UTF-16LE", R::ByteOrderMark, false, ""},
        {"utf-16 be mark", QByteArray("\xFE\xFF\0<\0P", 6), "", "UTF-16BE", R::ByteOrderMark, false, ""},
        {"mark against meta", "\xEF\xBB\xBF<meta charset=iso-8859-2>", "", "utf-8", R::ByteOrderMark, false,
         "declares \"iso-8859-2\""},
        {"meta charset", "<meta charset=\"ISO-8859-2\"><P>\xB1", "", "ISO-8859-2", R::Meta, false, ""},
        {"meta http-equiv", "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=Shift_JIS'>\x82\xA0", "",
         "Shift_JIS", R::Meta, false, ""},
        {"meta on valid utf-8", "<meta charset=koi8-r><P>\xC3\xA9", "", "KOI8-R", R::Meta, false, ""},
        {"latin1 label", "<meta charset=latin1><P>\xE9", "", "windows-1252", R::Meta, false, ""},
        {"windows-1252 declared on utf-8", "<meta charset=windows-1252>\n<P>\xC3\xA9\n", "", "windows-1252", R::Meta, false, ""},
        {"meta in a comment", "<!-- <meta charset=koi8-r> --><P>\xE9", "", "windows-1252", R::Windows1252Rule, true,
         ""},
        {"meta past 1024 bytes", pad + "<meta charset=koi8-r><P>\xE9", "", "windows-1252", R::Windows1252Rule, true,
         ""},
        {"utf-8 declared, bytes not", "<meta charset=utf-8><P>\xE9", "KOI8-R", "windows-1252", R::Windows1252Rule,
         false, "not valid UTF-8"},
        {"unknown label", "<meta charset=klingon><P>\xE9", "", "windows-1252", R::Windows1252Rule, false,
         "does not know"},
        {"detected cyrillic", "<P>\xCF\xF0\xE8\xE2\xE5\xF2", "WINDOWS-1251", "windows-1251", R::Detected, true, ""},
        {"detected japanese", "<P>\x82\xA0\x82\xA2", "SHIFT_JIS", "Shift_JIS", R::Detected, true, ""},
        {"detected western", "<P>caf\xE9", "ISO-8859-1", "windows-1252", R::Windows1252Rule, true, ""},
        {"detected, reads alike", "<P>caf\xE9", "ISO-8859-2", "windows-1252", R::Windows1252Rule, true, ""},
        {"detected, reads otherwise", "<P>\xE8\xB9", "ISO-8859-2", "ISO-8859-2", R::Detected, true, ""},
        {"detector unsure", "<P>caf\xE9", "", "windows-1252", R::Windows1252Rule, true, ""},
        {"not the declared bytes", "<meta charset=shift_jis><P>\x82\xFF", "", "windows-1252", R::Windows1252Rule, false,
         "does not read it back"},
        {"half a surrogate pair", QByteArray("\xFF\xFE<\0\x00\xD8", 6), "", "windows-1252", R::Windows1252Rule, false,
         "does not read it back"},
        {"odd utf-16", QByteArray("\xFF\xFE<\0P", 5), "", "windows-1252", R::Windows1252Rule, false,
         "does not read it back"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("page.htm");
        writeBytes(path, c.bytes);
        FixedGuesser guesser;
        guesser.answer = c.guess;
        const DocumentFile::ReadResult read = DocumentFile::read(path, DocumentFile::MaxBytes, &guesser);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(Charsets::charsetName(read.format), c.charset);
        EXPECT_EQ(read.decision.reason, c.reason);
        EXPECT_EQ(guesser.asked > 0, c.asked);
        if (*c.problem)
            EXPECT_TRUE(read.decision.statusText().contains(c.problem)) << read.decision.statusText().toStdString();
        else
            EXPECT_TRUE(read.decision.problem.isEmpty()) << read.decision.problem.toStdString();
        // Whatever the decision, the bytes come back.
        const DecodedText whole = decodeDocument(c.bytes, &guesser);
        EXPECT_EQ(whole.format, read.format);
        EXPECT_EQ(encodeDocument(whole.text, whole.format).bytes, c.bytes);
        // The size Open reserves in the edit control is the text's.
        EXPECT_EQ(read.utf8Size, whole.text.toUtf8().size());
    }
}

// Characters each listed encoding holds, for its fixture page.
QString sampleFor(const QByteArray& charset)
{
    static const std::pair<const char*, const char*> samples[] = {
        {"windows-1250", "\u017Elu\u0165ou\u010Dk\u00FD"},
        {"windows-1251", "\u041F\u0440\u0438\u0432\u0435\u0442"},
        {"windows-1252", "caf\u00E9 \u20AC"},
        {"windows-1253", "\u0393\u03B5\u03B9\u03AC"},
        {"windows-1254", "\u011F\u00FC\u015F\u0131"},
        {"windows-1255", "\u05E9\u05DC\u05D5\u05DD"},
        {"windows-1256", "\u0645\u0631\u062D\u0628\u0627"},
        {"windows-1257", "\u0101\u010D\u0113\u0123"},
        {"windows-1258", "Vi\u00EA\u0323t"},
        {"ISO-8859-1", "caf\u00E9 \u00BD"},
        {"ISO-8859-2", "\u017Elu\u0165ou\u010Dk\u00FD"},
        {"ISO-8859-3", "\u0127\u0109\u011D"},
        {"ISO-8859-4", "\u0101\u0113\u012B"},
        {"ISO-8859-5", "\u041F\u0440\u0438"},
        {"ISO-8859-6", "\u0645\u0631\u062D"},
        {"ISO-8859-7", "\u0393\u03B5\u03B9"},
        {"ISO-8859-8", "\u05E9\u05DC\u05D5\u05DD"},
        {"ISO-8859-9", "\u011F\u015F\u0131"},
        {"ISO-8859-10", "\u0101\u0138\u0167"},
        {"ISO-8859-11", "\u0E2A\u0E27\u0E31"},
        {"ISO-8859-13", "\u0101\u201D\u017C"},
        {"ISO-8859-14", "\u1E02\u0175\u1E6B"},
        {"ISO-8859-15", "\u20AC\u0153\u0178"},
        {"ISO-8859-16", "\u0219\u021B\u0102\u20AC"},
        {"KOI8-R", "\u041F\u0440\u0438\u0432\u0435\u0442"},
        {"KOI8-U", "\u0404\u0456\u0457\u0491"},
        {"Shift_JIS", "\u65E5\u672C\u8A9E\u3042\uFF71"},
        {"EUC-JP", "\u65E5\u672C\u8A9E\u3042"},
        {"ISO-2022-JP", "\u65E5\u672C\u8A9E\u3042"},
        {"EUC-KR", "\uD55C\uAD6D\uC5B4"},
        {"GB18030", "\u4E2D\u6587\U0001F600"},
        {"Big5", "\u4E2D\u6587\u7E41"},
    };
    for (const auto& [name, sample] : samples)
        if (charset == name)
            return QString::fromUtf8(sample);
    return QString::fromUtf8("caf\u00E9 \u4E2D\U0001F600"); // the Unicode encodings hold anything
}

// Open then Save gives every listed encoding's page back byte for byte, with CR LF and with
// LF, with its mark where the encoding has one; its text is the page's own characters. So
// does Reopen with Encoding in that encoding then Save (a page declaring ISO-8859-1 opens as
// Windows-1252, as in browsers; reopened, it is ISO-8859-1).
TEST(PageEncodings, EveryListedEncodingRoundTripsThroughOpenAndSave)
{
    for (const Charsets::Listed& listed : Charsets::listed()) {
        for (const char* lineEnd : {"\r\n", "\n"}) {
            const QByteArray charset = Charsets::charsetName(listed.format);
            SCOPED_TRACE(listed.label.toStdString() + (lineEnd[1] ? " CR LF" : " LF"));
            const QString body = sampleFor(charset);
            const QString page = QStringLiteral("<HTML><HEAD><META charset=\"%1\"></HEAD>%2<P>%3</P>%2</HTML>%2")
                                     .arg(QString::fromLatin1(charset), QLatin1String(lineEnd), body);
            FileFormat format = listed.format;
            format.bareLineFeeds = lineEnd[1] == 0;
            const EncodedText encoded =
                encodeDocument(QString(page).replace("\n", "\r\n").replace("\r\r", "\r"), format);
            ASSERT_FALSE(encoded.fellBackToUtf8);

            TestSession t;
            t.start();
            const QString path = t.dir.filePath("page.htm");
            writeBytes(path, encoded.bytes);
            openFile(t, path);
            EXPECT_TRUE(t.text().text().contains(QStringLiteral("<P>") + body + QStringLiteral("</P>\r\n")));
            const std::optional<FileFormat> declared = Charsets::formatForLabel(charset);
            ASSERT_TRUE(declared);
            EXPECT_TRUE(Charsets::sameEncoding(formatOf(t), listed.format.byteOrderMark ? listed.format : *declared))
                << field(t).toStdString();
            EXPECT_EQ(formatOf(t).byteOrderMark, listed.format.byteOrderMark);
            EXPECT_FALSE(field(t).contains("declares")) << field(t).toStdString();
            t.s().setModified(t.s().ActiveDocument, true);
            t.run("mnuSave");
            EXPECT_EQ(readBytes(path), encoded.bytes);

            t.run(arrayName("mnuReopenEncoded", int(&listed - Charsets::listed().data())));
            EXPECT_TRUE(Charsets::sameEncoding(formatOf(t), listed.format)) << field(t).toStdString();
            EXPECT_TRUE(t.text().text().contains(QStringLiteral("<P>") + body + QStringLiteral("</P>\r\n")));
            t.s().setModified(t.s().ActiveDocument, true);
            t.run("mnuSave");
            EXPECT_EQ(readBytes(path), encoded.bytes);
            EXPECT_TRUE(t.shell.messages.empty()) << t.shell.messages.front().prompt.toStdString();
        }
    }
}

int listedIndex(const char* label)
{
    for (size_t i = 0; i < Charsets::listed().size(); ++i)
        if (Charsets::listed()[i].label == QLatin1String(label))
            return int(i);
    ADD_FAILURE() << label;
    return 0;
}

// A character the page's encoding cannot hold stops the save: the message names the first
// one and its line and offers UTF-8; No writes nothing, Yes writes UTF-8.
TEST(PageEncodings, UnencodableCharacterStopsTheSaveAndOffersUtf8)
{
    TestSession t;
    t.start();
    const QString path = t.dir.filePath("latin2.htm");
    const QByteArray original = "<meta charset=iso-8859-2>\r\n<P>\xB1</P>\r\n";
    writeBytes(path, original);
    openFile(t, path);
    ASSERT_EQ(formatOf(t).charset, "ISO-8859-2");
    t.text().setSelStart(t.text().text().indexOf("</P>"));
    t.text().setSelText(QString::fromUtf8("\u4E2D\U0001F600")); // 中 and an emoji, line 2

    t.shell.answerNextMessage(Msg::No);
    t.run("mnuSave");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    const QString prompt = t.shell.messages[0].prompt;
    EXPECT_TRUE(prompt.contains(QString::fromUtf8("\"\u4E2D\" (U+4E2D) in line 2"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("ISO-8859-2"));
    EXPECT_TRUE(prompt.contains("UTF-8"));
    EXPECT_EQ(t.shell.messages[0].style, Msg::YesNo + Msg::Exclamation);
    EXPECT_EQ(readBytes(path), original);
    EXPECT_TRUE(t.s().hasUnsavedChanges(t.s().ActiveDocument));

    t.shell.answerNextMessage(Msg::Yes);
    t.run("mnuSave");
    EXPECT_EQ(readBytes(path),
              QByteArray("<meta charset=iso-8859-2>\r\n<P>\xC4\x85\xE4\xB8\xAD\xF0\x9F\x98\x80</P>\r\n"));
    EXPECT_EQ(formatOf(t).encoding, FileFormat::Encoding::Utf8);
    // Saved as UTF-8 against its declaration: the status field says so.
    EXPECT_TRUE(field(t).startsWith("UTF-8 (as saved)")) << field(t).toStdString();
    EXPECT_TRUE(field(t).contains("declares \"iso-8859-2\""));
    // A character beyond U+FFFF is named whole; declining a Save As writes no file.
    t.newDocument("T");
    t.text().setText(QString::fromUtf8("\u0105\U0001F600"));
    t.shell.chooseFile(t.dir.filePath("emoji.htm"));
    t.shell.answerNextMessage(Msg::No);
    t.run(arrayName("mnuSaveEncoded", listedIndex("ISO-8859-2")));
    ASSERT_EQ(t.shell.messages.size(), 3u);
    EXPECT_TRUE(t.shell.messages[2].prompt.contains(QString::fromUtf8("\"\U0001F600\" (U+1F600) in line 1")))
        << t.shell.messages[2].prompt.toStdString();
    EXPECT_FALSE(QFile::exists(t.dir.filePath("emoji.htm")));
    EXPECT_EQ(field(t), "UTF-8 (new page)");
}

// Reopen with Encoding reads the file again as the user says, and a save then keeps its
// bytes; an encoding that does not fit the bytes leaves the document as it was; unsaved
// changes are asked about.
TEST(PageEncodings, ReopenWithEncodingThroughTheCommand)
{
    TestSession t;
    t.start();
    const QString path = t.dir.filePath("koi.htm");
    const QByteArray original = "<P>\xF0\xD2\xC9\xD7\xC5\xD4</P>\n"; // Привет in KOI8-R
    writeBytes(path, original);
    FixedGuesser unsure;
    documents(t).guesser = &unsure;
    openFile(t, path);
    ASSERT_EQ(formatOf(t).encoding, FileFormat::Encoding::Windows1252);

    t.run(arrayName("mnuReopenEncoded", listedIndex("KOI8-R")));
    EXPECT_EQ(t.text().text(), QString::fromUtf8("<P>\u041F\u0440\u0438\u0432\u0435\u0442</P>\r\n"));
    EXPECT_EQ(field(t), "KOI8-R (chosen)");
    t.s().setModified(t.s().ActiveDocument, true);
    t.run("mnuSave");
    EXPECT_EQ(readBytes(path), original);

    // Not UTF-8: refused, the text stays.
    const QString before = t.text().text();
    t.run(arrayName("mnuReopenEncoded", listedIndex("UTF-8")));
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("cannot be read as UTF-8"));
    EXPECT_EQ(t.text().text(), before);

    // Unsaved changes: Cancel keeps them, OK reads the file.
    t.text().setSelText("x");
    t.shell.answerNextMessage(Msg::Cancel);
    t.run(arrayName("mnuReopenEncoded", listedIndex("Windows-1251")));
    EXPECT_TRUE(t.text().text().startsWith("x"));
    t.shell.answerNextMessage(Msg::Ok);
    t.run(arrayName("mnuReopenEncoded", listedIndex("Windows-1251")));
    EXPECT_EQ(t.shell.messages.size(), 3u);
    EXPECT_FALSE(t.text().text().startsWith("x"));
    EXPECT_FALSE(t.s().hasUnsavedChanges(t.s().ActiveDocument));

    // A UTF-16 file without a mark opens as UTF-8 (its bytes are valid), and reopens as UTF-16.
    const QString u16 = t.dir.filePath("nomark.htm");
    writeBytes(u16, utf16(QStringLiteral("<P>\u00e9</P>\r\n"), false).mid(2));
    openFile(t, u16);
    t.run(arrayName("mnuReopenEncoded", listedIndex("UTF-16 LE")));
    EXPECT_EQ(t.text().text(), QStringLiteral("<P>\u00e9</P>\r\n"));
    EXPECT_EQ(field(t), "UTF-16 LE without BOM (chosen)");
    t.s().setModified(t.s().ActiveDocument, true);
    t.run("mnuSave");
    EXPECT_EQ(readBytes(u16), utf16(QStringLiteral("<P>\u00e9</P>\r\n"), false).mid(2));
}

// The file another program rewrote is what Reopen with Encoding shows: from then on it is
// the window's own version, so a save writes over it without asking.
TEST(PageEncodings, ReopenedFileIsTheOneSaveComparesWith)
{
    TestSession t;
    t.start();
    const QString path = t.dir.filePath("page.htm");
    writeBytes(path, "<P>first</P>\n");
    openFile(t, path);
    writeBytes(path, "<P>\xCF\xF0\xE8\xE2\xE5\xF2, rewritten by another program</P>\n"); // Привет in Windows-1251
    t.run(arrayName("mnuReopenEncoded", listedIndex("Windows-1251")));
    ASSERT_TRUE(t.text().text().startsWith(QString::fromUtf8("<P>\u041F\u0440\u0438\u0432\u0435\u0442,")));
    t.text().setSelText("x");
    t.s().setModified(t.s().ActiveDocument, true);
    t.run("mnuSave");
    EXPECT_TRUE(t.shell.messages.empty()) << t.shell.messages[0].prompt.toStdString();
    EXPECT_EQ(readBytes(path), "x<P>\xCF\xF0\xE8\xE2\xE5\xF2, rewritten by another program</P>\n");
}

// Save with Encoding writes the page in the chosen encoding from then on; a declaration that
// disagrees is reported in the status field, never changed; a new page goes through Save As.
TEST(PageEncodings, SaveWithEncodingThroughTheCommand)
{
    TestSession t;
    t.start();
    const QString path = t.dir.filePath("page.htm");
    writeBytes(path, "<meta charset=utf-8>\r\n<P>\xC3\xA9</P>\r\n");
    openFile(t, path);
    EXPECT_EQ(field(t), "UTF-8 (meta charset)");
    t.run(arrayName("mnuSaveEncoded", listedIndex("UTF-16 BE")));
    EXPECT_EQ(readBytes(path), utf16(QStringLiteral("<meta charset=utf-8>\r\n<P>\u00e9</P>\r\n"), true));
    EXPECT_EQ(field(t), "UTF-16 BE (chosen) - the page declares \"utf-8\"");
    EXPECT_TRUE(t.text().text().startsWith("<meta charset=utf-8>"));

    t.run(arrayName("mnuSaveEncoded", listedIndex("Windows-1252")));
    EXPECT_EQ(readBytes(path), "<meta charset=utf-8>\r\n<P>\xE9</P>\r\n");

    t.newDocument("T");
    t.text().setText(QStringLiteral("<P>\u00e9"));
    t.shell.chooseFile(t.dir.filePath("new.htm"));
    t.run(arrayName("mnuSaveEncoded", listedIndex("ISO-8859-15")));
    EXPECT_EQ(readBytes(t.dir.filePath("new.htm")), "<P>\xE9\r\n");
    // Cancelled: the document keeps the encoding it had.
    t.newDocument("U");
    t.shell.cancelNextDialog();
    t.run(arrayName("mnuSaveEncoded", listedIndex("Shift_JIS")));
    EXPECT_EQ(field(t), "UTF-8 (new page)");
}

// The journal records the encoding by name, so a recovered page is saved in it again.
TEST(PageEncodings, RecoveryEntriesKeepTheEncoding)
{
    for (const Charsets::Listed& listed : Charsets::listed()) {
        RecoveryEntry e;
        e.format = listed.format;
        e.format.bareLineFeeds = true;
        e.text = "<P>x";
        const std::optional<RecoveryEntry> back = RecoveryFormat::parse(RecoveryFormat::serialize(e));
        ASSERT_TRUE(back);
        EXPECT_TRUE(Charsets::sameEncoding(back->format, listed.format)) << listed.label.toStdString();
        EXPECT_EQ(back->format.byteOrderMark, listed.format.byteOrderMark) << listed.label.toStdString();
        EXPECT_TRUE(back->format.bareLineFeeds);
    }
}

// Unsaved work in a Shift_JIS page comes back from the journal after a crash as Shift_JIS:
// the status field says so, and the save writes Shift_JIS.
TEST(PageEncodings, RecoveredDocumentIsSavedInItsEncoding)
{
    QTemporaryDir data;
    const QString root = data.filePath("recovery");
    const QString path = data.filePath("sjis.htm");
    writeBytes(path, "<meta charset=shift_jis>\r\n<P>\x82\xA0</P>\r\n");
    {
        TestSession t;
        t.start();
        RecoveryJournal& journal = t.s().subsystems().recoveryJournal();
        ASSERT_TRUE(journal.start(root));
        openFile(t, path);
        t.text().setSelStart(t.text().length());
        t.text().setSelText(QString::fromUtf8("\u3044"));
        t.s().markActiveModified();
        journal.noteChanged(*t.s().activeDocument());
        journal.update();
    } // ends without a clean Exit
    TestSession t;
    t.start();
    ASSERT_TRUE(t.s().subsystems().recoveryJournal().start(root));
    t.shell.onForm("Recoveryform", [](FormModel& f) { static_cast<RecoveryForm&>(f).recoverAll(); });
    ASSERT_EQ(runStartupRecovery(t.s()), QStringList{path});
    t.s().documentActivated(*t.s().openDocuments().at(0));
    EXPECT_EQ(field(t), "Shift_JIS (recovered)");
    t.run("mnuSave");
    EXPECT_EQ(readBytes(path), "<meta charset=shift_jis>\r\n<P>\x82\xA0</P>\r\n\x82\xA2\r\n");
}

} // namespace
