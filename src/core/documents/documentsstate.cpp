#include "documentsstate.h"

#include "opensave.h"

#include "app/session.h"

DocumentsState::DocumentsState(Session& session) : m_session(session)
{
    // A closed document's cell forgets its format: a window opened there later is new.
    QObject::connect(&session, &Session::documentTableChanged, &session, [this] {
        for (auto it = m_formats.begin(); it != m_formats.end();) {
            if (m_session.openDocument(it.key()) != it->window)
                it = m_formats.erase(it);
            else
                ++it;
        }
    });
}

bool DocumentsState::closePrompt(int index)
{
    return runClosePrompt(m_session, index);
}

bool DocumentsState::exitQuestion()
{
    return runExitQuestion(m_session);
}

FileFormat DocumentsState::formatOf(int index) const
{
    const auto it = m_formats.constFind(index);
    if (it == m_formats.constEnd() || it->window != m_session.openDocument(index))
        return {};
    return it->format;
}

DocumentsState::Entry& DocumentsState::entryFor(int index)
{
    Entry& e = m_formats[index];
    const DocumentWindow* window = m_session.openDocument(index);
    if (e.window != window)
        e = {window, {}, {}};
    return e;
}

void DocumentsState::setFormat(int index, const FileFormat& format)
{
    entryFor(index).format = format;
}

FileIdentity DocumentsState::identityOf(int index) const
{
    const auto it = m_formats.constFind(index);
    if (it == m_formats.constEnd() || it->window != m_session.openDocument(index))
        return {};
    return it->identity;
}

void DocumentsState::setIdentity(int index, const FileIdentity& identity)
{
    entryFor(index).identity = identity;
}
