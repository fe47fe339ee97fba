// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentsstate.h"

#include "charsets.h"
#include "opensave.h"

#include "app/session.h"

// Keeps the encoding shown in the status field in step with the active document, and reads and
// writes the encoding decision and file identity that each Document holds, by cell index. Opening,
// closing or switching documents refreshes the field, and so does setDecision on the active cell.
// Reading an empty cell gives a default value and writing to one does nothing, so callers need not
// test the index first.
DocumentsState::DocumentsState(Session& session)
    : m_session(session), m_writer(session.environment().writer),
      m_userDataFolder(session.environment().userDataFolder), m_maxOpenBytes(session.environment().maxOpenBytes)
{
    QObject::connect(&session.table(), &DocumentTable::opened, &session, [this] { showEncoding(); });
    // The closing document is still in the table: the field empties when it was in front.
    QObject::connect(&session.table(), &DocumentTable::closed, &session, [this](Document& d) {
        if (d.index() == m_session.ActiveDocument)
            m_session.controls().setCaption(EncodingField, QString());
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

void DocumentsState::setFormat(int index, const FileFormat& format)
{
    EncodingDecision d = decisionOf(index);
    // Saving with the same encoding and mark keeps the reason found when the file was opened.
    // After a change the reason becomes Saved, and the new format is compared again with the
    // encoding the text declares.
    if (!Charsets::sameEncoding(d.format, format) || d.format.byteOrderMark != format.byteOrderMark) {
        d.reason = EncodingDecision::Reason::Saved;
        d.problem = EncodingRules::disagreement(d.declared, format);
    }
    d.format = format;
    setDecision(index, d);
}

EncodingDecision DocumentsState::decisionOf(int index) const
{
    const Document* d = m_session.table().at(index);
    return d ? d->decision() : EncodingDecision{};
}

void DocumentsState::setDecision(int index, const EncodingDecision& decision)
{
    if (Document* d = m_session.table().at(index))
        d->setDecision(decision);
    // A decision set on a document in the background is not shown now; activeDocumentChanged shows
    // it once that document comes to the front.
    if (index == m_session.ActiveDocument)
        showEncoding();
}

FileIdentity DocumentsState::identityOf(int index) const
{
    const Document* d = m_session.table().at(index);
    return d ? d->identity() : FileIdentity{};
}

void DocumentsState::setIdentity(int index, const FileIdentity& identity)
{
    if (Document* d = m_session.table().at(index))
        d->setIdentity(identity);
}
