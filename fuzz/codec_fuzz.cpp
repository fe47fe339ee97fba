// The document decoder and encoder: any bytes decoded and encoded again in the format they
// were read in give the same bytes.
#include "fuzzinput.h"

#include "documents/documentcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = decodeDocument(bytes);
    const EncodedText encoded = encodeDocument(decoded.text, decoded.format);
    FUZZ_CHECK(!encoded.fellBackToUtf8);
    FUZZ_CHECK(encoded.bytes == bytes);
    return 0;
}
