// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementwidgets.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ElementWidgets {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& twips)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(twips);
    l->setWordWrap(true);
    return l;
}

// The constructor fills in the text before the connection exists, so nothing is written back at
// the start. The lambda keeps a reference, not a copy: target must outlive the control.
QLineEdit* lineEdit(QWidget* parent, const QString& name, QString& target, const QRect& twips)
{
    auto* e = new QLineEdit(target, parent);
    e->setObjectName(name);
    e->setGeometry(twips);
    QObject::connect(e, &QLineEdit::textChanged, e, [&target](const QString& t) { target = t; });
    return e;
}

void setTextBox(QPlainTextEdit* box, const QString& crlfText)
{
    // Works on a copy, because crlfText may be the very string that the box's textChanged handler
    // rewrites during setPlainText().
    QString plain = crlfText;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(plain);
}

QPlainTextEdit* textBox(QWidget* parent, const QString& name, QString& target, const QRect& twips)
{
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    e->setGeometry(twips);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of typing a tab character.
    e->setTabChangesFocus(true);
    setTextBox(e, target);
    // The box owns the filter as its parent, so no pointer is kept.
    new EnterPressesDefault(e);
    // toPlainText() separates lines with a bare line feed, so "a\nb" in the box becomes "a\r\nb"
    // in the model, the reverse of setTextBox().
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, &target] {
        target = e->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    });
    return e;
}

QComboBox* dropDown(QWidget* parent, const QString& name, const QStringList& entries, int& target, const QRect& twips)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(twips);
    c->addItems(entries);
    c->setCurrentIndex(target);
    // Connected after the first setCurrentIndex(), so only later changes are reported. An index of
    // -1 means no selection and leaves target as it was.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [&target](int i) {
        if (i >= 0)
            target = i;
    });
    return c;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, bool& target, const QRect& twips)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    b->setGeometry(twips);
    b->setChecked(target);
    QObject::connect(b, &QCheckBox::toggled, b, [&target](bool on) { target = on; });
    return b;
}

std::pair<QPushButton*, QPushButton*> okClose(QDialog* dialog, const QString& name, const QRect& okTwips,
                                              const QRect& closeTwips, std::function<void()> ok,
                                              std::function<void()> close)
{
    QPushButton* okButton = Dialogs::button(dialog, name, 0, QStringLiteral("&OK"), okTwips);
    QPushButton* closeButton = Dialogs::button(dialog, name, 1, QStringLiteral("&Close"), closeTwips);
    okButton->setDefault(true);
    // With the dialog as context, both connections end when it is destroyed. They only run the
    // callbacks; hiding the dialog is left to those.
    QObject::connect(okButton, &QPushButton::clicked, dialog, std::move(ok));
    QObject::connect(closeButton, &QPushButton::clicked, dialog, std::move(close));
    return {okButton, closeButton};
}

// The line edit owns the filter. For a line edit placed straight in a dialog the cast below gives
// null, and only the edit itself is watched.
KeyFilter::KeyFilter(QLineEdit* edit, std::function<bool(QChar)> accept) : QObject(edit), m_accept(std::move(accept))
{
    edit->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()))
        combo->installEventFilter(this);
}

// Returning true swallows an event, false lets it through. If accept() takes only digits, "5"
// reaches the base class and is typed, "a" is swallowed, and an arrow key passes because its text
// is empty.
bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const bool paste = key->matches(QKeySequence::Paste);
        // Some of these keys carry a control character as text, such as 13 for Return, which
        // accept() might refuse. Leaving early keeps the default button, Escape, focus changes and
        // Delete working.
        if (!paste && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape
                       || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete))
            return false;
        // Alt and Meta keys are the dialog's access keys ("&OK"), never typing.
        if (!paste && (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (paste || (!typed.isEmpty() && !m_accept(typed.at(0)))) {
            event->accept();  // an override taken here keeps a shortcut (Ctrl+V) from acting
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The middle button pastes the X11 selection.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
            return true;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Ignoring the event refuses the drop towards the drag's source; returning true keeps the
        // line edit from seeing it and accepting it after all.
        event->ignore();
        return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

EnterPressesDefault::EnterPressesDefault(QPlainTextEdit* box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

// Plain Enter climbs from the box to the nearest dialog and clicks its enabled default button.
// Without such a dialog or button the key goes on to the box, which starts a new line.
bool EnterPressesDefault::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    if (key->modifiers() & Qt::ControlModifier) {
        // Replaces any selection and raises textChanged, so the bound model text follows as with
        // typing.
        m_box->textCursor().insertText(QStringLiteral("\n"));
        return true;
    }
    for (QWidget* w = m_box->parentWidget(); w; w = w->parentWidget())
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->isDefault() && b->isEnabled()) {
                    // The click may run the model's OK and hide the dialog, so the filter returns
                    // at once.
                    b->click();
                    return true;
                }
            break;
        }
    return QObject::eventFilter(watched, event);
}

} // namespace ElementWidgets
