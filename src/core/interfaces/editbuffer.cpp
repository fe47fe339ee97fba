// SPDX-License-Identifier: GPL-3.0-or-later
#include "editbuffer.h"

#include "search/replacedialog.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>

// Provides default editing, UTF-8 and search operations built on the primitives a concrete buffer
// supplies. Incoming UTF-8 is gathered completely before decoding, so a piece may end inside a
// character. Edits go through a single selection assignment, and searching reads overlapping
// windows instead of the whole text.
void EditBuffer::setTextUtf8(qsizetype totalBytes, const Utf8Source& source)
{
    QByteArray utf8;
    utf8.reserve(totalBytes);
    source([&utf8](const char* data, qsizetype size) { utf8.append(data, size); });
    // With this flag a leading byte order mark stays in the text as a character instead of being
    // dropped.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    setText(decoder.decode(utf8));
}

void EditBuffer::readTextUtf8(const Utf8Sink& sink) const
{
    const QByteArray utf8 = text().toUtf8();
    sink(utf8.constData(), utf8.size());
}

void EditBuffer::wrapSelection(const QString& before, const QString& after)
{
    setSelText(before + selText() + after);
}

int EditBuffer::replaceAll(const QString& find, const QString& with, Qt::CaseSensitivity cs)
{
    const ReplaceAllResult r = replaceEvery(text(), find, with, cs);
    if (r.count == 0)
        return 0;
    // The start must be set first, because setting it empties the selection. Replacing "a" by "b"
    // in "xaya" selects 1 to 4 and assigns "byb" once, which makes one undo step.
    setSelStart(r.first);
    setSelLength(r.end - r.first);
    setSelText(r.replaced);
    return r.count;
}

int EditBuffer::indexOf(const QString& needle, int from, Qt::CaseSensitivity cs) const
{
    return chunkedIndexOf(*this, needle, from, cs);
}

int EditBuffer::chunkedIndexOf(const EditBuffer& text, const QString& needle, int from, Qt::CaseSensitivity cs,
                               int chunkSize)
{
    const int m = int(needle.size());
    if (m == 0)
        return -1;
    const int length = text.length();
    const int step = std::max(chunkSize, 1);
    int pos = std::max(from, 0);
    // A start inside a surrogate pair moves on to the character behind it.
    if (pos > 0 && pos < length) {
        const QString around = text.textRange(pos - 1, 2);
        if (around.size() == 2 && around.at(0).isHighSurrogate() && around.at(1).isLowSurrogate())
            ++pos;
    }
    while (pos <= length - m) {
        // The window holds every occurrence that begins in [pos, pos + step).
        const int wanted = step + m - 1;
        const QString piece = text.textRange(pos, wanted);
        const qsizetype at = piece.indexOf(needle, 0, cs);
        if (at >= 0)
            return pos + int(at);
        // A short piece means the end of the text was reached, so no later start can match.
        if (piece.size() < wanted)
            return -1;
        int next = step;
        // Never start a piece inside a surrogate pair.
        if (next < piece.size() && piece.at(next).isLowSurrogate() && piece.at(next - 1).isHighSurrogate())
            next = next > 1 ? next - 1 : next + 1;
        pos += next;
    }
    return -1;
}
