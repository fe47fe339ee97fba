// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellingdialog.h"

#include "interfaces/externalservices.h"

#include "app/session.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <algorithm>
#include <vector>

const QString SpellingDialog::CompleteMessage = QStringLiteral("The spelling check is complete.");

SpellingDialog::SpellingDialog(Session& session, QString& text, SpellEngine& engine)
    : FormModel(QStringLiteral("Spellform")), m_session(session), m_text(text), m_engine(engine)
{
}

bool SpellingDialog::start()
{
    // Words are found once and keep their places in the text as it was; each change is
    // written where its characters are now, so the place of every word comes from the source.
    m_words = htmlWords(m_text);
    m_next = 0;
    m_foldedShift = 0;
    m_pending.clear();
    return findNext();
}

bool SpellingDialog::findNext()
{
    for (; m_next < int(m_words.size()); ++m_next) {
        const HtmlWord& w = m_words[m_next];
        // Words come in order of their first character: changes that end before it are done
        // with for good. Those that end after it (the rest of a word that holds this one in a
        // title) wait until the words pass them.
        foldShifts(w.start());
        if (m_ignored.contains(w.word) || m_engine.isCorrect(w.word))
            continue;
        m_current = w;
        const auto all = m_changeAll.constFind(w.word);
        if (all != m_changeAll.constEnd()) {
            replaceCurrent(*all);
            continue;
        }
        show(m_words, m_next);
        return true;
    }
    return false;
}

void SpellingDialog::show(const QList<HtmlWord>& words, int index)
{
    NotInDictionary = m_current.word;
    Suggestions = m_engine.suggestions(m_current.word);
    ChangeTo = Suggestions.isEmpty() ? m_current.word : Suggestions.first();
    QStringList before;
    QStringList after;
    for (int i = std::max(0, index - 6); i < index; ++i)
        before << words[i].word;
    for (int i = index + 1; i < std::min(int(words.size()), index + 7); ++i)
        after << words[i].word;
    ContextBefore = before.join(QLatin1Char(' '));
    ContextAfter = after.join(QLatin1Char(' '));
    emit changed();
}

void SpellingDialog::replaceCurrent(const QString& replacement)
{
    QList<SourceEdit> edits = wordEdits(m_words[m_next], replacement);
    std::vector<std::pair<int, int>> shifts;
    for (SourceEdit& e : edits) {
        shifts.emplace_back(e.start + e.length, int(e.text.size()) - e.length);
        e.start += shiftAt(e.start);
    }
    applyEdits(m_text, edits);
    m_pending.insert(shifts.begin(), shifts.end());
    // The context shown for later words reads as the text does now.
    m_words[m_next].word = replacement;
}

void SpellingDialog::foldShifts(int position)
{
    while (!m_pending.empty() && m_pending.begin()->first <= position) {
        m_foldedShift += m_pending.begin()->second;
        m_pending.erase(m_pending.begin());
    }
}

int SpellingDialog::shiftAt(int position) const
{
    int shift = m_foldedShift;
    for (auto it = m_pending.cbegin(); it != m_pending.cend() && it->first <= position; ++it)
        shift += it->second;
    return shift;
}

void SpellingDialog::next()
{
    ++m_next;
    if (findNext())
        return;
    m_session.shell().msgBox(CompleteMessage, Msg::OkOnly + Msg::Information, m_session.ApplicationTitle);
    unload();
}

void SpellingDialog::change()
{
    if (m_current.pieces.isEmpty())
        return;
    replaceCurrent(ChangeTo);
    next();
}

void SpellingDialog::changeAll()
{
    m_changeAll.insert(m_current.word, ChangeTo);
    change();
}

void SpellingDialog::ignore() { next(); }

void SpellingDialog::ignoreAll()
{
    m_ignored.insert(m_current.word);
    ignore();
}

void SpellingDialog::addWord()
{
    if (!m_engine.addToPersonal(m_current.word))
        m_session.shell().msgBox(QStringLiteral("The word could not be added to your personal dictionary."),
                                 Msg::OkOnly + Msg::Exclamation, m_session.ApplicationTitle);
    ignoreAll();
}

void SpellingDialog::close() { unload(); }

void SpellingDialog::selectSuggestion(int index)
{
    if (index >= 0 && index < Suggestions.size()) {
        ChangeTo = Suggestions[index];
        emit changed();
    }
}
