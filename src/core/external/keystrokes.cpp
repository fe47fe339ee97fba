// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystrokes.h"

#include <QHash>

namespace {

// Turns keystroke notation into a flat list of key actions in one left-to-right pass, and formats
// such lists for reading. Parser::run collects modifiers until a key or group follows, emits their
// Down steps, lets character() or braced() add the key, then emits the Up steps. The read position
// and the stack of open groups are shared by these methods, so a Parser serves one run. Malformed
// input yields nullopt and drops the steps gathered so far.
const QHash<QString, QString>& namedKeys()
{
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> k{
            {"ENTER", "Return"},       {"TAB", "Tab"},          {"ESC", "Escape"},
            {"ESCAPE", "Escape"},      {"BACKSPACE", "BackSpace"}, {"BS", "BackSpace"},
            {"BKSP", "BackSpace"},     {"DEL", "Delete"},       {"DELETE", "Delete"},
            {"INS", "Insert"},         {"INSERT", "Insert"},    {"HOME", "Home"},
            {"END", "End"},            {"PGUP", "Prior"},       {"PGDN", "Next"},
            {"UP", "Up"},              {"DOWN", "Down"},        {"LEFT", "Left"},
            {"RIGHT", "Right"},        {"BREAK", "Break"},      {"CAPSLOCK", "Caps_Lock"},
            {"NUMLOCK", "Num_Lock"},   {"SCROLLLOCK", "Scroll_Lock"}, {"HELP", "Help"},
            {"PRTSC", "Print"},        {"CLEAR", "Clear"},
        };
        for (int i = 1; i <= 16; ++i)
            k.insert(QStringLiteral("F%1").arg(i), QStringLiteral("F%1").arg(i));
        return k;
    }();
    return keys;
}

// The key that types c when a modifier is held.
QString keyOfCharacter(QChar c)
{
    // Lower case names the key without Shift, so "%V" and "%v" both give Alt_L with v.
    if (c.isLetter())
        return c.toLower();
    if (c.isDigit())
        return c;
    static const QHash<QChar, QString> punctuation{
        {' ', "space"},       {',', "comma"},      {'.', "period"},    {'/', "slash"},
        {';', "semicolon"},   {'\'', "apostrophe"}, {'[', "bracketleft"}, {']', "bracketright"},
        {'-', "minus"},       {'=', "equal"},      {'\\', "backslash"}, {'`', "grave"},
    };
    // A character missing from the table gives an empty string, which character() takes as
    // failure: "^!" is malformed, while a plain "!" is typed.
    return punctuation.value(c);
}

// Keeps a reference to the notation, so the string must outlive the parser.
class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    // One loop with a stack of open groups, so nesting depth costs memory, not stack.
    std::optional<KeySequence> run()
    {
        KeySequence out;
        QStringList held;  // modifiers read for the next key or group
        // Traced for "%(vr)": "%" is held, "(" emits Down Alt_L and stacks it, v and r become
        // Press steps, and ")" emits Up Alt_L.
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            const QString modifier = modifierOf(c);
            if (!modifier.isEmpty()) {
                ++m_pos;
                held << modifier;
                continue;
            }
            if (c == QLatin1Char(')')) {
                // A modifier cannot apply to ")", and ")" must close an open group.
                if (!held.isEmpty() || m_groups.isEmpty())
                    return std::nullopt;
                ++m_pos;
                // Groups without modifiers are stacked too, so that each ")" finds its own "(";
                // just those with modifiers were counted in m_heldGroups.
                const QStringList groupHeld = m_groups.takeLast();
                if (!groupHeld.isEmpty())
                    --m_heldGroups;
                release(out, groupHeld);
                continue;
            }
            for (const QString& m : held)
                out << KeyAction{KeyAction::Down, m};
            if (c == QLatin1Char('(')) {
                ++m_pos;
                if (!held.isEmpty())
                    ++m_heldGroups;
                m_groups << held;
                // The modifiers now belong to the group. Left in held, they would be pressed again
                // for the first key inside it.
                held.clear();
                continue;
            }
            // The count covers outer groups as well: in "%(a(b))" the inner group holds nothing,
            // yet b must be sent as a key because Alt is still down.
            const bool modified = !held.isEmpty() || m_heldGroups > 0;
            bool ok = true;
            if (c == QLatin1Char('{')) {
                ok = braced(out, modified);
            } else if (c == QLatin1Char('~')) {
                ++m_pos;
                out << KeyAction{KeyAction::Press, QStringLiteral("Return")};
            } else {
                ++m_pos;
                ok = character(out, c, modified);
            }
            if (!ok)
                return std::nullopt;
            // Released right after one key, so in "^ab" Control applies to a and b is typed as
            // text.
            release(out, held);
            held.clear();
        }
        // A dangling modifier or an open group.
        if (!held.isEmpty() || !m_groups.isEmpty())
            return std::nullopt;
        return out;
    }

