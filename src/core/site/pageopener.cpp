// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageopener.h"

#include "app/session.h"
#include "checking/textpositions.h"
#include "documents/opensave.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"

#include <QFileInfo>

namespace PageOpener {

// Finds or opens the window of a file and puts the selection at a place in its text. Both show
// functions go through opened(), which reuses a window that windowOf finds and otherwise opens the
// file, then activates the window; only after that is the selection set and the text box focused.
DocumentWindow* windowOf(Session& s, const QString& path)
{
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (DocumentWindow* w : s.openDocuments()) {
        const QString file = w->dialogcontrol().FileName;
        if (!file.isEmpty() && QFileInfo(file).absoluteFilePath() == wanted)
            return w;
    }
    return nullptr;
}

namespace {

DocumentWindow* opened(Session& s, const QString& path)
{
    DocumentWindow* w = windowOf(s, path);
    if (!w) {
        openDroppedFile(s, QFileInfo(path).absoluteFilePath());
        // Looking the window up again tells whether the opening worked: still none means failure,
        // and the callers then return null.
        w = windowOf(s, path);
    }
    if (w) {
        w->bringToFront();
        s.documentActivated(*w);
    }
    return w;
}

} // namespace

DocumentWindow* showAt(Session& s, const QString& path, qsizetype offset, qsizetype length)
{
    DocumentWindow* w = opened(s, path);
    if (!w)
        return nullptr;
    EditBuffer& box = w->textbox();
    box.setSelStart(int(offset));
    box.setSelLength(int(length));
    w->focusTextbox();
    return w;
}

DocumentWindow* showAtLine(Session& s, const QString& path, int line, int column)
{
    DocumentWindow* w = opened(s, path);
    if (!w)
        return nullptr;
    // Lines and columns count as the link check counted them (characters, any line end).
    EditBuffer& box = w->textbox();
    // Built from the window's present text, which may differ from the file on disk.
    TextPositions positions(box.text().toUtf8());
    box.setSelStart(positions.fromLineColumn(line, column).offset);
    w->focusTextbox();
    return w;
}

} // namespace PageOpener
