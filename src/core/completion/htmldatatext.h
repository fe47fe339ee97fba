// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text of htmldata.txt, built into the program (see cmake/htmldatatext.cpp.in).
const char* htmlDataText();
