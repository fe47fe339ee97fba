// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "previewrules.h"

#include <QByteArray>

// The head of one HTTP/1.x request as the live preview's server reads it off a connection:
// the request line and the header lines up to the blank line. Only what the preview answers
// is kept; anything HTTP does not allow ends the connection after a 400.
struct RequestHead {
    // A head larger than this is refused: no page needs more.
    static constexpr qsizetype MaxSize = 16 * 1024;

    enum class State { Incomplete, Complete, Malformed, TooLarge };
    State state = State::Incomplete;
    PreviewRequest request;
    qsizetype size = 0;      // bytes of the head, the blank line included
    bool keepAlive = false;  // HTTP/1.1 unless "Connection: close"; HTTP/1.0 with "keep-alive"
    // The request announces a body (Content-Length other than 0, Transfer-Encoding): the
    // preview reads none, so the connection closes after the answer.
    bool hasBody = false;
};

// Reads the head at the start of buffer (the bytes received so far).
RequestHead parseRequestHead(const QByteArray& buffer);
