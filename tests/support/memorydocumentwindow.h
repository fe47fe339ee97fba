// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/memoryeditbuffer.h"
#include "interfaces/documentwindow.h"

// Gives tests a document window that keeps its state in plain members: setters store what the
// getters return, and requests for focus or stacking are just counted. Closing is the one action
// that involves the session, which must therefore be alive whenever requestClose() is called.
class Session;

// A document window without a screen: an in-memory text box and the window's state.
class MemoryDocumentWindow : public DocumentWindow {
public:
    explicit MemoryDocumentWindow(Session& session) : m_session(session) {}

    EditBuffer& textbox() override { return m_text; }
    // The same buffer as textbox(), under its concrete type.
    MemoryEditBuffer& memoryText() { return m_text; }
    CommonDialog& dialogcontrol() override { return m_dialog; }
    QString caption() const override { return m_caption; }
    void setCaption(const QString& caption) override { m_caption = caption; }
    QString tag() const override { return m_tag; }
    void setTag(const QString& tag) override { m_tag = tag; }
    FontSpec textFont() const override { return m_font; }
    void setTextFont(const FontSpec& font) override { m_font = font; }

    bool requestClose() override;
    void bringToFront() override { ++broughtToFront; }
    void sendToBack() override { ++sentToBack; }
    void focusTextbox() override { ++focused; }

    bool isClosed() const { return m_closed; }
    // These three count calls and are never reset here, so a test compares against an earlier
    // value.
    int broughtToFront = 0;
    int sentToBack = 0;
    int focused = 0;

private:
    Session& m_session;
    MemoryEditBuffer m_text;
    CommonDialog m_dialog;
    QString m_caption;
    QString m_tag;
    FontSpec m_font{QStringLiteral("MS Sans Serif"), 9.75, true};
    // Set by requestClose() and never cleared; the object itself lives on after closing.
    bool m_closed = false;
};
