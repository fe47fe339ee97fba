// SPDX-License-Identifier: GPL-3.0-or-later
#include "abbreviation.h"

#include "tagaids/elementfacts.h"

#include <QSet>
#include <memory>
#include <vector>

namespace {

// ---- the parsed abbreviation -----------------------------------------------------------

struct Attribute {
    // In a Node both strings still hold their "$" runs; in an Out they are already numbered.
    QString name;
    QString value;
};

// One term as written, before repeats are carried out. A Text node has only its text, a Group only
// its children, and an Element may have both text and children. Nodes own their children; parent
// is a plain back pointer that "^" climbs.
struct Node {
    enum Kind { Element, Text, Group };
    Kind kind = Element;
    QString name;
    QString id;
    QStringList classes;
    std::vector<Attribute> attributes;
    QString text;
    int repeat = 1;
    // Tells "li$*1", which is numbered 1, from "li$", which takes the number of the repeat around
    // it.
    bool repeated = false;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

// Each open parenthesis adds a level of recursion between sequence and term; the 65th one nested
// is refused.
constexpr int MaxGroupDepth = 64;
// Holds for one suffix. Nested repeats multiply, and it is the Expander's element limit that
// bounds their product.
constexpr int MaxRepeat = 10000;

// "$" counts as part of a name, so "item$$" is read as one word and numbered later.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'$' || c == u'@';
}

// Recursive descent over one shared position. A syntax error travels up as false or null and the
// whole tree is dropped. The string is held by reference and must outlive the parser.
class Parser {
public:
    explicit Parser(const QString& s) : m_s(s) {}

    std::unique_ptr<Node> parse()
    {
        auto root = std::make_unique<Node>();
        root->kind = Node::Group;
        // A sequence also stops at ")", which is right inside a group only; the position check
        // refuses a stray one, as in "a)b".
        if (!sequence(root.get(), 0) || m_pos != m_s.size())
            return nullptr;
        return root;
    }

private:
    // Past the end this is a null character, which matches no operator, so callers can compare it
    // without asking atEnd first.
    QChar peek() const { return m_pos < m_s.size() ? m_s[m_pos] : QChar(); }
    bool atEnd() const { return m_pos >= m_s.size(); }

    // Reads terms up to ")" or the end and hangs each under the current context. In "a>b+c^d", ">"
    // makes a the context for b, "+" keeps it for c, and "^" climbs back so that d stands beside
    // a.
    bool sequence(Node* container, int depth)
    {
        Node* context = container;
        for (;;) {
            std::unique_ptr<Node> node = term(depth);
            if (!node)
                return false;
            // Taken before the move below empties node; the object itself stays at its address.
            Node* last = node.get();
            node->parent = context;
            context->children.push_back(std::move(node));
            if (atEnd() || peek() == u')')
                return true;
            const QChar op = peek();
            if (op == u'>') {
                ++m_pos;
                if (last->kind == Node::Text)
                    return false;
                context = last;
            } else if (op == u'+') {
                ++m_pos;
            } else if (op == u'^') {
                while (peek() == u'^') {
                    ++m_pos;
                    // Surplus "^" stay at the container, so a climb cannot leave the parentheses,
                    // nor reach the null parent of the root.
                    if (context != container)
                        context = context->parent;
                }
            } else {
                return false;
            }
        }
    }

    std::unique_ptr<Node> term(int depth)
    {
        if (peek() == u'(') {
            if (depth >= MaxGroupDepth)
                return nullptr;
            ++m_pos;
            auto group = std::make_unique<Node>();
            group->kind = Node::Group;
            // The sequence also succeeds at the end of the input, so a missing ")" has to be
            // caught here.
            if (!sequence(group.get(), depth + 1) || peek() != u')')
                return nullptr;
            ++m_pos;
            return repeatSuffix(std::move(group));
        }
        return element();
    }

