// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "htmlwords.h"

#include "interfaces/formmodel.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

class Session;
class SpellEngine;

// The spelling dialog (`Spellform`): walks the words of an HTML text, stops at each one
// the dictionary does not know and changes the text as the author decides. Tags are
// never touched: a changed word rewrites only the characters that differ.
class SpellingDialog : public FormModel {
    Q_OBJECT
public:
    SpellingDialog(Session& session, QString& text, SpellEngine& engine);

    static const QString CompleteMessage;

    // The word in question, the text around it, the dictionary's suggestions and the
    // replacement (the first suggestion, or the word itself).
    QString NotInDictionary;
    QString ContextBefore;
    QString ContextAfter;
    QStringList Suggestions;
    QString ChangeTo;

    // Finds the first unknown word; false when there is none.
    bool start();

    void change();
    void changeAll();
    void ignore();
    void ignoreAll();
    // Into the personal dictionary.
    void addWord();
    void close();
    void selectSuggestion(int index);

    // The text as changed so far.
    const QString& text() const { return m_text; }

private:
    // Finds the next unknown word from m_next on, applying Change All on the way.
    bool findNext();
    // Past the current word, to the next unknown one or the end.
    void next();
    // Makes the current word read as replacement.
    void replaceCurrent(const QString& replacement);
    // How far the changes so far moved the source character at position (in the text as it
    // was found); folding takes the changes that end at or before position into one sum.
    void foldShifts(int position);
    int shiftAt(int position) const;
    void show(const QList<HtmlWord>& words, int index);

    Session& m_session;
    QString& m_text;
    SpellEngine& m_engine;
    QList<HtmlWord> m_words;  // in source order, at their places in the text as it was found
    int m_next = 0;           // index in m_words of the current word
    int m_foldedShift = 0;    // the sum of the changes that end before the current word
    // The changes that end after it: where the changed characters ended (in the text as it
    // was found) and the change of length.
    std::multimap<int, int> m_pending;
    HtmlWord m_current;
    QSet<QString> m_ignored;
    QHash<QString, QString> m_changeAll;
};
