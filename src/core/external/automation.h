// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

// An object driven by late-bound calls: a method name and its arguments.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    // False when the object has no such method or the call failed.
    virtual bool call(const QString& method, const QVariantList& arguments = {}) = 0;
};

// Makes automation objects by programmatic identifier ("Word.Basic"), without regard to case.
class AutomationRegistry {
public:
    using Factory = std::function<std::unique_ptr<AutomationObject>()>;
    void add(const QString& progId, Factory factory) { m_factories.insert(progId.toLower(), std::move(factory)); }
    // Null when nothing is registered under the identifier.
    std::unique_ptr<AutomationObject> create(const QString& progId) const
    {
        const auto it = m_factories.constFind(progId.toLower());
        return it == m_factories.constEnd() ? nullptr : (*it)();
    }

private:
    QHash<QString, Factory> m_factories;
};
