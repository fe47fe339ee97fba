#include "documentsstate.h"

#include "charsets.h"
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
        showEncoding();
    });
    QObject::connect(&session, &Session::activeDocumentChanged, &session, [this] { showEncoding(); });
}

void DocumentsState::showEncoding()
{
    const bool open = m_session.openDocument(m_session.ActiveDocument) != nullptr;
    m_session.controls().setCaption(EncodingField, open ? decisionOf(m_session.ActiveDocument).statusText() : QString());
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
    return decisionOf(index).format;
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
    EncodingDecision d = decisionOf(index);
    if (!Charsets::sameEncoding(d.format, format) || d.format.byteOrderMark != format.byteOrderMark) {
        d.reason = EncodingDecision::Reason::Saved;
        d.problem = EncodingRules::disagreement(d.declared, format);
    }
    d.format = format;
    setDecision(index, d);
}

EncodingDecision DocumentsState::decisionOf(int index) const
{
    const auto it = m_formats.constFind(index);
    if (it == m_formats.constEnd() || it->window != m_session.openDocument(index))
        return {};
    return it->decision;
}

void DocumentsState::setDecision(int index, const EncodingDecision& decision)
{
    entryFor(index).decision = decision;
    if (index == m_session.ActiveDocument)
        showEncoding();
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
