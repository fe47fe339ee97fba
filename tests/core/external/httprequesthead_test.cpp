// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/httprequesthead.h"

#include <gtest/gtest.h>

namespace {

using State = RequestHead::State;

TEST(RequestHead, ReadsWhatThePreviewAnswers)
{
    // Header names match in any letter case, and the two cookie lines are joined with "; ". A
    // second request follows the blank line, as when a client sends several at once, and must not
    // be read as part of this one.
    const RequestHead h = parseRequestHead("GET /preview/abc/a%20b.htm?x=1#f HTTP/1.1\r\nHost: 127.0.0.1:80\r\n"
                                           "cookie: a=1\r\nCookie: b=2\r\nRange: bytes=0-9\r\n\r\nGET / HTTP/1.1");
    ASSERT_EQ(h.state, State::Complete);
    EXPECT_EQ(h.request.method, "GET");
    EXPECT_EQ(h.request.path, "/preview/abc/a%20b.htm");  // as sent, without query or fragment
    EXPECT_EQ(h.request.host, "127.0.0.1:80");
    EXPECT_EQ(h.request.cookie, "a=1; b=2");
    EXPECT_EQ(h.request.range, "bytes=0-9");
    EXPECT_TRUE(h.keepAlive);
    EXPECT_FALSE(h.hasBody);
    // The size counts the head up to and including its blank line, which marks where the following
    // request begins.
    EXPECT_EQ(h.size, qsizetype(QByteArray("GET /preview/abc/a%20b.htm?x=1#f HTTP/1.1\r\nHost: 127.0.0.1:80\r\n"
                                           "cookie: a=1\r\nCookie: b=2\r\nRange: bytes=0-9\r\n\r\n")
                                    .size()));
}

TEST(RequestHead, ConnectionsAndBodies)
{
    struct Case {
        const char* head;
        bool keepAlive;
        bool hasBody;
    };
    // HTTP/1.1 stays open unless the Connection list names close, in any letter case; HTTP/1.0
    // closes unless it asks for keep-alive. A request with a body is not kept alive, whether the
    // body is announced by length or as chunked, but a Content-Length of 0 counts as no body.
    const Case cases[] = {
        {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", false, false},
        {"GET / HTTP/1.1\r\nConnection: Upgrade, Close\r\n\r\n", false, false},
        {"GET / HTTP/1.0\r\n\r\n", false, false},
        {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true, false},
        {"GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", true, false},
        {"POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\n", false, true},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", false, true},
    };
    for (const Case& c : cases) {
        const RequestHead h = parseRequestHead(c.head);
        ASSERT_EQ(h.state, State::Complete) << c.head;
        EXPECT_EQ(h.keepAlive, c.keepAlive) << c.head;
        EXPECT_EQ(h.hasBody, c.hasBody) << c.head;
    }
}

TEST(RequestHead, IncompleteMalformedAndTooLarge)
{
    struct Case {
        QByteArray head;
        State state;
    };
    // A head without its blank line is only Incomplete, since more bytes may come, until it passes
    // MaxSize. A finished head over that limit is TooLarge as well. Repeated Host lines, a blank
    // before the colon, folded lines and a bare line feed are all refused. The last case gives its
    // length, 29 bytes, because the text would otherwise end at the null byte inside it.
    const Case cases[] = {
        {"", State::Incomplete},
        {"GET / HTTP/1.1\r\nHost: x\r\n", State::Incomplete},
        {"GET / HTTP/1.1\r\n" + QByteArray(RequestHead::MaxSize, 'x'), State::TooLarge},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(RequestHead::MaxSize, 'x') + "\r\n\r\n", State::TooLarge},
        {"GET  / HTTP/1.1\r\n\r\n", State::Malformed},
        {"GET / HTTP/2\r\n\r\n", State::Malformed},
        {"GET http://evil/ HTTP/1.1\r\n\r\n", State::Malformed},
        {"GET / HTTP/1.1 x\r\n\r\n", State::Malformed},
        {"G(T / HTTP/1.1\r\n\r\n", State::Malformed},
        {"GET /\x01 HTTP/1.1\r\n\r\n", State::Malformed},
        {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", State::Malformed},
        {"GET / HTTP/1.1\r\nHost : a\r\n\r\n", State::Malformed},
        {"GET / HTTP/1.1\r\n folded\r\n\r\n", State::Malformed},
        {"GET / HTTP/1.1\r\nNoColon\r\n\r\n", State::Malformed},
        {"GET / HTTP/1.1\nHost: a\r\n\r\n", State::Malformed},
        {QByteArray("GET / HTTP/1.1\r\nHost: a\0b\r\n\r\n", 29), State::Malformed},
    };
    // Only the first 60 bytes are printed, as two of the heads are longer than MaxSize.
    for (const Case& c : cases)
        EXPECT_EQ(parseRequestHead(c.head).state, c.state) << c.head.left(60).constData();
}

} // namespace
