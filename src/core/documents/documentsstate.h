// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"
#include "documentfile.h"
#include "fileidentity.h"

#include "interfaces/commondialog.h"
#include "interfaces/savequestions.h"

#include <QString>

class CharsetGuesser;
class DocumentWindow;
class Session;

// What the document commands keep for one run (`session.subsystems().documents()`): the main
// window's `dialogcontrol4` of the template commands and the folders templates live in, with
// access by cell to each Document's encoding decision and file identity (kept in the Document).
// It answers the session's save questions.
class DocumentsState : public SaveQuestions {
public:
    explicit DocumentsState(Session& session);

    // The save question before a window closes, and the one about the active document on Exit.
    bool closePrompt(int index) override;
    bool exitQuestion() override;

    // The format a document's file was read in or last written in (UTF-8, CR LF for a new one).
    FileFormat formatOf(int index) const;
    // A save's format; a change of encoding is shown as the save's.
    void setFormat(int index, const FileFormat& format);
    // Which file the document's path named when it was opened or last saved.
    FileIdentity identityOf(int index) const;
    void setIdentity(int index, const FileIdentity& identity);
    // How the document's encoding was decided; the status field shows the active document's.
    EncodingDecision decisionOf(int index) const;
    void setDecision(int index, const EncodingDecision& decision);

    // The status field's control name.
    static constexpr const char* EncodingField = "EncodingField";

    // Asked about pages that are neither UTF-8 nor declare their encoding (none: Windows-1252).
    const CharsetGuesser* guesser = nullptr;

    // The main window's common dialog of Insert File, Insert Template and Create New Template.
    CommonDialog dialogcontrol4;

    // From the session's environment: how saved bytes go out, the per-user data folder ("" for
    // UserData::folder(), the one place it is worked out) and the longest file Open reads.
    const DocumentFile::ChunkWriter& writer() const { return m_writer; }
    const QString& userDataFolder() const { return m_userDataFolder; }
    qint64 maxOpenBytes() const { return m_maxOpenBytes; }

private:
    void showEncoding();
    Session& m_session;
    const DocumentFile::ChunkWriter m_writer;
    const QString m_userDataFolder;
    const qint64 m_maxOpenBytes;
};
