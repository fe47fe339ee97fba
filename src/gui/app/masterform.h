// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/documentwindow.h"

#include <QPointer>
#include <QWidget>

#include <QMdiSubWindow>
// Declares the document window as both a Qt widget and the DocumentWindow interface. Callers reach
// the text, caption, Tag and font through the interface, while the MDI side uses attachTo, frame
// and the signals.
class ScintillaEditBuffer;
class Session;

// A document window (`Masterform`): an MDI child holding the text box `Textbox`.
class Masterform : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    explicit Masterform(Session& session, QWidget* parent = nullptr);

    // Stores the frame without taking ownership. Until this is called, setCaption sets only the
    // widget's own title and requestClose closes the widget itself.
    void attachTo(QMdiSubWindow* frame) { m_frame = frame; }
    QMdiSubWindow* frame() const { return m_frame; }
    ScintillaEditBuffer* editor() const { return m_textbox; }

    EditBuffer& textbox() override;
    CommonDialog& dialogcontrol() override { return m_dialog; }
    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& caption) override;
    QString tag() const override { return m_tag; }
    void setTag(const QString& tag) override;
    FontSpec textFont() const override { return m_font; }
    void setTextFont(const FontSpec& font) override;

    bool requestClose() override;
    void bringToFront() override;
    void sendToBack() override;
    void focusTextbox() override;
    int firstVisibleLine() const override;
    void setFirstVisibleLine(int line) override;

signals:
    void captionChanged();
    // Right button released over the text, at this global position.
    void textboxRightClicked(const QPoint& globalPosition);
    void textboxMouseMoved();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Session& m_session;
    ScintillaEditBuffer* m_textbox;
    CommonDialog m_dialog;
    QString m_tag;
    // The font as requested, not as applied: setTextFont may replace the size for display.
    FontSpec m_font;
    // Becomes null by itself when the frame is destroyed, which is why the methods test it before
    // use.
    QPointer<QMdiSubWindow> m_frame;
    // Turns true once, when a close is accepted, and is never reset.
    bool m_closed = false;
};
