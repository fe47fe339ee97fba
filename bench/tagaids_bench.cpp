// SPDX-License-Identifier: GPL-3.0-or-later
// The tag aids on a 50 MB page, every aid on: a key typed in the middle (and a ">" that
// closes its tag), the matching tag marked after a caret move, Go to Matching Tag across
// 100 KB, and folding an element of 40 MB. Each time includes the repaint that follows.
#include "app/scintillaeditbuffer.h"
#include "tagaids/elementfolding.h"
#include "tagaids/tagcommands.h"

#include "benchapplication.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// A section of a page: headings, paragraphs with inline markup, a small table, a list,
// a comment; about 1 KB, CR LF line ends.
QByteArray section(int i)
{
    const QByteArray n = QByteArray::number(i);
    // The list items and the second paragraph leave out their end tags, and one table sits inside
    // another, so tag matching meets more than neat pairs. The text is plain ASCII, which makes
    // byte offsets and character positions the same.
    return "<div class=\"section\" id=\"s" + n + "\">\r\n"
           "  <h2>Section " + n + "</h2>\r\n"
           "  <p class=\"body\">Lorem ipsum <a href=\"page" + n + ".html#x\" title=\"more\">dolor sit</a> amet,\r\n"
           "  consectetur <b>adipiscing</b> elit, sed <i>do eiusmod</i> tempor &amp; labore.</p>\r\n"
           "  <table border=1><tr><td>cell</td><td>cell</td></tr>\r\n"
           "  <tr><td><table><tr><td>inner</td></tr></table></td><td>cell</td></tr></table>\r\n"
           "  <ul><li>one<li>two<li><span class=\"hl\">three</span></ul>\r\n"
           "  <!-- note " + n + " -->\r\n"
           "  <p>Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip\r\n"
           "  ex ea commodo consequat. <img src=\"pic" + n + ".gif\" alt=\"\"><br>\r\n"
           "</div>\r\n";
}

// The offsets are byte positions in text. The benchmarks also use them as positions in the editor,
// which works only while the editor holds this same text.
struct Page {
    QByteArray text;
    long bigStart = 0;   // the 40 MB element's "<"
    long farEndTag = 0;  // the end tag of a 100 KB element, and its start tag
    long farStartTag = 0;
    long middle = 0;
};

// Built once, on first use. The big element runs from about 4 MB to 44 MB, and the 100 KB element
// starts about 24 MB into the page, inside the big one.
const Page& page()
{
    static const Page p = [] {
        Page page;
        QByteArray& t = page.text;
        // One megabyte more than the target, since the last section and the closing tags go past
        // 50 MB.
        t.reserve(51 << 20);
        t += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html><head><title>Big</title>\r\n"
             "<style type=\"text/css\">\r\nbody { color: #333 }\r\n</style>\r\n</head><body>\r\n";
        int i = 0;
        while (t.size() < 4 << 20)
            t += section(i++);
        // Taken before the tag is appended, so it points at the "<" itself.
        page.bigStart = long(t.size());
        t += "<div id=\"big\">\r\n";
        while (t.size() < page.bigStart + (40 << 20)) {
            // A zero farStartTag also means that the element has not been written yet, so it goes
            // in only once, halfway through the big element.
            if (t.size() > page.bigStart + (20 << 20) && page.farStartTag == 0) {
                page.farStartTag = long(t.size());
                t += "<div class=\"far\">\r\n";
                while (t.size() < page.farStartTag + 100 * 1024)
                    t += section(i++);
                page.farEndTag = long(t.size());
                t += "</div>\r\n";
            }
            t += section(i++);
        }
        t += "</div>\r\n";
        while (t.size() < 50 << 20)
            t += section(i++);
        t += "</body></html>\r\n";
        // About 25 MB, which is inside the big element and behind the 100 KB one.
        page.middle = long(t.size() / 2);
        return page;
    }();
    return p;
}

// One shown editor with highlighting and tag aids on, holding the whole page. Members are
// initialised in the order they are declared, so app must stay above box.
struct Editor {
    QApplication& app = benchApplication(); // before any widget
    ScintillaEditBuffer box;
    Editor()
    {
        box.resize(1000, 700);
        box.enableHighlighting();
        box.enableTagAids({});
        const QByteArray& t = page().text;
        box.setTextUtf8(t.size(), [&t](const EditBuffer::Utf8Sink& sink) { sink(t.constData(), t.size()); });
        box.show();
        box.setFocus();
        // Lets the pending show and focus events run now instead of inside the first measured key.
        QCoreApplication::processEvents();
    }
    void caretTo(long position)
    {
        box.SendScintilla(Sci::SCI_GOTOPOS, position);
        // repaint() paints before it returns, where update() would only queue the work and leave
        // it out of the measured time.
        box.viewport()->repaint();
    }
    // One key, and the repaint that shows it (the marks follow the repaint's notice).
    void key(int code, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &release);
        box.viewport()->repaint();
    }
};

// All benchmarks here share this editor, because loading 50 MB for each would be slow. Each one
// must therefore put back the text and the folds it changes. It is never deleted, so no widget is
// torn down while static objects are being destroyed.
Editor& editor()
{
    static Editor* e = new Editor;
    return *e;
}

// A place in the middle of the page just behind a start tag's name: "<p" + caret.
long inParagraphTag(long near)
{
    // "<p" is two characters, so a tag found at 1000 gives 1002. A paragraph of this kind must
    // follow near: without one, indexOf gives -1 and the result is 1.
    const QByteArray& t = page().text;
    return long(t.indexOf("<p class", near)) + 2;
}