    // After an optional name, the parts may come in any order. Classes add up, a later id replaces
    // an earlier one, and a second text is refused. With markup but no name, as in ".box", the
    // name stays empty for the Expander to fill.
    std::unique_ptr<Node> element()
    {
        auto node = std::make_unique<Node>();
        bool hasText = false;
        bool hasMarkup = false;
        const int nameStart = m_pos;
        while (!atEnd() && isNameChar(peek()))
            ++m_pos;
        node->name = m_s.mid(nameStart, m_pos - nameStart);
        hasMarkup = !node->name.isEmpty();
        for (;;) {
            const QChar c = peek();
            if (c == u'#' || c == u'.') {
                ++m_pos;
                const QString word = nameRun();
                if (word.isEmpty())
                    return nullptr;
                if (c == u'#')
                    node->id = word;
                else
                    node->classes << word;
                hasMarkup = true;
            } else if (c == u'[') {
                ++m_pos;
                if (!attributes(*node))
                    return nullptr;
                hasMarkup = true;
            } else if (c == u'{') {
                ++m_pos;
                if (hasText || !braceText(node->text))
                    return nullptr;
                hasText = true;
            } else {
                break;
            }
        }
        // Nothing was read, as between the operators of "a++b" or after a trailing ">".
        if (!hasMarkup && !hasText)
            return nullptr;
        if (!hasMarkup)
            node->kind = Node::Text;
        return repeatSuffix(std::move(node));
    }

    std::unique_ptr<Node> repeatSuffix(std::unique_ptr<Node> node)
    {
        if (peek() != u'*')
            return node;
        ++m_pos;
        const int start = m_pos;
        // Six digits always fit an int. A seventh stays unread, and sequence then refuses it as an
        // unknown operator.
        while (!atEnd() && peek().isDigit() && m_pos - start < 6)
            ++m_pos;
        bool ok = false;
        const int count = m_s.mid(start, m_pos - start).toInt(&ok);
        if (!ok || count < 1 || count > MaxRepeat)
            return nullptr;
        node->repeat = count;
        node->repeated = true;
        return node;
    }

    QString nameRun()
    {
        const int start = m_pos;
        while (!atEnd() && isNameChar(peek()))
            ++m_pos;
        return m_s.mid(start, m_pos - start);
    }

    // Starts behind "[" and consumes the "]". In "[href=x disabled]" the second attribute gets an
    // empty value.
    bool attributes(Node& node)
    {
        for (;;) {
            while (peek() == u' ')
                ++m_pos;
            if (atEnd())
                return false;
            if (peek() == u']') {
                ++m_pos;
                return true;
            }
            const int start = m_pos;
            while (!atEnd() && peek() != u' ' && peek() != u'=' && peek() != u']' && peek() != u'"'
                   && peek() != u'\'')
                ++m_pos;
            Attribute a{m_s.mid(start, m_pos - start), QString()};
            // Also reached by a quote or "=" where a name should start; without this the loop
            // would not move on.
            if (a.name.isEmpty())
                return false;
            if (peek() == u'=') {
                ++m_pos;
                const QChar quote = peek();
                if (quote == u'"' || quote == u'\'') {
                    // A quoted value runs to the next quote of its kind, with no escapes, so it
                    // may hold spaces and "]"; an unquoted one ends at either.
                    const int close = m_s.indexOf(quote, m_pos + 1);
                    if (close < 0)
                        return false;
                    a.value = m_s.mid(m_pos + 1, close - m_pos - 1);
                    m_pos = close + 1;
                } else {
                    const int vstart = m_pos;
                    while (!atEnd() && peek() != u' ' && peek() != u']')
                        ++m_pos;
                    a.value = m_s.mid(vstart, m_pos - vstart);
                }
            }
            node.attributes.push_back(a);
        }
    }

    // Text up to the matching "}"; "\}" and "\{" stand for the brace itself.
    bool braceText(QString& out)
    {
        // The opening brace is already consumed and counts as 1. In "{a{b}c}" the inner pair goes
        // to 2 and back to 1, so the text is "a{b}c".
        int depth = 1;
        while (!atEnd()) {
            const QChar c = m_s[m_pos++];
            // The backslash is already passed, so peek sees the character after it. Before
            // anything but a brace, the backslash stays in the text.
            if (c == u'\\' && (peek() == u'}' || peek() == u'{')) {
                out += m_s[m_pos++];
                continue;
            }
            if (c == u'{')
                ++depth;
            else if (c == u'}' && --depth == 0)
                return true;
            out += c;
        }
        return false;
    }

