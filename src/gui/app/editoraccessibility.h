// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The edit control's own accessibility code turns every caret move and every insertion
// into a character offset by counting from the start of the text: on a large page each key
// costs time in proportion to the caret's position. While no assistive technology listens
// (QAccessible::isActive() false), the control gets a plain stand-in interface and sends no
// modification notices, so none of that runs; once one starts listening, the control's own
// interface and notices come back.
namespace EditorAccessibility {

// Call once per control, after it is constructed.
void attach(QWidget* editor);

// The modification notices the program itself needs while no assistive technology listens
// (never those of inserted or deleted text).
void setOwnNotices(QWidget* editor, int mask);

// Whether the control's notices of inserted and deleted text go out (they feed its
// accessibility code).
bool noticesEnabled(const QWidget* editor);

} // namespace EditorAccessibility