private:
    static QString modifierOf(QChar c)
    {
        if (c == QLatin1Char('%'))
            return QStringLiteral("Alt_L");
        if (c == QLatin1Char('^'))
            return QStringLiteral("Control_L");
        if (c == QLatin1Char('+'))
            return QStringLiteral("Shift_L");
        return {};
    }

    static void release(KeySequence& out, const QStringList& held)
    {
        // Last pressed, first released: "^+a" gives Down Control_L, Down Shift_L, Press a, Up
        // Shift_L, Up Control_L.
        for (auto it = held.crbegin(); it != held.crend(); ++it)
            out << KeyAction{KeyAction::Up, *it};
    }

    bool character(KeySequence& out, QChar c, bool modified)
    {
        if (!modified) {
            // Neighbouring plain characters share one Text step, so "ab~c" becomes Text "ab",
            // Press Return, Text "c".
            if (!out.isEmpty() && out.last().kind == KeyAction::Text)
                out.last().key += c;
            else
                out << KeyAction{KeyAction::Text, QString(c)};
            return true;
        }
        const QString key = keyOfCharacter(c);
        if (key.isEmpty())
            return false;
        out << KeyAction{KeyAction::Press, key};
        return true;
    }

    // "{name}" or "{name count}"; "{}}" and "{{}" name the braces themselves.
    bool braced(KeySequence& out, bool modified)
    {
        ++m_pos;
        // The search skips the first character after the brace, so in "{}}" the first "}" is the
        // name and the second closes it. "{}" finds no closing brace and fails.
        qsizetype end = m_text.indexOf(QLatin1Char('}'), m_pos + 1);
        if (end < 0)
            return false;
        QString inner = m_text.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        int count = 1;
        const qsizetype space = inner.lastIndexOf(QLatin1Char(' '));
        // A space in first place is the name itself, so "{ }" types a space. In "{TAB 3}" the text
        // behind the last space must be a number from 0 to 255.
        if (space > 0) {
            bool ok = false;
            count = inner.mid(space + 1).toInt(&ok);
            if (!ok || count < 0 || count > 255)
                return false;
            inner = inner.left(space);
        }
        if (inner.isEmpty())
            return false;
        const QString named = namedKeys().value(inner.toUpper());
        for (int i = 0; i < count; ++i) {
            if (!named.isEmpty())
                out << KeyAction{KeyAction::Press, named};
            else if (inner.size() == 1) {
                // Goes to character() directly, past modifierOf, which is how "{%}" types a
                // percent sign instead of holding Alt.
                if (!character(out, inner[0], modified))
                    return false;
            } else
                return false;
        }
        return true;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    QList<QStringList> m_groups;  // the open groups, each with the modifiers held for it
    int m_heldGroups = 0;         // open groups entered while a modifier is held
};

} // namespace

std::optional<KeySequence> parseKeystrokes(const QString& notation) { return Parser(notation).run(); }

KeySequence literalKeys(const QString& text)
{
    // An empty text gives no step at all, rather than a Text step with nothing to type.
    if (text.isEmpty())
        return {};
    return {KeyAction{KeyAction::Text, text}};
}

QString describeKeys(const KeySequence& keys)
{
    QStringList parts;
    for (const KeyAction& k : keys) {
        switch (k.kind) {
        case KeyAction::Down: parts << k.key + QLatin1Char('+'); break;
        case KeyAction::Up: parts << k.key + QLatin1Char('-'); break;
        case KeyAction::Press: parts << k.key; break;
        case KeyAction::Text: parts << QLatin1Char('\'') + k.key + QLatin1Char('\''); break;
        }
    }
    return parts.join(QLatin1Char(' '));
}
