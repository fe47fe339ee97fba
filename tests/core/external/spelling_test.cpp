// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeexternal.h"

#include "support/testsession.h"
#include "app/installedfiles.h"

#include "external/automation.h"
#include "external/htmlwords.h"
#include "external/spellingdialog.h"
#include "external/wordbasic.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

namespace {

// Checks spelling from the splitting of HTML into words up to the menu commands. One command hands
// the text to an automation object through the clipboard when one is registered, and otherwise
// walks the page's words in a dialog backed by a dictionary; another starts a separate speller
// program, after asking to save changes. The fakes record what they are asked, and the tests
// compare those records with the resulting text and messages. Form handlers, message answers and
// dialog scripts must be queued before the command that uses them runs. The last test starts the
// companion programs.
QString wordsOf(const QString& html)
{
    QStringList words;
    for (const HtmlWord& w : htmlWords(html))
        words << w.word;
    return words.join(QLatin1Char('|'));
}

TEST(HtmlWords, OnlyThePagesTextIsChecked)
{
    struct Case {
        const char* html;
        const char* words;
    };
    // Inline tags such as B do not end a word, so w, or and d make word, while BR and P do. TITLE
    // and ALT values are text to check; HREF, SRC and ALIGN are not. Entities are decoded first,
    // an unknown one leaves its name as a word, and a bare less-than sign opens no tag. Words
    // containing digits are dropped, and an apostrophe counts only inside a word. With no dot
    // after the @, a@b is no address but two words.
    const Case cases[] = {
        {"<P ALIGN=CENTER>Hello world</P>", "Hello|world"},
        {"<A HREF=\"misspeled.htm\" TITLE=\"Go home\">Home</A>", "Go|home|Home"},
        {"<IMG SRC=\"pics/frog.gif\" ALT='A green frog' WIDTH=40>", "A|green|frog"},
        {"w<B>or</B>d and <I>it</I>'s", "word|and|it's"},
        {"caf&eacute; &amp; na&#239;ve &#x41;B", "caf\u00e9|na\u00efve|AB"},
        {"one<BR>two<P>three", "one|two|three"},
        {"<SCRIPT>var speling = 1;</SCRIPT>after<style>p { colr: red }</STYLE>", "after"},
        {"<!-- a commment --> text", "text"},
        {"2nd place, 1996 and x1", "place|and"},
        {"a < b &bogus; c", "a|b|bogus|c"},
        {"unclosed <B attr=\"x", "unclosed"},
        {"don't 'quoted'", "don't|quoted"},
        // In source order, also when a title sits inside a word or a tag is left open.
        {"wr<B TITLE=\"Helo\">od</B> x", "wrod|Helo|x"},
        {"wr<B TITLE=\"Helo wrold", "wr|Helo|wrold"},
        // Addresses are skipped as tags are.
        {"see http://www.examle.com/pgae.htm now", "see|now"},
        {"at https://Examle.org, ftp://fiels.net or www.teh.net.", "at|or"},
        {"<A HREF=\"mailto:ann@hoem.org\">mailto:ann@hoem.org</A> or bob.smyth@mial.co.uk!", "or"},
        {"(Wrtie ann@hoem.org) but not an @ sign or a@b", "Wrtie|but|not|an|sign|or|a|b"},
        {"<IMG ALT=\"Logo www.acme.com\"> wwwdot", "Logo|wwwdot"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordsOf(QString::fromUtf8(c.html)), QString::fromUtf8(c.words)) << c.html;
}

TEST(HtmlWords, PiecesCoverTheWordsSourceOnly)
{
    // The pieces are offsets into the source: w at 3, or at 7 and d at 13, with lengths 1, 2 and
    // 1. The tags between them belong to no piece, so a correction can rewrite the letters and
    // leave the markup as it is.
    const QString html = "<P>w<B>or</B>d</P>";
    const QList<HtmlWord> words = htmlWords(html);
    ASSERT_EQ(words.size(), 1);
    QStringList pieces;
    for (const HtmlWord::Piece& p : words[0].pieces)
        pieces << html.mid(p.start, p.length);
    EXPECT_EQ(pieces, QStringList({"w", "or", "d"}));
}

TEST(SpellingLanguage, PageLangThenLocaleThenEnglish)
{
    // The page's own LANG wins and stands alone, with no fallback, so a page in another language
    // is not checked as English. It is rewritten to the dictionary form: de-ch becomes de_CH.
    EXPECT_EQ(WordBasic::languagesFor("<HTML LANG=\"de-ch\"><P>x", "fr_FR.UTF-8"), QStringList{"de_CH"});
    EXPECT_EQ(WordBasic::languagesFor("<html lang=fr>", "en_GB"), QStringList{"fr"});
    // The locale loses its encoding suffix, and en_US follows as the second choice. The locale C
    // names no language, so only en_US is left.
    EXPECT_EQ(WordBasic::languagesFor("<P>x", "fr_FR.UTF-8"), QStringList({"fr_FR", "en_US"}));
    EXPECT_EQ(WordBasic::languagesFor("<P>x", "C"), QStringList{"en_US"});
    EXPECT_EQ(WordBasic::languagesFor("<P>x", ""), QStringList{"en_US"});
}

// A dictionary of a few words; suggestions from a table.
struct FakeEngine : SpellEngine {
    QSet<QString> known{"Hello", "world", "the", "a", "is", "it"};
    QHash<QString, QStringList> suggest{{"Helo", {"Hello", "Help"}}, {"wrold", {"world"}}};
    // Null until the provider's open() sets it, so an engine that is to take new words has to come
    // from there. addToPersonal() writes through it without a check.
    QStringList* added = nullptr;  // the personal dictionary, kept by the provider
    bool isCorrect(const QString& w) override { return known.contains(w); }
    QStringList suggestions(const QString& w) override { return suggest.value(w); }
    bool addToPersonal(const QString& w) override
    {
        *added << w;
        // Makes the word correct for the rest of this check. The list above outlives the engine,
        // while this set goes with it.
        known.insert(w);
        return true;
    }
};

struct FakeDictionaries : SpellEngineProvider {
    QStringList installed{"en_US"};
    QStringList asked;
    QStringList personal;
    std::unique_ptr<SpellEngine> open(const QString& language) override
    {
        // Noted before the lookup, so languages without a dictionary are recorded too.
        asked << language;
        // A null engine is how the provider says that a language has no dictionary.
        if (!installed.contains(language))
            return nullptr;
        auto e = std::make_unique<FakeEngine>();
        e->added = &personal;
        return e;
    }
};

struct SpellTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    FakeDictionaries dictionaries;
    FakeStarter starter;

    SpellTest()
    {
        // With the fake dictionaries in place and no automation object registered, mnuSpeller uses
        // the dialog; tests that want the other way register Word.Basic themselves.
        s.subsystems().external().spelling = &dictionaries;
        s.subsystems().external().starter = &starter;
        t.newDocument("Page");
    }
};

// Records the calls the speller makes and what the clipboard held at each.
struct RecordingWord : AutomationObject {
    Session& s;
    // A reference to the test's own list, because the speller owns this object and the calls must
    // still be readable once it is gone.
    QStringList& calls;
    explicit RecordingWord(Session& session, QStringList& log) : s(session), calls(log) {}
    bool call(const QString& method, const QVariantList& args) override
    {
        // Written before EditCopy changes the clipboard, so each entry shows what the call found:
        // EditCopy logs the page text, and only FileClose after it logs the checked text. Only the
        // first argument is noted.
        calls << method + (args.isEmpty() ? QString() : "(" + args[0].toString() + ")") + "=" + s.shell().clipboardText();
        if (method == "EditCopy")
            s.shell().setClipboardText("checked text");
        return true;
    }
};

TEST_F(SpellTest, WordSpellerCallsInOrderThroughTheClipboard)
{
    QStringList calls;
    s.subsystems().automation().add("Word.Basic", [this, &calls] { return std::make_unique<RecordingWord>(s, calls); });
    t.text().setText("page text");
    // Setting the text may mark the document as changed. Clearing the mark here lets the check
    // below show that the replaced text does not set it.
    s.setModified(s.ActiveDocument, false);
    t.shell.clipboard = "earlier";
    const int focused = t.window(s.ActiveDocument)->focused;
    t.run("mnuSpeller");
    // The page text must already be on the clipboard at the first call, and the result is copied
    // before the document is closed with argument 2.
    EXPECT_EQ(calls, QStringList({"FileNew=page text", "EditPaste=page text", "ToolsSpelling=page text",
                                  "EditSelectAll=page text", "EditCopy=page text", "FileClose(2)=checked text"}));
    EXPECT_EQ(t.text().text(), "checked text");
    // The earlier content is not put back; the clipboard ends with the checked text.
    EXPECT_EQ(t.shell.clipboard, "checked text");
    EXPECT_FALSE(s.isModified(s.ActiveDocument));
    EXPECT_EQ(t.window(s.ActiveDocument)->focused, focused + 1);
}

TEST_F(SpellTest, WordSpellerWithoutTheObjectKeepsTheText)
{
    // The name is registered but creating the object yields null. The command then stops quietly:
    // no dialog, no message, and the text is kept.
    s.subsystems().automation().add("Word.Basic", [] { return std::unique_ptr<AutomationObject>(); });
    t.text().setText("page text");
    t.run("mnuSpeller");
    EXPECT_EQ(t.text().text(), "page text");
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(SpellTest, SpellingDialogCorrectsWordsAndLeavesTagsAlone)
{
    t.text().setText("<P CLASS=\"Helo\">Helo <B>wr</B>old, the wrold is <I>Helo</I> Zorp Qux Qux.</P>");
    std::vector<QString> asked;
    // The whole conversation runs inside this handler. Each action moves the dialog on to the next
    // unknown word, so NotInDictionary is noted after each one.
    t.shell.onForm("Spellform", [&asked](FormModel& f) {
        auto& d = static_cast<SpellingDialog&>(f);
        asked.push_back(d.NotInDictionary);
        EXPECT_EQ(d.ChangeTo, "Hello");
        EXPECT_EQ(d.Suggestions, QStringList({"Hello", "Help"}));
        // The attribute CLASS="Helo" is untouched, since only the page's text was split into
        // words.
        d.changeAll();  // Helo, everywhere
        asked.push_back(d.NotInDictionary);
        EXPECT_EQ(d.ContextBefore, "Hello");
        // The context holds words without tags or punctuation, here six of them. It still shows
        // Helo: the later occurrence is replaced further on, not at the moment of changeAll().
        EXPECT_EQ(d.ContextAfter, "the wrold is Helo Zorp Qux");
        // wrold and world share w in front and ld at the end, so only ro becomes or. The new
        // letters go where the difference starts, inside the B tag, and the o after it is removed:
        // wr and old turn into wor and ld.
        d.change();  // wr|old split by tags: one word, changed where it differs
        asked.push_back(d.NotInDictionary);
        // Change and ignore act on a single occurrence, which is why wrold is asked about twice.
        d.ignore();  // the second "wrold" stays
        asked.push_back(d.NotInDictionary);
        d.addWord();  // Zorp
        asked.push_back(d.NotInDictionary);
        // A typed replacement has no effect when the word is then ignored; both Qux stay as they
        // are.
        d.ChangeTo = "R&D";
        d.ignoreAll();  // Qux, both
        EXPECT_FALSE(d.isShown());
    });
    t.run("mnuSpeller");
    EXPECT_EQ(asked, (std::vector<QString>{"Helo", "wrold", "wrold", "Zorp", "Qux"}));
    EXPECT_EQ(t.text().text(),
              "<P CLASS=\"Helo\">Hello <B>wor</B>ld, the wrold is <I>Hello</I> Zorp Qux Qux.</P>");
    EXPECT_EQ(dictionaries.personal, QStringList{"Zorp"});
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "The spelling check is complete.");
}

TEST_F(SpellTest, ReplacementsAreWrittenAsHtml)
{
    t.text().setText("the <B>Helo</B> is");
    t.shell.onForm("Spellform", [](FormModel& f) {
        auto& d = static_cast<SpellingDialog&>(f);
        // Typed text is plain text, so its special characters are escaped when written. Unescaped,
        // the co in angle brackets would turn into a tag.
        d.ChangeTo = "R&D <co>";
        d.change();
        // Closing ends the check early but keeps the change already made.
        d.close();
    });
    t.run("mnuSpeller");
    EXPECT_EQ(t.text().text(), "the <B>R&amp;D &lt;co&gt;</B> is");
}

TEST_F(SpellTest, MissingDictionaryIsReported)
{
    t.text().setText("<HTML LANG=\"fr\"><P>Bonjour</P></HTML>");
    t.run("mnuSpeller");
    // Only fr was tried. A fallback to English would have flagged the French words as mistakes.
    EXPECT_EQ(dictionaries.asked, QStringList{"fr"});
    EXPECT_TRUE(t.shell.formsShown.filter("Spellform").isEmpty());
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.startsWith("No spelling dictionary for the language \"fr\""));
    EXPECT_EQ(t.text().text(), "<HTML LANG=\"fr\"><P>Bonjour</P></HTML>");

