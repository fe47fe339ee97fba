// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A colour value (red in the low byte, blue in the third) as the six hexadecimal digits
// of HTML, red first: 0x0000FF (pure red) gives "FF0000". Digits are upper case. Only the
// three colour bytes count; anything above them is ignored.
QString RGBTriplet(int color);
