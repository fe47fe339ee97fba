// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// Answers the next message box with the given button as soon as it shows; records its text.
// Gives up quietly after timeoutMs, so a box that never comes fails the test's own checks.
void answerNextMessageBox(QMessageBox::StandardButton button, QString* text = nullptr, int timeoutMs = 5000);

// Runs fn on the next modal widget (dialog or message box) once it shows.
void whenModalShows(std::function<void(QWidget*)> fn, int timeoutMs = 5000);
