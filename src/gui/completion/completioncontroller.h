// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "completion/completionlist.h"

#include <QObject>
#include <functional>
#include <vector>

class ScintillaEditBuffer;

// Shows the completion list of the edit control: by itself after "<", "</", a blank in a
// tag, "=", a quote after it, "&" and "#" in a link, and on Ctrl+Space; Enter or Tab takes
// an entry, Esc closes the list. A tool tip describes the entry under the cursor. Paths
// and anchors are gathered off the gui thread and shown when they arrive, if the caret
// has stayed where they were asked for.
class CompletionController : public QObject {
    Q_OBJECT
public:
    using FileNameSource = std::function<QString()>;
    using Switch = std::function<bool()>;
    // fileName: the page's file ("" while untitled); enabled: asked at each key.
    CompletionController(ScintillaEditBuffer& editor, FileNameSource fileName, Switch enabled);

    // Opens the list for the caret's place, as Ctrl+Space does; false when it has none.
    bool showAtCaret();
    bool isListShown() const;

private:
    void characterAdded(int ch);
    void show(const CompletionContext& context, const CompletionExtras& extras);
    void take(const QString& label);
    void describe(const QString& label);
    void hideDescription();
    void gatherInBackground(const CompletionContext& context);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ScintillaEditBuffer& m_editor;
    FileNameSource m_fileName;
    Switch m_enabled;
    CompletionContext m_context;
    std::vector<CompletionItem> m_items;
    QString m_tip; // the description on show
    int m_request = 0; // the latest background request; older answers are dropped
};
