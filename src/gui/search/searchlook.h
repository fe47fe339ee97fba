#pragma once

class QLabel;
class QWidget;

// What the two search dialogs share in their look and placement.
namespace SearchLook {
// Fixed dialog border, light grey, topmost, its top-left corner at (left, top) pixels.
void placeTopmost(QWidget* dialog, int widthTwips, int heightTwips, int leftPx, int topPx);
// The status line: dark red text.
void makeStatusLine(QLabel* label);
} // namespace SearchLook
