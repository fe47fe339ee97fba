#include "support/editbufferconformance.h"

#include "app/scintillaeditbuffer.h"

struct ScintillaBufferFactory {
    static std::unique_ptr<EditBuffer> make() { return std::make_unique<ScintillaEditBuffer>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Scintilla, EditBufferConformance, ScintillaBufferFactory);
