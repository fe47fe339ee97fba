// SPDX-License-Identifier: GPL-3.0-or-later
#include "longlinestrip.h"

#include "scintillaeditbuffer.h"

#include "documents/longlines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Builds a yellow strip with a message and a button, and shows it only while the edit box reports
// a held line. The box owns that state: follow() reads it again at each keysHeldChanged, and the
// button only calls back into the box.
LongLineStrip::LongLineStrip(ScintillaEditBuffer* box, QWidget* parent)
    : QFrame(parent), m_box(box), m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("LongLineStrip"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xCE));
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    auto* editAnyway = new QPushButton(QStringLiteral("Edit anyway"), this);
    editAnyway->setObjectName(QStringLiteral("EditAnywayButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_message, 1);
    layout->addWidget(editAnyway);
    connect(editAnyway, &QPushButton::clicked, this, [this] {
        m_box->editAnyway();
        // The click may have moved the focus to the button; typing should go on in the text.
        m_box->setFocus();
    });
    connect(box, &ScintillaEditBuffer::keysHeldChanged, this, &LongLineStrip::follow);
    // The signal tells only of later changes, so a hold already in place is picked up here.
    follow();
}

void LongLineStrip::follow()
{
    const qsizetype held = m_box->heldLineBytes();
    if (held > 0)
        m_message->setText(LongLines::heldMessage(held));
    setVisible(held > 0);
}