    const QString& m_s;
    int m_pos = 0;
};

// ---- the elements it makes ----------------------------------------------------------------

struct Out {
    // A text item uses only text. An element leaves text empty and keeps its own text as its first
    // child.
    bool isText = false;
    QString name;
    std::vector<Attribute> attributes;
    QString text;
    std::vector<Out> children;
};

bool isVoidElement(const QString& name)
{
    const ElementFacts* facts = Elements::find(name.toLatin1());
    // An unknown name counts as not void and so gets an end tag.
    return facts && facts->isVoid;
}

// Holds lower-case names only; callers lower theirs before the lookup. The set serves both the
// choice of implicit names and the layout.
const QSet<QString>& inlineElements()
{
    static const QSet<QString> names{"a", "abbr", "acronym", "b", "basefont", "bdi", "bdo", "big",
                                     "br", "button", "cite", "code", "data", "dfn", "em", "font",
                                     "i", "img", "input", "kbd", "label", "mark", "q", "s", "samp",
                                     "select", "small", "span", "strike", "strong", "sub", "sup",
                                     "textarea", "time", "tt", "u", "var", "wbr"};
    return names;
}

// Needs a letter and no lower-case one: "H1" passes, while "1" and the empty name do not, so names
// made at the top level come out in lower case.
bool isUpperCaseName(const QString& name)
{
    bool letter = false;
    for (QChar c : name) {
        if (c.isLower())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

QString inCaseOf(const QString& model, const char* lower)
{
    const QString s = QString::fromLatin1(lower);
    return isUpperCaseName(model) ? s.toUpper() : s;
}

// The element an abbreviation without a name stands for inside parent.
QString implicitName(const QString& parent)
{
    const QString p = parent.toLower();
    // Stays for a parent not listed below, including the empty one of the top level.
    const char* name = "div";
    if (p == u"ul" || p == u"ol" || p == u"menu" || p == u"dir")
        name = "li";
    else if (p == u"table" || p == u"tbody" || p == u"thead" || p == u"tfoot")
        name = "tr";
    else if (p == u"tr")
        name = "td";
    else if (p == u"select" || p == u"optgroup" || p == u"datalist")
        name = "option";
    else if (p == u"map")
        name = "area";
    else if (p == u"p" || inlineElements().contains(p))
        name = "span";
    return inCaseOf(parent, name);
}

// Attributes an element is useless without, left empty for the author to fill.
std::vector<Attribute> defaultAttributes(const QString& name)
{
    const QString n = name.toLower();
    std::vector<Attribute> out;
    auto add = [&](const char* attribute, const char* value = "") {
        // The attribute follows the case of its element: IMG gets SRC and ALT.
        out.push_back({inCaseOf(name, attribute), QString::fromLatin1(value)});
    };
    if (n == u"a")
        add("href");
    else if (n == u"img")
        add("src"), add("alt");
    else if (n == u"form")
        add("action");
    else if (n == u"link")
        add("rel", "stylesheet"), add("href");
    else if (n == u"area")
        add("href"), add("alt");
    else if (n == u"frame" || n == u"iframe" || n == u"script" || n == u"embed")
        add("src");
    return out;
}

// "$" runs numbered: "item$$" with 3 gives "item03".
QString numbered(const QString& s, int number)
{
    // Number 0 means no repeat around it; "$" then stays as written.
    if (number <= 0 || !s.contains(u'$'))
        return s;
    QString out;
    for (int i = 0; i < s.size();) {
        if (s[i] != u'$') {
            out += s[i++];
            continue;
        }
        int run = 0;
        while (i < s.size() && s[i] == u'$')
            ++run, ++i;
        // The run sets a minimum width only: "$$" with 123 gives "123".
        out += QString::number(number).rightJustified(run, u'0');
    }
    return out;
}

// Turns the parsed tree into the final items, carrying out repeats, numbers and implicit names.
// All recursive calls draw on one budget, m_left. After a failure the target list may be partly
// filled and is to be thrown away.
class Expander {
public:
    explicit Expander(int maxElements) : m_left(maxElements) {}

    bool expand(const Node& node, const QString& parentName, int number, std::vector<Out>& into)
    {
        for (int i = 0; i < node.repeat; ++i) {
            // A node's own repeat replaces the number handed down, otherwise that one holds:
            // "(h$+p)*2" gives h1, p, h2, p.
            const int n = node.repeated ? i + 1 : number;
            if (node.kind == Node::Group) {
                // A group leaves no item of its own: its children go into the surrounding list and
                // take their implicit names from the surrounding parent.
                for (const auto& child : node.children)
                    if (!expand(*child, parentName, n, into))
                        return false;
                continue;
            }
            // Counted before the item is built, so a huge repeat stops at the limit. Text nodes
            // count too, but not the text written on an element.
            if (--m_left < 0)
                return false;
            Out out;
            if (node.kind == Node::Text) {
                out.isText = true;
                out.text = numbered(node.text, n);
                into.push_back(std::move(out));
                continue;
            }
            // The parent's name arrives already numbered, so "ul>.x" finds "ul" and makes an li.
            out.name = numbered(node.name.isEmpty() ? implicitName(parentName) : node.name, n);
            if (!node.id.isEmpty())
                out.attributes.push_back({inCaseOf(out.name, "id"), numbered(node.id, n)});
            if (!node.classes.isEmpty())
                out.attributes.push_back({inCaseOf(out.name, "class"), numbered(node.classes.join(u' '), n)});
            for (const Attribute& a : node.attributes)
                out.attributes.push_back({numbered(a.name, n), numbered(a.value, n)});
            // Defaults come after the written attributes and only where missing, compared without
            // case: "a[HREF=x]" gets no second href.
            for (const Attribute& d : defaultAttributes(out.name)) {
                bool present = false;
                for (const Attribute& a : out.attributes)
                    present = present || a.name.compare(d.name, Qt::CaseInsensitive) == 0;
                if (!present)
                    out.attributes.push_back(d);
            }
            // An element's text precedes its children, even if they were written with ">" after
            // it.
            if (!node.text.isEmpty()) {
                Out text;
                text.isText = true;
                text.text = numbered(node.text, n);
                out.children.push_back(std::move(text));
            }
            for (const auto& child : node.children)
                if (!expand(*child, out.name, n, out.children))
                    return false;
            into.push_back(std::move(out));
        }
        return true;
    }

private:
    int m_left;
};

// ---- layout -------------------------------------------------------------------------------

bool isInline(const Out& o)
{
    if (o.isText)
        return true;
    if (!inlineElements().contains(o.name.toLower()))
        return false;
    // A block anywhere below makes the whole element a block for the layout: a span holding a div
    // is not inline.
    for (const Out& c : o.children)
        if (!isInline(c))
            return false;
    return true;
}

bool allInline(const std::vector<Out>& list)
{
    for (const Out& o : list)
        if (!isInline(o))
            return false;
    return true;
}

// Writes items as markup, with list and node calling each other down the tree. The caret is noted
// on the way, as an index into m_text. The layout is held by reference and must outlive the
// writer.
class Writer {
public:
    explicit Writer(const AbbreviationLayout& layout) : m_layout(layout) {}

    void list(const std::vector<Out>& items, int level)
    {
        // Decided for the list as a whole: one block among the items puts each of them on its own
        // line.
        const bool oneLine = allInline(items);
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0 && !oneLine)
                newline(level);
            node(items[i], level);
        }
    }

    // If no empty spot was met, the caret goes to the end of the text.
    AbbreviationExpansion result() const { return {m_text, m_caret < 0 ? int(m_text.size()) : m_caret}; }

private:
    void newline(int level)
    {
        m_text += m_layout.lineEnd + m_layout.indent;
        for (int i = 0; i < level; ++i)
            m_text += m_layout.indentUnit;
    }

    void place()
    {
        // The first empty spot wins. For "a" that is index 9, inside the empty href, and not the
        // later spot between the tags.
        if (m_caret < 0)
            m_caret = int(m_text.size());
    }

    void node(const Out& o, int level)
    {
        if (o.isText) {
            m_text += o.text;
            return;
        }
        m_text += u'<' + o.name;
        for (const Attribute& a : o.attributes) {
            m_text += u' ' + a.name + QStringLiteral("=\"");
            // The opening quote is written and the closing one is not, so the caret lands between
            // them.
            if (a.value.isEmpty())
                place();
            m_text += QString(a.value).replace(u'"', QStringLiteral("&quot;")) + u'"';
        }
        m_text += u'>';
        // No end tag and no content follow, so children given to a void element, as in "br>b", are
        // not written.
        if (isVoidElement(o.name))
            return;
        // Empty content takes the caret, inline content stays on the line, and anything else goes
        // one level deeper with the end tag back at this level.
        if (o.children.empty()) {
            place();
        } else if (allInline(o.children)) {
            list(o.children, level + 1);
        } else {
            newline(level + 1);
            list(o.children, level + 1);
            newline(level);
        }
        m_text += QStringLiteral("</") + o.name + u'>';
    }

    const AbbreviationLayout& m_layout;
    QString m_text;
    int m_caret = -1;
};

// A space is not among them, so outside braces and brackets it ends the walk back in
// abbreviationStart.
bool isAbbreviationChar(QChar c)
{
    return isNameChar(c) || QStringLiteral("#.>+^*()!").contains(c);
}

} // namespace

