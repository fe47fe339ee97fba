// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"

// Keeps one page's place, id and file facts, while its text and file name are read from the
// window, which must outlive it.
Document::Document(int index, quint64 id, DocumentWindow& window) : m_index(index), m_id(id), m_window(window) {}

EditBuffer& Document::text() const
{
    return m_window.textbox();
}

QString Document::fileName() const
{
    return m_window.dialogcontrol().FileName;
}

bool Document::hasUnsavedChanges() const
{
    return m_modified || text().isModifiedSinceSavePoint();
}
