#include "spellingdialog.h"

#include "externalservices.h"

#include "app/messagebox.h"
#include "app/session.h"
#include "app/shell.h"

#include <algorithm>

const QString SpellingDialog::CompleteMessage = QStringLiteral("The spelling check is complete.");

SpellingDialog::SpellingDialog(Session& session, QString& text, SpellEngine& engine)
    : FormModel(QStringLiteral("Spellform")), m_session(session), m_text(text), m_engine(engine)
{
}

bool SpellingDialog::start()
{
    // Words are found once; each change moves the words behind its edits, so every word
    // keeps the place of its own characters.
    m_words = htmlWords(m_text);
    m_next = 0;
    return findNext();
}

bool SpellingDialog::findNext()
{
    for (; m_next < int(m_words.size()); ++m_next) {
        const HtmlWord& w = m_words[m_next];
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
    const QList<SourceEdit> edits = wordEdits(m_words[m_next], replacement);
    applyEdits(m_text, edits);
    if (!edits.isEmpty())
        for (int i = 0; i < int(m_words.size()); ++i)
            if (i != m_next)
                shiftWord(m_words[i], edits);
    // The context shown for later words reads as the text does now.
    m_words[m_next].word = replacement;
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
