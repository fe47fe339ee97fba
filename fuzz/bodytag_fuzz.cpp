// SPDX-License-Identifier: GPL-3.0-or-later
// The BODY tag reader and rewriter, through the Background dialog's Load and OK: whatever
// the page and the boxes hold, nothing outside the tag changes.
#include "fuzzinput.h"
#include "fuzzsession.h"

#include "dialogs/backgrounddialog.h"
#include "dialogs/bodytag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Fields: the page, then the five colour boxes and the image.
    const QStringList f = fuzzFields(data, size, 7);
    FuzzSession& s = FuzzSession::instance();
    const QString page = f[0];
    s.text().setText(page);

    BackgroundDialog dialog(s.session);
    dialog.load();
    for (int i = 0; i < 5; ++i)
        if (!f[i + 1].isEmpty())
            dialog.Colorbox[size_t(i)] = f[i + 1];
    if (!f[6].isEmpty())
        dialog.backimage = f[6];
    dialog.ok();

    const QString result = s.text().text();
    const BodyTag::Location tag = BodyTag::find(page);
    if (!tag.found() || !tag.closed()) {
        FUZZ_CHECK(result == page);
        return 0;
    }
    const QString before = page.left(tag.start);
    const QString after = page.mid(tag.end + 1);
    FUZZ_CHECK(result.size() >= before.size() + after.size());
    FUZZ_CHECK(result.startsWith(before));
    FUZZ_CHECK(result.endsWith(after));
    (void)BodyTag::read(page.mid(tag.start, tag.length()));
    return 0;
}
