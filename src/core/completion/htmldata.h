// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the editor knows of HTML's names for completion: elements with their attributes,
// attribute values, colour names and character references, each with a line of
// description. Read once from htmldata.txt, which is built into the program.
class HtmlData {
public:
    struct Element {
        QString name; // lower case
        bool block = false;
        bool isVoid = false;
        bool optionalEnd = false;
        bool rawText = false;
        bool inHtml4 = true;
        bool inCurrentHtml = true;
        QStringList attributes; // its own, besides the global ones
        QString description;
    };
    enum class ValueKind { Text, Url, Color, Enumerated };
    struct Attribute {
        QString name;
        QStringList elements; // the elements this entry is for; empty: any
        ValueKind kind = ValueKind::Text;
        QStringList values;
        QString description;
        bool obsolete = false;
    };
    struct Colour {
        QString name;
        QString hex;
    };
    struct Entity {
        QString name;
        char32_t codePoint = 0;
    };

    static const HtmlData& instance();
    // The data a text in htmldata.txt's form gives, or nothing with the first bad line in error.
    static std::optional<HtmlData> parse(const QString& text, QString* error = nullptr);

    const std::vector<Element>& elements() const { return m_elements; }
    const Element* element(const QString& name) const; // any case
    // The element's own attributes, then the global ones and the events (any element for an
    // unknown name).
    QStringList attributesOf(const QString& element) const;
    // The entry of attribute on element: the element's own entry first, then the general one.
    const Attribute* attribute(const QString& element, const QString& attribute) const;
    const std::vector<Attribute>& attributeEntries() const { return m_attributes; }
    const QStringList& globalAttributes() const { return m_global; }
    const std::vector<Colour>& colours() const { return m_colours; }
    const std::vector<Entity>& entities() const { return m_entities; }

private:
    std::vector<Element> m_elements;
    QHash<QString, int> m_elementIndex;
    std::vector<Attribute> m_attributes;
    QHash<QString, QList<int>> m_attributeIndex; // name -> entries, element-specific first
    QStringList m_global;
    std::vector<Colour> m_colours;
    std::vector<Entity> m_entities;
};
