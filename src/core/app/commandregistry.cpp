// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandregistry.h"

void CommandRegistry::add(const QString& name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

bool CommandRegistry::run(const QString& name) const
{
    auto it = m_handlers.constFind(name);
    if (it == m_handlers.constEnd())
        return false;
    // A copy: the handler may replace itself in the registry while it runs.
    Handler handler = *it;
    handler();
    return true;
}

QStringList CommandRegistry::names() const
{
    QStringList list = m_handlers.keys();
    list.sort();
    return list;
}
