// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapwithtag.h"

#include "elementfacts.h"

#include "app/selectionrequired.h"
#include "app/session.h"
#include "app/settingsstore.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

namespace WrapWithTag {

namespace {

// Asks for a tag, puts it around the selection and remembers the answer. The command passes the
// answer to tagsFor, and only one that yields a start tag reaches the history and the buffer. The
// history is read from the settings once, on construction, and written back whole with each added
// answer.
const char* const Section = "WrapWithTag";

bool isNameChar(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == ':' || c == '.';
}

// One line each, newest first: an answer never holds a line end.
const char* const Key = "History";

} // namespace

Tags tagsFor(const QString& answer)
{
    QString inner = answer.trimmed();
    // The brackets are welcome but not needed.
    if (inner.startsWith('<'))
        inner.remove(0, 1);
    if (inner.endsWith('>'))
        inner.chop(1);
    inner = inner.trimmed();
    if (inner.isEmpty() || !((inner[0] >= 'a' && inner[0] <= 'z') || (inner[0] >= 'A' && inner[0] <= 'Z')))
        return {};
    // For "A HREF=..." the count stops at 1: the name is "A", the start tag keeps the attributes
    // and the end tag is "</A>". A name followed by anything but a space, as in "br/", is refused.
    qsizetype n = 0;
    while (n < inner.size() && isNameChar(inner[n]))
        ++n;
    if (n < inner.size() && !inner[n].isSpace())
        return {};
    const QString name = inner.left(n);
    // A name the table does not know is accepted; only a known void element is turned away.
    const ElementFacts* f = Elements::find(name.toLatin1());
    if (f && f->isVoid)
        return {};
    return {'<' + inner + '>', "</" + name + '>'};
}

History::History(SettingsStore& settings) : m_settings(settings)
{
    const QStringList stored = m_settings.read(Section, Key).split('\n', Qt::SkipEmptyParts);
    for (const QString& entry : stored)
        if (m_entries.size() < HistorySize && !m_entries.contains(entry.trimmed()))
            m_entries << entry.trimmed();
}

void History::add(const QString& answer)
{
    QString entry = answer.trimmed();
    // Entries are stored joined by line feeds, so one inside an answer would split it in two on
    // the next load.
    entry.replace('\r', ' ').replace('\n', ' ');
    // Removing the entry before prepending it moves a repeated answer to the front instead of
    // listing it twice.
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > HistorySize)
        m_entries.removeLast();
    m_settings.write(Section, Key, m_entries.join('\n'));
}

void run(Session& session)
{
    EditBuffer* box = SelectionRequired(session);
    if (!box)
        return;
    History& history = session.subsystems().wrapTagHistory();
    const std::optional<QString> answer = session.shell().inputBoxWithHistory(Prompt, Title, history.entries());
    if (!answer)
        return;
    const Tags tags = tagsFor(*answer);
    if (tags.start.isEmpty())
        return;
    history.add(*answer);
    box->wrapSelection(tags.start, tags.end);
}

} // namespace WrapWithTag
