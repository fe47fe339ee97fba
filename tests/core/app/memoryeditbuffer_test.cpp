// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/editbufferconformance.h"

#include "app/memoryeditbuffer.h"

// Runs the shared edit buffer and undo selection suites against MemoryEditBuffer, through a
// factory whose make() hands the caller a new buffer to own.
struct MemoryBufferFactory {
    static std::unique_ptr<EditBuffer> make() { return std::make_unique<MemoryEditBuffer>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, EditBufferConformance, MemoryBufferFactory);

#include "support/undoselectionconformance.h"
INSTANTIATE_TYPED_TEST_SUITE_P(Memory, UndoSelectionConformance, MemoryBufferFactory);
