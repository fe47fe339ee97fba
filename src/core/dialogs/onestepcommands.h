// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Session;

// Commands of the Insert and Format menus that insert a fixed text at the caret of the
// main window's active child window; they do nothing when it has no text box.
namespace OneStep {
void lineBreak(Session& session);
// "<P>" at the caret, or the selection wrapped as "<P>" text " </P>".
void paragraph(Session& session);
void returnToTop(Session& session);
void fixedDate(Session& session);
void mediumDate(Session& session);
// The credit link, then the thank-you message (shown even when nothing could be inserted).
void creditLink(Session& session);
QString creditLinkText(const QString& homePage);
} // namespace OneStep
