#include "keystrokes.h"

#include <QHash>

namespace {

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
    if (c.isLetter())
        return c.toLower();
    if (c.isDigit())
        return c;
    static const QHash<QChar, QString> punctuation{
        {' ', "space"},       {',', "comma"},      {'.', "period"},    {'/', "slash"},
        {';', "semicolon"},   {'\'', "apostrophe"}, {'[', "bracketleft"}, {']', "bracketright"},
        {'-', "minus"},       {'=', "equal"},      {'\\', "backslash"}, {'`', "grave"},
    };
    return punctuation.value(c);
}

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    std::optional<KeySequence> run()
    {
        KeySequence out;
        if (!sequence(out, false) || m_pos != m_text.size())
            return std::nullopt;
        return out;
    }

private:
    // Keys up to the end, or up to the ")" that closes a group.
    bool sequence(KeySequence& out, bool inGroup)
    {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] == QLatin1Char(')'))
                return inGroup;
            if (!item(out, {}))
                return false;
        }
        return !inGroup;
    }

    // One key or group, with the modifiers held before it.
    bool item(KeySequence& out, QStringList held)
    {
        if (m_pos >= m_text.size())
            return false;  // a modifier with nothing after it
        const QChar c = m_text[m_pos];
        QString modifier;
        if (c == QLatin1Char('%'))
            modifier = QStringLiteral("Alt_L");
        else if (c == QLatin1Char('^'))
            modifier = QStringLiteral("Control_L");
        else if (c == QLatin1Char('+'))
            modifier = QStringLiteral("Shift_L");
        if (!modifier.isEmpty()) {
            ++m_pos;
            held << modifier;
            return item(out, held);
        }
        for (const QString& m : held)
            out << KeyAction{KeyAction::Down, m};
        const bool modified = !held.isEmpty() || m_heldGroups > 0;
        bool ok = true;
        if (c == QLatin1Char('(')) {
            ++m_pos;
            m_heldGroups += held.isEmpty() ? 0 : 1;
            ok = sequence(out, true);
            m_heldGroups -= held.isEmpty() ? 0 : 1;
            if (ok)
                ++m_pos;  // the ")"
        } else if (c == QLatin1Char('{')) {
            ok = braced(out, modified);
        } else if (c == QLatin1Char('~')) {
            ++m_pos;
            out << KeyAction{KeyAction::Press, QStringLiteral("Return")};
        } else {
            ++m_pos;
            ok = character(out, c, modified);
        }
        for (auto it = held.crbegin(); it != held.crend(); ++it)
            out << KeyAction{KeyAction::Up, *it};
        return ok;
    }

    bool character(KeySequence& out, QChar c, bool modified)
    {
        if (!modified) {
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
        qsizetype end = m_text.indexOf(QLatin1Char('}'), m_pos + 1);
        if (end < 0)
            return false;
        QString inner = m_text.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        int count = 1;
        const qsizetype space = inner.lastIndexOf(QLatin1Char(' '));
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
                if (!character(out, inner[0], modified))
                    return false;
            } else
                return false;
        }
        return true;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    int m_heldGroups = 0;  // groups entered while a modifier is held
};

} // namespace

std::optional<KeySequence> parseKeystrokes(const QString& notation) { return Parser(notation).run(); }

KeySequence literalKeys(const QString& text)
{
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
