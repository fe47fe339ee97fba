// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Building blocks of the element dialogs' views: controls placed in twips with their
// objectNames, bound to the model's fields.
namespace ElementWidgets {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& twips);
// A single-line text box that writes every edit into target.
QLineEdit* lineEdit(QWidget* parent, const QString& name, QString& target, const QRect& twips);
// A multi-line text box with a vertical scroll bar; the model's text uses CR LF. As in a
// dialog with a default button, Enter presses that button and Ctrl+Enter starts a new line.
QPlainTextEdit* textBox(QWidget* parent, const QString& name, QString& target, const QRect& twips);
void setTextBox(QPlainTextEdit* box, const QString& crlfText);
// A drop-down list (not editable) that writes the chosen index into target.
QComboBox* dropDown(QWidget* parent, const QString& name, const QStringList& entries, int& target,
                    const QRect& twips);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, bool& target, const QRect& twips);
// The OK / Close pair of a control array `name`(0) and (1): OK is the default button; Escape
// reaches the dialog's reject(), which the views route to the model's Close.
std::pair<QPushButton*, QPushButton*> okClose(QDialog* dialog, const QString& name, const QRect& okTwips,
                                              const QRect& closeTwips, std::function<void()> ok,
                                              std::function<void()> close);

// Discards typed characters that accept() refuses. Keys that type nothing (arrows, Delete,
// Home) pass; so does Backspace when accept() takes character 8. Pasting is blocked in every
// form (Ctrl+V, Shift+Insert, the middle button, dropping text). The filter belongs to the
// line edit; in an editable combo box it also watches the combo, which takes the keys and
// hands them to its line edit without passing them through the line edit's filters.
class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* edit, std::function<bool(QChar)> accept);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QChar)> m_accept;
};

// Enter presses the dialog's default button; Ctrl+Enter types a line break.
class EnterPressesDefault : public QObject {
public:
    explicit EnterPressesDefault(QPlainTextEdit* box);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_box;
};

} // namespace ElementWidgets
