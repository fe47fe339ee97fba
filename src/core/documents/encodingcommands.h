// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// File > Reopen with Encoding (`mnuReopenEncoded`(index)): the active document's file read
// again in the listed encoding of that index (Charsets::listed), after asking when that
// loses unsaved changes; a file that is not that encoding byte for byte stays as it was.
void runReopenWithEncoding(Session& s, int index);

// File > Save with Encoding (`mnuSaveEncoded`(index)): the active document saved in that
// encoding (Save As first when it has no file); a failed or declined save keeps the one it had.
void runSaveWithEncoding(Session& s, int index);
