// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Raises this process's soft limit of open descriptors to its hard limit, so that files,
// sockets and the display connection do not run short at the usual 1,024. Returns the soft
// limit now in force (0 when it cannot be read).
unsigned long raiseDescriptorLimit();
