// SPDX-License-Identifier: GPL-3.0-or-later
// The frames designer's OK: the placeholder of every named frame replaced by its file name.
#include "fuzzinput.h"
#include "fuzzsession.h"

#include "builders/framesdesigner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Fields: the layout text, then the file names of Frame1, Frame2, ...
    const QStringList f = fuzzFields(data, size, 3);
    FuzzSession& s = FuzzSession::instance();
    FramesDesigner designer(s.session);
    designer.LayoutText = f[0];
    bool anyName = false;
    for (int i = 1; i < f.size() && i <= 40; ++i) {
        FrameCell cell;
        cell.Tag = QStringLiteral("Frame%1").arg(i);
        cell.Text = f[i];
        anyName = anyName || !f[i].trimmed().isEmpty();
        designer.Cell.push_back(cell);
    }
    const QString layout = designer.layoutWithFileNames();
    if (!anyName)
        FUZZ_CHECK(layout == f[0]);
    s.text().setText(QString());
    designer.ok();
    FUZZ_CHECK(s.text().text() == QStringLiteral("\r\n") + layout + QStringLiteral("\r\n"));
    return 0;
}
