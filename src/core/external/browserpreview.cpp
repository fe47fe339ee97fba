// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserpreview.h"

#include "browserform.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "documents/documenttable.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

// Routes a page to the browser in one of two ways, chosen by a case-insensitive search of the
// browser line. A line containing "netscape" or "explor" gets the keystroke way, and any other
// line gets the live preview. The netscape test comes first and so wins if both words occur. The
// command functions gather the active text, and open the setup form instead when no browser is
// set.
BrowserWay browserWay(const QString& browserPath)
{
    if (browserPath.contains(QLatin1String("netscape"), Qt::CaseInsensitive))
        return BrowserWay::Netscape;
    if (browserPath.contains(QLatin1String("explor"), Qt::CaseInsensitive))
        return BrowserWay::Explorer;
    return BrowserWay::Other;
}

// m_starter must be built before the two previews that take a reference to it, which the order of
// the members in the class ensures. The texts are references too, so later changes to the
// session's strings are seen here.
BrowserPreview::BrowserPreview(Shell& shell, DocumentTable& table, SettingsStore& settings,
                               const ExternalServices& services, BrowserState& state, const BrowserTexts& texts)
    : m_shell(shell),
      m_table(table),
      m_texts(texts),
      m_starter(shell, texts.path, texts.title, services, state),
      m_keystrokes(texts.keystrokes, services, state, m_starter),
      m_live(table, services, m_starter, settings)
{
}

void BrowserPreview::preview(DocumentWindow* window, const QString& text)
{
    const BrowserWay way = browserWay(m_texts.path);
    if (way == BrowserWay::Other) {
        QString error;
        if (!m_live.preview(window, text, &error))
            m_shell.msgBox(QStringLiteral("The preview could not be served: ") + error,
                           Msg::OkOnly + Msg::Exclamation, m_texts.title);
    } else {
        // Both the window and its table entry may be missing; an empty file name and a default
        // format then stand in.
        const Document* document = m_table.of(window);
        m_keystrokes.preview(way, text, window ? window->dialogcontrol().FileName : QString(),
                             document ? document->decision().format : FileFormat{});
    }
    // Needed after success as well: BrowserStarter::start leaves the busy pointer on when the
    // browser has started.
    m_shell.setBusyPointer(false);
}

void runBrowserPreview(Session& s)
{
    // A line of blanks counts as unset. The setup form is not modal, so this call ends without a
    // preview and the command must be given again.
    if (s.BrowserPath.trimmed().isEmpty()) {
        showBrowserSetup(s);
        return;
    }
    // The active child's text; with the frames designer in front, the active document's.
    EditBuffer* box = s.shell().activeChildTextBox();
    DocumentWindow* document = s.openDocument(s.ActiveDocument);
    if (!box && document)
        box = &document->textbox();
    s.subsystems().browserPreview().preview(document, box ? box->text() : QString());
}

void showBrowserSetup(Session& s)
{
    BrowserState& state = s.subsystems().browser();
    // The form is made on first use and then kept in the state for later calls.
    if (!state.form)
        state.form = std::make_unique<Browserform>(s);
    // Loading a form that is already open would overwrite edits not yet stored, so it is only
    // brought up again.
    if (!state.form->isShown())
        state.form->load();
    s.shell().showForm(*state.form, FormShow::Modeless);
}
