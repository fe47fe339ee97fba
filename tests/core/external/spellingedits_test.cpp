// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "external/htmlwords.h"
#include "external/spellingdialog.h"
#include "interfaces/externalservices.h"
#include "app/subsystems.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// The text after word number index of html is changed to replacement.
QString changed(const QString& html, int index, const QString& replacement)
{
    QString text = html;
    applyEdits(text, wordEdits(htmlWords(html).at(index), replacement));
    return text;
}

TEST(WordEdits, OnlyTheDifferingMiddleIsWrittenAndTagsStay)
{
    struct Case {
        const char* html;
        int index;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        // Changed to itself: nothing moves out of the element.
        {"<P>abc<B ALT=\"x\">def</B>ghi</P>", 0, "abcdefghi", "<P>abc<B ALT=\"x\">def</B>ghi</P>"},
        {"<P>abc<B ALT=\"x\">def</B>ghi</P>", 0, "abcXefghi", "<P>abc<B ALT=\"x\">Xef</B>ghi</P>"},
        {"<P>abc<B ALT=\"x\">def</B>ghi</P>", 0, "abefghi", "<P>ab<B ALT=\"x\">ef</B>ghi</P>"},
        {"<P>abc<B ALT=\"x\">def</B>ghi</P>", 0, "abcdefghij", "<P>abc<B ALT=\"x\">def</B>ghij</P>"},
        {"<P>abc<B ALT=\"x\">def</B>ghi</P>", 0, "Xbcdefghi", "<P>Xbc<B ALT=\"x\">def</B>ghi</P>"},
        {"<P>abc<B ALT=\"x\">def</B>ghi</P>", 0, "xyz", "<P>xyz<B ALT=\"x\"></B></P>"},
        // An inserted letter goes into the piece where the difference starts.
        {"w<B>rd</B>", 0, "word", "w<B>ord</B>"},
        {"teh<I>n</I>", 0, "then", "the<I>n</I>"},
        {"te<I>hn</I>", 0, "then", "the<I>n</I>"},
        // Entities of the unchanged part stay as written.
        {"caf&eacute;s", 0, "cafe", "cafe"},
        {"na&#239;ve<B>ly</B>", 0, "na\u00efvely", "na&#239;ve<B>ly</B>"},
        {"na&#239;ve<B>ly</B>", 0, "naive", "naive<B></B>"},
        // In attribute values a replacement cannot end the value.
        {"<IMG ALT=\"Helo\">", 0, "say \"hi\"", "<IMG ALT=\"say &quot;hi&quot;\">"},
        {"<IMG ALT='Helo'>", 0, "it's", "<IMG ALT='it&#39;s'>"},
        {"<IMG ALT=Helo>", 0, "a b=c>", "<IMG ALT=a&#32;b&#61;c&gt;>"},
        {"the Helo is", 1, "R&D <co>", "the R&amp;D &lt;co&gt; is"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(changed(QString::fromUtf8(c.html), c.index, QString::fromUtf8(c.replacement)).toStdString(), c.result)
            << c.html << " -> " << c.replacement;
}

// A dictionary that knows no word: the dialog stops at every one.
struct UnknownWords : SpellEngine {
    bool isCorrect(const QString&) override { return false; }
    QStringList suggestions(const QString& w) override { return w == "Helo" ? QStringList{"Hello"} : QStringList{}; }
    bool addToPersonal(const QString&) override { return true; }
};
struct UnknownWordsProvider : SpellEngineProvider {
    std::unique_ptr<SpellEngine> open(const QString&) override { return std::make_unique<UnknownWords>(); }
};

struct SpellEditsTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    UnknownWordsProvider dictionaries;
    SpellEditsTest()
    {
        s.subsystems().external().spelling = &dictionaries;
        t.newDocument("Page");
    }
    // Runs the Word speller on html; act decides at each stop of the dialog.
    QString check(const QString& html, const std::function<void(SpellingDialog&)>& act)
    {
        t.text().setText(html);
        t.shell.onForm("Spellform", [&act](FormModel& f) {
            auto& d = static_cast<SpellingDialog&>(f);
            while (d.isShown()) {
                act(d);
                if (::testing::Test::HasFatalFailure())
                    d.close();
            }
        });
        t.run("mnuSpeller");
        return t.text().text();
    }
};

TEST_F(SpellEditsTest, WordsComeInSourceOrderAndEachChangeLandsOnItsWord)
{
    // A title inside a word: the word is met first, and its change moves the title's words.
    QStringList asked;
    const QString result = check("<P>wrod<B title=\"Helo Helo\">next</B></P>", [&asked](SpellingDialog& d) {
        asked << d.NotInDictionary;
        if (d.NotInDictionary == "wrodnext")
            d.ChangeTo = "wordnext";
        d.change();
    });
    EXPECT_EQ(asked, QStringList({"wrodnext", "Helo", "Helo"}));
    EXPECT_EQ(result, "<P>word<B title=\"Hello Hello\">next</B></P>");

    // Changes that grow and shrink words, a tag left open at the end.
    asked.clear();
    const QString open = check("Helo <I ALT='Helo'>ab</I>c Helo <B TITLE=\"ab", [&asked](SpellingDialog& d) {
        asked << d.NotInDictionary;
        d.ChangeTo = d.NotInDictionary == "abc" ? "x" : "Hello";
        d.change();
    });
    EXPECT_EQ(asked, QStringList({"Helo", "Helo", "abc", "Helo", "ab"}));
    EXPECT_EQ(open, "Hello <I ALT='Hello'>x</I> Hello <B TITLE=\"Hello");
}

TEST_F(SpellEditsTest, ChangeToTheSameWordLeavesTheTextAlone)
{
    const QString html = "<P>abc<B ALT=\"x\">def</B>ghi</P>";
    EXPECT_EQ(check(html, [](SpellingDialog& d) { d.change(); }), html);
}

// Random pages of words split by inline tags, titles inside words, entities, comments,
// addresses and a tag left open; random Change, Change All and Ignore.
QString randomPage(std::mt19937& rng)
{
    const auto pick = [&rng](const std::vector<QString>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    const std::vector<QString> words{"Helo", "wrold", "abc", "it's", "caf&eacute;", "na&#239;ve", "x", "Zorp"};
    const std::vector<QString> inside{"<B>", "</B>", "<I TITLE=\"Helo wrold\">", "</I>", "<SPAN ALT='abc x'>",
                                      "<A HREF=x.htm TITLE=Zorp>", "</A>", "<!-- Helo -->"};
    const std::vector<QString> between{" ", ", ", "\r\n", " &amp; ", "<P>", "</P>", "<BR>",
                                       "<IMG SRC=\"a.gif\" ALT=\"Helo abc\">", " http://helo.com/abc ",
                                       " ann@helo.org ", " www.wrold.net ", " <SCRIPT>Helo</SCRIPT> "};
    QString page;
    const int count = std::uniform_int_distribution<int>(1, 12)(rng);
    for (int i = 0; i < count; ++i) {
        QString w = pick(words);
        if (rng() % 3 == 0) {
            const qsizetype at = qsizetype(rng() % (w.size() + 1));
            if (w.indexOf('&') < 0)
                w.insert(at, pick(inside));
        }
        page += w + pick(between);
    }
    if (rng() % 4 == 0)
        page += "<B TITLE=\"Helo wr";
    return page;
}

// The page's tags with the alt and title values (the only text in them the dialog may
// change) left out.
QStringList tagsOf(const QString& html)
{
    static const QRegularExpression tag("<[/!A-Za-z][^>]*>");
    static const QRegularExpression value("\\b(title|alt)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*)",
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList tags;
    for (auto it = tag.globalMatch(html); it.hasNext();)
        tags << it.next().captured(0).replace(value, "\\1=");
    return tags;
}

TEST_F(SpellEditsTest, RandomChangesNeverMoveATagAndLandOnTheirWords)
{
    const std::vector<QString> anyText{"", "Hello", "a b", "R&D", "<x>", "say \"hi\"", "it's", "=`", "abc", "é"};
    const std::vector<QString> letters{"Hello", "q", "abcd", "wrold", "Xy"};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        const QString page = randomPage(rng);
        const bool onlyLetters = seed % 2 == 0;
        const std::vector<QString>& replacements = onlyLetters ? letters : anyText;

        // Every word is unknown, so the dialog stops at each one in order, except those
        // that a Change All has already decided.
        QStringList expected;
        for (const HtmlWord& w : htmlWords(page))
            expected << w.word;
        const QStringList original = expected;
        QHash<QString, QString> all;
        int k = 0;
        const QString result = check(page, [&](SpellingDialog& d) {
            while (k < original.size() && all.contains(original[k]))
                expected[k] = all.value(original[k]), ++k;
            ASSERT_LT(k, original.size());
            ASSERT_EQ(d.NotInDictionary, original[k]) << page.toStdString();
            const int action = int(rng() % 4);
            if (action == 0) {
                d.ignore();
            } else {
                d.ChangeTo = replacements[rng() % replacements.size()];
                expected[k] = d.ChangeTo;
                if (action == 1)
                    all.insert(original[k], d.ChangeTo);
                action == 1 ? d.changeAll() : d.change();
            }
            ++k;
        });
        for (; k < original.size(); ++k)
            if (all.contains(original[k]))
                expected[k] = all.value(original[k]);

        EXPECT_EQ(tagsOf(result).join('|').toStdString(), tagsOf(page).join('|').toStdString())
            << page.toStdString() << "\n" << result.toStdString();
        if (onlyLetters) {
            QStringList found;
            for (const HtmlWord& w : htmlWords(result))
                found << w.word;
            EXPECT_EQ(found.join('|').toStdString(), expected.join('|').toStdString())
                << page.toStdString() << "\n" << result.toStdString();
        }
    }
}

} // namespace
