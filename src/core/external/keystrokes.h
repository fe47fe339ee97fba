// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

// One step of a keystroke sequence sent to another program's window.
struct KeyAction {
    enum Kind {
        Down,   // hold a key (a modifier): key is its key name
        Up,     // release it
        Press,  // press and release a key
        Text,   // type the text literally, whatever its characters
    };
    Kind kind = Press;
    QString key;  // X key names: "Alt_L", "Control_L", "Shift_L", "v", "Return", "F5"; or the text
    bool operator==(const KeyAction&) const = default;
};

using KeySequence = QList<KeyAction>;

// Parses the keystroke notation: "%" ALT, "^" CTRL, "+" SHIFT for the next key or for a
// parenthesised group, "~" ENTER, braces for named keys and for the notation's own
// characters ("{Enter}", "{F5}", "{TAB 3}", "{%}", "{{}"); other characters are typed.
// Letters under CTRL or ALT are sent as their key, whatever their case. nullopt when the
// notation is malformed (an open group or brace, an unknown key name, a dangling modifier).
std::optional<KeySequence> parseKeystrokes(const QString& notation);

// The sequence that types text exactly as written.
KeySequence literalKeys(const QString& text);

// "Alt_L+ v r Alt_L- 'text'": a readable form of a sequence.
QString describeKeys(const KeySequence& keys);
