// SPDX-License-Identifier: GPL-3.0-or-later
#include "memorydocumentwindow.h"

#include "app/session.h"

// Closes the window at most once: the session is asked first and may refuse, and a window already
// closed answers true without asking again.
bool MemoryDocumentWindow::requestClose()
{
    if (m_closed)
        return true;
    if (!m_session.queryCloseDocument(*this))
        return false;
    // Set before the session is told, so that a nested call returns at once.
    m_closed = true;
    m_session.documentClosed(*this);
    return true;
}
