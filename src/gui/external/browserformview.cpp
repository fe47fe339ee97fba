// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserformview.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include "external/browserform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Shows the browser settings and keeps the widgets and the model in step. Edits go into the model
// at once, and the model's changed signal runs refresh, which copies its values back and sets the
// dialog's height. Button clicks are passed on as an index, so what they do is decided in the
// model.
BrowserformView::BrowserformView(Browserform& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_exe(new QLineEdit(this)), m_keys(new QLineEdit(this)),
      m_instructions(new QLabel(this)), m_liveReload(new QCheckBox(this)), m_note(new QLabel(this))
{
    setObjectName("Browserform");
    setWindowTitle("Browser Setup");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Below the form's own fields: the live preview's setting and what this desktop cannot do.
    Dialogs::setDesignLook(this, Browserform::Width, Browserform::Height + ExtraHeight);

    auto* label3 = new QLabel("Browser Executable File Name:", this);
    label3->setObjectName("Label3");
    label3->setGeometry(Twips::rect(120, 120, 3000, 255));
    m_exe->setObjectName("Exefield");
    m_exe->setGeometry(Twips::rect(120, 390, 4800, 315));
    label3->setBuddy(m_exe);
    QPushButton* browse = new QPushButton("&Browse", this);
    browse->setObjectName("Browserbutton");
    browse->setGeometry(Twips::rect(5040, 360, 1095, 375));

    auto* label1 = new QLabel("Keystrokes:", this);
    label1->setObjectName("Label1");
    label1->setGeometry(Twips::rect(120, 840, 1200, 255));
    m_keys->setObjectName("Keystrokesfield");
    m_keys->setGeometry(Twips::rect(1320, 810, 3600, 315));
    label1->setBuddy(m_keys);

    m_instructions->setObjectName("Instructions");
    m_instructions->setGeometry(Twips::rect(120, 1260, 6015, 795));
    m_instructions->setWordWrap(true);

    QPushButton* ok = Dialogs::button(this, "OKbutton", 0, "&OK", Twips::rect(2160, 2190, 1215, 375));
    QPushButton* instructions = Dialogs::button(this, "OKbutton", 1, "&Instructions", Twips::rect(3540, 2190, 1215, 375));
    QPushButton* close = Dialogs::button(this, "OKbutton", 2, "&Close", Twips::rect(4920, 2190, 1215, 375));
    ok->setDefault(true);

    auto* commandNote = new QLabel(this);
    commandNote->setObjectName("CommandLineNote");
    commandNote->setTextFormat(Qt::PlainText);
    commandNote->setWordWrap(true);
    commandNote->setText(Browserform::CommandLineText);
    commandNote->setGeometry(Twips::rect(120, 2700, 6015, CommandNoteHeight - 30));
    m_liveReload->setObjectName("LiveReloadcheck");
    m_liveReload->setText("Reload the preview on every &pause in typing");
    // The rows below the command line note are offset by its height, so changing that constant
    // moves them together: the note runs from 2700 to 3390, the check box starts at 3420 and the
    // keystrokes note at 3750.
    m_liveReload->setGeometry(Twips::rect(120, 2700 + CommandNoteHeight, 6015, 285));
    m_note->setObjectName("KeystrokesNote");
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setGeometry(Twips::rect(120, 3030 + CommandNoteHeight, 6015, NoteHeight - 15));
    // Unlike textEdited below, toggled also fires when refresh changes the box, which then writes
    // back the value the model already holds.
    connect(m_liveReload, &QCheckBox::toggled, this, [this](bool on) { m_model.LiveReloadcheck = on; });

    connect(m_exe, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Exefield = t; });
    connect(m_keys, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Keystrokesfield = t; });
    connect(browse, &QPushButton::clicked, this, [this] { m_model.browse(); });
    // The indexes match those given to the buttons above: 0 for OK, 1 for Instructions, 2 for
    // Close.
    connect(ok, &QPushButton::clicked, this, [this] { m_model.okButton(0); });
    connect(instructions, &QPushButton::clicked, this, [this] { m_model.okButton(1); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.okButton(2); });
    connect(&m_model, &FormModel::changed, this, &BrowserformView::refresh);
    refresh();
    Dialogs::centreOnScreen(this);
}

void BrowserformView::refresh()
{
    // Setting the text moves the cursor to the end, so the field is left alone when it already
    // agrees with the model. Otherwise a refresh during typing would disturb an edit in the
    // middle.
    if (m_exe->text() != m_model.Exefield)
        m_exe->setText(m_model.Exefield);
    if (m_keys->text() != m_model.Keystrokesfield)
        m_keys->setText(m_model.Keystrokesfield);
    m_instructions->setText(m_model.Instructions);
    m_liveReload->setChecked(m_model.LiveReloadcheck);
    m_note->setText(m_model.KeystrokesNote);
    m_note->setVisible(!m_model.KeystrokesNote.isEmpty());
    // Asked relative to the dialog, because isVisible is false for any child until the dialog
    // itself is shown, and the first refresh runs before that. The extra height is 1830 twips with
    // the note and 1020 without.
    const int height = Browserform::Height + (m_note->isVisibleTo(this) ? ExtraHeight : ExtraHeight - NoteHeight);
    setFixedSize(Twips::toPxX(Browserform::Width), Twips::toPxY(height));
}

// Escape and the close box act as the Close button.
void BrowserformView::reject() { m_model.okButton(2); }
