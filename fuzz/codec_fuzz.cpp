// SPDX-License-Identifier: GPL-3.0-or-later
// The document decoder and encoder: any bytes decoded and encoded again in the format they
// were read in give the same bytes, whole and when the file arrives in pieces of any size
// (as open and save move it between the file and the edit control), whatever encoding a
// byte order mark or a meta charset in them names.
#include "fuzzinput.h"

#include "documents/documentcodec.h"
#include "documents/documentstream.h"

namespace {

// Hands bytes on in pieces of 1 to 8 bytes, their sizes taken from a seed byte.
void feedInPieces(const QByteArray& bytes, unsigned seed, const std::function<void(const char*, qsizetype)>& feed)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype piece = std::min<qsizetype>(1 + (seed & 7), bytes.size() - at);
        seed = seed * 1103515245u + 12345u;
        feed(bytes.constData() + at, piece);
        at += piece;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = decodeDocument(bytes);
    const EncodedText encoded = encodeDocument(decoded.text, decoded.format);
    FUZZ_CHECK(!encoded.fellBackToUtf8);
    FUZZ_CHECK(encoded.bytes == bytes);

    const unsigned seed = size > 0 ? data[0] : 0;
    DocumentStream::FormatScan scan;
    feedInPieces(bytes, seed, [&scan](const char* d, qsizetype n) { scan.feed(d, n); });
    QByteArray utf8;
    DocumentStream::Decoder decoder(decoded.format, [&utf8](const char* d, qsizetype n) { utf8.append(d, n); });
    feedInPieces(bytes, seed + 1, [&decoder](const char* d, qsizetype n) { decoder.feed(d, n); });
    decoder.finish();
    if (decoded.format.encoding != FileFormat::Encoding::Other)
        FUZZ_CHECK(utf8.size() == scan.utf8SizeAs(decoded.format));
    FUZZ_CHECK(utf8 == decoded.text.toUtf8());
    QByteArray back;
    DocumentStream::Encoder encoder(decoded.format, [&back](const char* d, qsizetype n) { back.append(d, n); });
    feedInPieces(utf8, seed + 2, [&encoder](const char* d, qsizetype n) { encoder.feed(d, n); });
    encoder.finish();
    FUZZ_CHECK(back == bytes);
    return 0;
}