    // Cleared so that the count below covers the second run only.
    t.shell.messages.clear();
    t.text().setText("<P>Hello</P>");
    // The page now names no language, so the search ends at en_US, and with nothing installed the
    // message names that language and a package to install.
    dictionaries.installed.clear();
    t.run("mnuSpeller");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt,
              "No spelling dictionary for the language \"en_US\" is installed, so the text was not checked. "
              "Install a Hunspell dictionary for it (the package hunspell-en-us, for example) and try again.");
}

TEST(SpellingLanguage, DictionaryPackagesAreDebians)
{
    // A region is kept where it has a package of its own, as for en_GB or de_CH, and written in
    // lower case with hyphens. A bare en and en_IE lead to en-us, de leads to de-de, and fr_FR
    // loses its region.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "hunspell-en-us"}, {"en_GB", "hunspell-en-gb"}, {"en", "hunspell-en-us"},
        {"en_IE", "hunspell-en-us"}, {"de_CH", "hunspell-de-ch"}, {"de", "hunspell-de-de"},
        {"pt_BR", "hunspell-pt-br"}, {"fr_FR", "hunspell-fr"},    {"nl", "hunspell-nl"},
    };
    for (const auto& [language, package] : cases)
        EXPECT_EQ(WordBasic::dictionaryPackageFor(language), package) << language;
}

