// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/htmllexer.h"
#include "documents/htmllexstates.h"
#include "highlightstateworker.h"

#include <QObject>
#include <map>
#include <vector>

class QFont;
class QsciScintillaBase;

// Colours the HTML in an edit control, styling only what the control is about to show.
// The control asks through its style-needed notice; the lines asked for are lexed from the
// nearest checkpoint of a true state, which a worker finds by lexing the text from its start
// while the editor is idle. Where the worker has not got yet, a point found by looking back a
// bounded stretch (HtmlLexer::restartPoint) gives a first guess, styled again as soon as the
// true state is known. Styled stretches before an edit stay; those behind it are dropped and
// styled again when shown. A jump to the end of a large page thus lexes a screenful.
class HtmlHighlighter : public QObject {
    Q_OBJECT
public:
    explicit HtmlHighlighter(QsciScintillaBase* editor);

    // Every style in the font (the document font), each in its own colour.
    void applyLook(const QFont& font);

    // The modification notices the highlighter needs from the control.
    static int noticesNeeded();

    static constexpr long LookBackBytes = 128 * 1024;
    static constexpr long ContiguousBytes = 1024 * 1024; // a gap this small is styled, not skipped
    static constexpr long MaxRequestBytes = 512 * 1024;

    // Every true state is known: the colours shown are those of a lex of the whole text.
    bool statesSettled() const { return m_worker.settled(); }

signals:
    // The worker has reached the end of the text.
    void settled();

private:
    void styleNeeded(int position);
    void modified(int position, int type, int length);
    void styleRange(long from, long to);
    void restyleGuesses();
    bool isKnown(long from) const;
    void markStyled(long from, long to);
    long firstGap() const;
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintillaBase* m_editor;
    std::map<long, long> m_styled;                    // start -> end, disjoint and merged
    std::map<long, long> m_guessed;                   // styled from a guessed state
    HighlightStateWorker<HtmlLexStates> m_worker;
    std::vector<char> m_styles;
};
