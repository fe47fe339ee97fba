// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>
#include <functional>

// A document's text and selection, as every command sees it.
//
// Offsets count UTF-16 code units of the text (CR LF is two); a position is never left
// inside a surrogate pair: a start is moved back and an end forward to whole characters.
// Assigning SelText replaces the selection (or inserts at the caret) and leaves the caret
// behind the insertion with nothing selected. Assigning SelStart clamps to 0..length and
// empties the selection; assigning SelLength selects from SelStart, clamped to the end.
// Assigning Text replaces everything, puts the caret at 0 and forgets the undo step.
// Undo keeps one level: a second undo reverts the first.
class EditBuffer {
public:
    virtual ~EditBuffer() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    // The text as UTF-8 in pieces, for reading and writing files without a copy of all of it.
    using Utf8Sink = std::function<void(const char* data, qsizetype size)>;
    using Utf8Source = std::function<void(const Utf8Sink& sink)>;
    // Assigns Text from the UTF-8 that `source` hands to its sink, totalBytes in all (a
    // size to reserve). The default gathers it for setText.
    virtual void setTextUtf8(qsizetype totalBytes, const Utf8Source& source);
    // Hands the text to sink as UTF-8, in pieces that may end inside a character. The
    // default converts text() in one.
    virtual void readTextUtf8(const Utf8Sink& sink) const;
    virtual int length() const = 0;
    // Characters [start, start + count) clamped to the text; cheaper than text().mid().
    virtual QString textRange(int start, int count) const = 0;
    // The offset of the first occurrence of needle that begins at or after from (a start
    // inside a surrogate pair counts from the character behind it), or -1; an empty needle
    // is never found. Reads the text in pieces, never the whole of it at once.
    virtual int indexOf(const QString& needle, int from, Qt::CaseSensitivity cs) const;

    virtual int selStart() const = 0;
    virtual void setSelStart(int start) = 0;
    virtual int selLength() const = 0;
    virtual void setSelLength(int length) = 0;
    virtual QString selText() const = 0;
    virtual void setSelText(const QString& text) = 0;

    // Puts before in front of the selection and after behind it, as assigning SelText the
    // three together does; a buffer that can leaves the selected text where it is.
    virtual void wrapSelection(const QString& before, const QString& after);

    // Replaces every occurrence of find, left to right and not overlapping, by with, as one
    // undo step, and leaves the caret behind the last replacement (nothing selected).
    // Returns how many were replaced; with none, nothing changes. The default replaces the
    // stretch from the first occurrence to the end of the last through SelText.
    virtual int replaceAll(const QString& find, const QString& with, Qt::CaseSensitivity cs);

    virtual bool canUndo() const = 0;
    virtual void undo() = 0;

    // A full undo history (a preference, off by default): undo steps back through every
    // change and redo forward again, while the text is not assigned anew. Off, the single
    // level above holds and there is nothing to redo.
    virtual void setFullUndoHistory(bool on) { (void)on; }
    virtual bool canRedo() const { return false; }
    virtual void redo() {}

    // Whether the text differs from what it held at the last save point (read, saved, New).
    virtual bool isModifiedSinceSavePoint() const = 0;
    virtual void setSavePoint() = 0;

    // indexOf through textRange, in pieces of chunkSize characters that overlap by the
    // needle's length: the default for buffers without a faster way.
    static int chunkedIndexOf(const EditBuffer& buffer, const QString& needle, int from, Qt::CaseSensitivity cs,
                              int chunkSize = 1 << 20);
};

namespace TextOffsets {
// The nearest whole-character boundary at or before / at or after pos, clamped to the text.
int boundaryBefore(const QString& text, int pos);
int boundaryAfter(const QString& text, int pos);
}