void BM_TagAidsKeyInTheMiddle(benchmark::State& state)
{
    Editor& e = editor();
    // "Lorem" begins the text of a paragraph, so the typed letter lands in plain text and not in a
    // tag.
    const long at = long(page().text.indexOf("Lorem", page().middle));
    e.caretTo(at);
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        e.key(Qt::Key_X, QStringLiteral("x"));
        const double ms = clock.nsecsElapsed() / 1e6;
        worst = std::max(worst, ms);
        // SetIterationTime takes seconds: 12,000,000 ns are 12 ms, passed on as 0.012. With
        // UseManualTime only this value counts for the result.
        state.SetIterationTime(ms / 1e3);
        state.PauseTiming();
        // Takes the letter out again, so every round types at the same place and the page's
        // offsets stay right.
        e.key(Qt::Key_Backspace, QString(QChar(8)));
        state.ResumeTiming();
    }
    state.counters["max_ms"] = worst;
}
BENCHMARK(BM_TagAidsKeyInTheMiddle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_TagAidsAutoClosingGreaterThan(benchmark::State& state)
{
    Editor& e = editor();
    // Several sections beyond the place where the plain key is typed.
    const long at = long(page().text.indexOf("Lorem", page().middle + 4096));
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.caretTo(at);
        // Only the ">" is measured; the "<b" before it is typed anew each round as preparation.
        e.key(Qt::Key_Less, QStringLiteral("<"));
        e.key(Qt::Key_B, QStringLiteral("b"));
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        e.key(Qt::Key_Greater, QStringLiteral(">"));
        const double ms = clock.nsecsElapsed() / 1e6;
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1e3);
        state.PauseTiming();
        // The caret must stay between the two tags, so the four characters after it are the end
        // tag that was added.
        if (e.box.textRange(e.box.selStart(), 4) != QLatin1String("</b>"))
            state.SkipWithError("the end tag was not added");
        e.box.SendScintilla(Sci::SCI_UNDO); // the end tag
        e.box.SendScintilla(Sci::SCI_UNDO); // "<b>"
        state.ResumeTiming();
    }
    state.counters["max_ms"] = worst;
}
BENCHMARK(BM_TagAidsAutoClosingGreaterThan)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_TagAidsMarkAfterCaretMove(benchmark::State& state)
{
    Editor& e = editor();
    std::vector<long> places;
    // 39 places about 1.25 MB apart, as many as there are iterations. Each is visited once, so
    // every move is a long jump to a tag not marked before.
    for (int k = 1; k < 40; ++k)
        places.push_back(inParagraphTag(long(page().text.size() / 40 * k)));
    size_t next = 0;
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        e.caretTo(places[next++ % places.size()]);
        const double ms = clock.nsecsElapsed() / 1e6;
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["max_ms"] = worst;
}
BENCHMARK(BM_TagAidsMarkAfterCaretMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(39);

void BM_TagAidsGoToMatchingTagAcross100KB(benchmark::State& state)
{
    Editor& e = editor();
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Two characters in puts the caret just behind the "</" of the end tag. The command moves
        // it away, so it is set again each round.
        e.caretTo(page().farEndTag + 2);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const bool went = TagCommands::goToMatchingTag(e.box);
        e.box.viewport()->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1e3);
        // The return value alone would not show a jump to a wrong tag, so the caret must also be
        // at the "<" of the start tag. The time is already taken by then.
        if (!went || e.box.SendScintilla(Sci::SCI_GETCURRENTPOS) != page().farStartTag)
            state.SkipWithError("not at the start tag");
    }
    state.counters["max_ms"] = worst;
}
BENCHMARK(BM_TagAidsGoToMatchingTagAcross100KB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TagAidsFold40MBElement(benchmark::State& state)
{
    Editor& e = editor();
    // Folding hides lines without changing the text, so this number holds for all rounds.
    const long line = e.box.SendScintilla(Sci::SCI_LINEFROMPOSITION, page().bigStart);
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The start tag's line stays visible when the element is folded, so the caret is not on a
        // line that gets hidden.
        e.caretTo(page().bigStart);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        // This is a toggle: if the last round's fold were still closed, the call would open it
        // instead.
        const bool folded = e.box.folding()->toggleLine(line);
        e.box.viewport()->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1e3);
        state.PauseTiming();
        // The line below the start tag is the first that a fold hides; if it is still visible,
        // nothing was folded.
        if (!folded || e.box.SendScintilla(Sci::SCI_GETLINEVISIBLE, line + 1))
            state.SkipWithError("not folded");
        e.box.unfoldAll();
        state.ResumeTiming();
    }
    state.counters["max_ms"] = worst;
}
BENCHMARK(BM_TagAidsFold40MBElement)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

namespace {

// The control's share of a fold: hiding the lines of the 40 MB element.
void BM_TagAidsHideLinesOf40MB(benchmark::State& state)
{
    // Calls the control directly, without the search for the element's end, so the difference from
    // the fold benchmark shows what the rest of a fold costs. No repaint is measured here.
    Editor& e = editor();
    const long first = e.box.SendScintilla(Sci::SCI_LINEFROMPOSITION, page().bigStart);
    // The element was filled to at least this offset, so the line lies in its last section or at
    // its end tag.
    const long last = e.box.SendScintilla(Sci::SCI_LINEFROMPOSITION, page().bigStart + (40 << 20));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Starts one line down, so that the start tag's line stays in view as it does in a real
        // fold.
        e.box.SendScintilla(Sci::SCI_HIDELINES, first + 1, last);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        // Shows the lines again, unmeasured; hiding lines that are already hidden would measure
        // nothing useful.
        e.box.SendScintilla(Sci::SCI_SHOWLINES, first + 1, last);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TagAidsHideLinesOf40MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