TEST_F(SpellTest, OtherSpellerAsksToSaveAModifiedDocument)
{
    QStringList saved;
    // Recorders take the place of the two save commands, so the test sees which one was chosen
    // without writing a file. The name is captured by value because the loop variable is gone when
    // the command runs.
    for (const char* name : {"mnuSave", "mnuSaveas"})
        s.commands().add(name, [&saved, name] { saved << name; });
    struct Case {
        const char* fileName;
        int answer;
        const char* save;  // "" when nothing is saved
        bool started;
    };
    // Yes saves first, through mnuSaveas when the document has no file name and mnuSave when it
    // has one. No starts the speller without saving; only Cancel holds the start back.
    const Case cases[] = {
        {"", Msg::Yes, "mnuSaveas", true},
        {"/home/ann/page.htm", Msg::Yes, "mnuSave", true},
        {"/home/ann/page.htm", Msg::No, "", true},
        {"/home/ann/page.htm", Msg::Cancel, "", false},
    };
    s.SpellerPath = "/usr/bin/aspell-gui";
    for (const Case& c : cases) {
        saved.clear();
        starter.starts.clear();
        t.shell.messages.clear();
        t.window(s.ActiveDocument)->dialogcontrol().FileName = c.fileName;
        // Set again for each row, because the question is asked only about a modified document.
        s.setModified(s.ActiveDocument, true);
        t.shell.answerNextMessage(c.answer);
        t.run("mnuSpellexe");
        ASSERT_EQ(t.shell.messages.size(), 1u);
        const QString lead = "Before you use the speller, you must save the document.  ";
        // The first character decides: a document without a file name gets the wording that names
        // no file.
        EXPECT_EQ(t.shell.messages[0].prompt, *c.fileName ? lead + "OK to save the /home/ann/page.htm file now?"
                                                          : lead + "OK to save the file now?");
        EXPECT_EQ(t.shell.messages[0].style, Msg::YesNoCancel + Msg::Question);
        EXPECT_EQ(t.shell.messages[0].title, "Speller");
        EXPECT_EQ(saved.join(""), QString::fromLatin1(c.save));
        EXPECT_EQ(starter.starts.size(), c.started ? 1u : 0u);
    }
}

