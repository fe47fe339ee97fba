// SPDX-License-Identifier: GPL-3.0-or-later
#include "masterform.h"

#include "longlinestrip.h"
#include "mdistacking.h"
#include "scintillaeditbuffer.h"

#include "app/editcommands.h"
#include "completion/completioncontroller.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "external/browserpreview.h"
#include "external/livepreview.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

// Ties a Scintilla text box to the session: keys, edits and drags in the box reach the session or
// its subsystems through the connections made here, while right clicks and mouse moves go out as
// signals of this window. It starts without an MDI frame; once attachTo has supplied one,
// captions, activation, stacking and closing work through that frame. Closing asks the session
// first, and m_closed records that it went through, so the session is told of it once.
Masterform::Masterform(Session& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_textbox(new ScintillaEditBuffer(this))
{
    setObjectName("Masterform");
    setWindowIcon(QIcon(":/icons/document.svg"));
    m_textbox->setObjectName("Textbox");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new LongLineStrip(m_textbox, this));
    layout->addWidget(m_textbox);
    setFocusProxy(m_textbox);
    // Must come before setTextFont below: the text box passes a new font to its highlighter only
    // if that already exists.
    if (m_session.HighlightEnabled != 0)
        m_textbox->enableHighlighting();
    // The text box accepts these settings on the first call only, so later changes to them do not
    // reach this window. CompletionEnabled below is read again at each query.
    m_textbox->enableTagAids({m_session.AutoCloseEnabled != 0, m_session.MatchTagsEnabled != 0,
                              m_session.LinkedRenameEnabled != 0, m_session.FoldingEnabled != 0});
    setTextFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    new CompletionController(*m_textbox, [this] { return m_dialog.FileName; },
                             [this] { return m_session.CompletionEnabled != 0; });
    setCaption(QStringLiteral("Untitled"));

    connect(m_textbox, &ScintillaEditBuffer::characterKeyTyped, this, [this] { m_session.textboxKeyTyped(); });
    connect(m_textbox, &ScintillaEditBuffer::textEdited, this,
            [this] { m_session.subsystems().browserPreview().live().textEdited(*this); });
    connect(m_textbox, &ScintillaEditBuffer::editKeyPressed, this,
            [this](EditKey key) { runTextBoxEditKey(m_session, key); });
    connect(m_textbox, &ScintillaEditBuffer::rightButtonReleased, this, [this](const QPoint& p) {
        emit textboxRightClicked(m_textbox->viewport()->mapToGlobal(p));
    });
    connect(m_textbox, &ScintillaEditBuffer::mouseMovedOver, this, &Masterform::textboxMouseMoved);
    // Text dragged in or out changes this document as typing would.
    connect(m_textbox, &ScintillaEditBuffer::textChangedByDrag, this,
            [this] { m_session.setModified(m_session.indexOf(this), true); });
}

EditBuffer& Masterform::textbox() { return *m_textbox; }

// The window is shown, and so activated, before its cell gives it a Tag; the activation
// counts once the Tag is there, so a window reopened in its cell is the active document.
void Masterform::setTag(const QString& tag)
{
    m_tag = tag;
    // A closed window, or one that is not the active one, keeps its new Tag without being reported
    // to the session.
    if (m_frame && !m_closed && m_frame->mdiArea() && m_frame->mdiArea()->activeSubWindow() == m_frame)
        m_session.documentActivated(*this);
}

void Masterform::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (m_frame)
        m_frame->setWindowTitle(caption);
    emit captionChanged();
}

void Masterform::setTextFont(const FontSpec& font)
{
    m_font = font;
    QFont f(font.name);
    // Qt refuses a point size of zero or less, so 10 stands in: 9.75 stays 9.75, 0 becomes 10.
    // m_font keeps the size as given, and textFont() returns that.
    f.setPointSizeF(font.size > 0 ? font.size : 10);
    f.setBold(font.bold);
    m_textbox->setFont(f);
}

bool Masterform::requestClose()
{
    if (m_closed)
        return true;
    // False means the close was refused: closeEvent ignored the event and the window stays open.
    return m_frame ? m_frame->close() : close();
}

void Masterform::bringToFront()
{
    if (!m_frame)
        return;
    // A frame taken out of its area has no area to activate it in, but is still raised.
    if (QMdiArea* area = m_frame->mdiArea())
        area->setActiveSubWindow(m_frame);
    m_frame->raise();
}

// The window that comes to the front also takes the keyboard, so typing never goes on in
// a window hidden behind the others.
void Masterform::sendToBack()
{
    // MdiStacking::of returns null for a null area, so a window without a frame or an area is left
    // alone.
    if (MdiStacking* stacking = m_frame ? MdiStacking::of(m_frame->mdiArea()) : nullptr)
        stacking->sendToBack(m_frame);
}

void Masterform::focusTextbox() { m_textbox->setFocus(Qt::OtherFocusReason); }

int Masterform::firstVisibleLine() const
{
    return int(m_textbox->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
}

void Masterform::setFirstVisibleLine(int line)
{
    m_textbox->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, line);
}

void Masterform::closeEvent(QCloseEvent* event)
{
    // A window already closed is not asked about again; a refusal leaves m_closed false, so the
    // next attempt asks anew.
    if (!m_closed && !m_session.queryCloseDocument(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    if (!m_closed) {
        // Set before the session is told, so a close request made during documentClosed returns at
        // once and cannot report the document twice.
        m_closed = true;
        m_session.documentClosed(*this);
    }
}