// Parses, expands and writes in turn. The result is empty for an empty abbreviation, a syntax
// error, or more than maxElements items.
std::optional<AbbreviationExpansion> expandAbbreviation(const QString& abbreviation,
                                                        const AbbreviationLayout& layout, int maxElements)
{
    if (abbreviation.isEmpty())
        return std::nullopt;
    Parser parser(abbreviation);
    std::unique_ptr<Node> root = parser.parse();
    if (!root)
        return std::nullopt;
    std::vector<Out> out;
    Expander expander(maxElements);
    // The top level has no parent name and no number.
    if (!expander.expand(*root, QString(), 0, out))
        return std::nullopt;
    Writer writer(layout);
    writer.list(out, 0);
    return writer.result();
}

// Walks back from end to where the abbreviation begins; a result equal to end means there is none.
// For "see ul>li" with end 9 it stops at the space and returns 4.
int abbreviationStart(const QString& line, int end)
{
    end = qBound(0, end, int(line.size()));
    // A tag written before it on the line (`<p>ul>li`) ends where the abbreviation may start.
    int floor = 0;
    // With end 0 the index is -1, which QString takes as the last character; whatever it finds,
    // the result is still 0.
    const int tagOpen = line.lastIndexOf(u'<', end - 1);
    if (tagOpen >= 0) {
        const int tagClose = line.indexOf(u'>', tagOpen);
        if (tagClose < 0 || tagClose >= end)
            return end; // inside a tag that is still open
        floor = tagClose + 1;
    }
    int braces = 0;   // {} being walked back through
    int brackets = 0; // []
    int start = end;
    while (start > floor) {
        const QChar c = line[start - 1];
        // Going backwards, a closing brace opens a stretch. Inside it any character is accepted,
        // so text may hold spaces, and brackets there are not counted.
        if (c == u'}') {
            ++braces;
        } else if (c == u'{') {
            // This brace was not closed before end, so the abbreviation can only start after it.
            if (braces == 0)
                break;
            --braces;
        } else if (braces == 0 && c == u']') {
            ++brackets;
        } else if (braces == 0 && c == u'[') {
            if (brackets == 0)
                break;
            --brackets;
        } else if (braces == 0 && brackets == 0 && !isAbbreviationChar(c)) {
            break;
        }
        --start;
    }
    // The walk reached the floor inside a pair whose opening half is missing.
    if (braces != 0 || brackets != 0)
        return end;
    // The parser refuses a leading operator, so one left over from the text before is skipped.
    while (start < end && (line[start] == u'>' || line[start] == u'+' || line[start] == u'^'))
        ++start;
    return start;
}