TEST_F(SpellTest, OtherSpellerStartsOrChoosesTheProgram)
{
    // An unmodified document is not asked about, so the message list can be expected to stay
    // empty.
    s.setModified(s.ActiveDocument, false);
    s.SpellerPath = "/usr/bin/aspell-gui";
    t.run("mnuSpellexe");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "/usr/bin/aspell-gui");
    EXPECT_TRUE(starter.starts[0].arguments.isEmpty());
    EXPECT_TRUE(t.shell.messages.empty());

    // This text counts as no program, so the command opens the file dialog, stores the choice and
    // starts it in the same run.
    s.SpellerPath = "not Specified";
    t.shell.scriptNextDialog([](CommonDialog& d) {
        EXPECT_EQ(d.Filter, "Speller(*.exe)|*.exe");
        EXPECT_EQ(d.InitDir, "/usr/bin");
        // With this set, cancelling is reported to the caller as an error, and the last part of
        // the test shows that this ends the command without a message.
        EXPECT_TRUE(d.CancelError);
        d.FileName = "/opt/speller";
        return 0;
    });
    t.run("mnuSpellexe");
    EXPECT_EQ(s.SpellerPath, "/opt/speller");
    EXPECT_EQ(t.settings->read("Defaults", "Speller"), "/opt/speller");
    EXPECT_EQ(starter.starts.back().program, "/opt/speller");

    // A blank path also counts as unset. After the cancel the count stays at 2, from the two runs
    // before.
    s.SpellerPath = " ";
    t.shell.cancelNextDialog();
    t.run("mnuSpellexe");
    EXPECT_EQ(starter.starts.size(), 2u);
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(SpellTest, OtherSpellerStartFailures)
{
    s.setModified(s.ActiveDocument, false);
    starter.error = "No such file or directory";
    // A stored path that fails is named in the message, with an exclamation mark. A program just
    // picked in the dialog reports the starter's own error text instead, with a plain OK.
    s.SpellerPath = "/gone/speller";
    t.run("mnuSpellexe");
    // Queued only now, as the first run had a path and opened no dialog.
    t.shell.chooseFile("/gone/other");
    s.SpellerPath = "";
    t.run("mnuSpellexe");
    ASSERT_EQ(t.shell.messages.size(), 2u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Speller application not found: /gone/speller");
    EXPECT_EQ(t.shell.messages[0].style, Msg::Exclamation);
    EXPECT_EQ(t.shell.messages[1].prompt, "No such file or directory");
    EXPECT_EQ(t.shell.messages[1].style, Msg::OkOnly);
    EXPECT_EQ(t.shell.messages[1].title, s.ApplicationTitle);
}

TEST_F(SpellTest, SelectSpellerStoresTheTrimmedChoice)
{
    s.SpellerPath = "/old";
    t.shell.cancelNextDialog();
    // Cancelling must leave the old path in place.
    t.run("mnuChangeSpeller");
    EXPECT_EQ(s.SpellerPath, "/old");
    t.shell.scriptNextDialog([](CommonDialog& d) {
        EXPECT_EQ(d.FileName, "");
        // The blanks at both ends are removed before the path is used and stored, so the session
        // and the settings agree.
        d.FileName = " /opt/speller ";
        return 0;
    });
    t.run("mnuChangeSpeller");
    EXPECT_EQ(s.SpellerPath, "/opt/speller");
    EXPECT_EQ(t.settings->read("Defaults", "Speller"), "/opt/speller");
    // Choosing a speller only stores it; unlike mnuSpellexe, it starts nothing.
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(SpellTest, CompanionToolsStartBesideTheEditor)
{
    // picscope has to stay last: it reports no failure, so the three messages checked below match
    // the first three entries by index.
    const std::pair<const char*, const char*> tools[] = {
        {"mnuSnapgrab", "snapgrab"}, {"mnuClearbak", "clearbak"}, {"mnuMapmark", "mapmark"}, {"mnuPicscope", "picscope"}};
    for (const auto& [entry, program] : tools)
        t.run(entry);
    ASSERT_EQ(starter.starts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Folder and name are joined without a separator, so AppDirectory has to end with one.
        EXPECT_EQ(starter.starts[i].program, s.AppDirectory + tools[i].second);
        EXPECT_TRUE(starter.starts[i].arguments.isEmpty());
    }
    starter.error = "No such file or directory";
    for (const auto& [entry, program] : tools)
        t.run(entry);
    // All four starts fail now, but only three report it. The loop below therefore runs over the
    // messages, not the tools.
    ASSERT_EQ(t.shell.messages.size(), 3u);  // none for the hidden Graphics Viewer
    const QStringList folders = InstalledFiles::programFolders(s.AppDirectory);
    ASSERT_EQ(folders.size(), 2);
    for (size_t i = 0; i < t.shell.messages.size(); ++i) {
        const auto& m = t.shell.messages[i];
        // The three values are filled in by one arg() call, so a percent sign followed by a digit
        // in a folder name is not taken for a placeholder.
        EXPECT_EQ(m.prompt, QStringLiteral("No such file or directory.\r\nThe program %1 is in none of these folders: "
                                           "%2, %3.")
                                .arg(tools[i].second, folders[0], folders[1]));
        EXPECT_EQ(m.style, Msg::Exclamation);
        EXPECT_EQ(m.title, s.ApplicationTitle);
    }
}

} // namespace
