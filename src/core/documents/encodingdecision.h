// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// How a page's encoding was decided when it was read, and what the status field says.
struct EncodingDecision {
    enum class Reason {
        NewPage,         // not read from a file
        Utf8Rule,        // valid UTF-8
        Windows1252Rule, // not valid UTF-8, nothing else fitted
        ByteOrderMark,
        Meta,      // the page's meta charset
        Detected,  // the charset detector
        Chosen,    // Reopen with Encoding or Save with Encoding
        Saved,     // a save had to change the encoding (to UTF-8, to keep every character)
        Recovered, // the recovery journal's record of it
    };
    FileFormat format;
    Reason reason = Reason::NewPage;
    QByteArray declared; // the meta charset's label, empty when the page declares none
    QString problem;     // how the declaration disagrees with the decoding, empty when it does not

    // "Shift_JIS (meta charset)", and the problem behind it.
    QString statusText() const;
};

namespace EncodingRules {

// How much of a file's start the decision (and the detector) sees, when it reads a file.
constexpr qsizetype SampleBytes = 64 * 1024;

// The decision before the text is converted. head: the file's first bytes (at least
// MetaCharset::ScanBytes when the file has them); byteRule: the format the UTF-8 or
// Windows-1252 rule gives the whole file; guess: asks the detector (called only when the
// bytes are not UTF-8 and the page declares nothing). A single-byte encoding the detector
// names that reads head as Windows-1252 does is not taken.
EncodingDecision decide(QByteArrayView head, const FileFormat& byteRule, const std::function<QByteArray()>& guess);

// The decision when a converted encoding did not read the bytes back exactly: the UTF-8 or
// Windows-1252 rule, with the reason the first choice was dropped.
EncodingDecision fallBack(const EncodingDecision& first, const FileFormat& byteRule);

// What a declared label says against the format a page is read or written in ("" when they
// agree or nothing is declared).
QString disagreement(const QByteArray& declared, const FileFormat& format);

} // namespace EncodingRules
