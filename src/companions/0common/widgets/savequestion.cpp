// SPDX-License-Identifier: GPL-3.0-or-later
#include "savequestion.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

// Asks the yes/no questions before a file is replaced or work is dropped, and shows errors. The
// boxes are modal and use plain text, so markup in a file name appears literally. In both
// questions No is the default, and any result but Yes, such as closing the box, counts as a
// refusal. askSavePath turns off the file dialog's own overwrite prompt and leaves that question
// to confirmOverwrite.
bool confirmOverwrite(QWidget* parent, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Replace File"),
                    QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("overwriteQuestion"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool confirmDiscard(QWidget* parent, const QString& title, const QString& question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("discardQuestion"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorMessage"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString askSavePath(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, caption, suggested, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    // A cancelled dialog gives an empty path; testing it first means confirmOverwrite gets a real
    // file name.
    if (path.isEmpty() || !confirmOverwrite(parent, path))
        return {};
    return path;
}
