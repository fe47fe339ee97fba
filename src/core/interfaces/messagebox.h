// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Message-box styles and answers, by the numbers the behaviour rules use.
// A style is one button set plus one icon, added together (48 + 1: exclamation, OK and Cancel).
// Button sets.
namespace Msg {
constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
// Icons.
constexpr int NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// The second button is the default (Enter) instead of the first.
constexpr int DefaultButton2 = 256;
// Answers.
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;

inline int buttonsOf(int style) { return style & 15; }
inline int iconOf(int style) { return style & 0x70; }
inline int defaultButtonOf(int style) { return (style & DefaultButton2) ? 1 : 0; }
} // namespace Msg
