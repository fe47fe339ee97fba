// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

// The handler of every named command: menu entries by objectName (`mnuBold`), menu-title
// Clicks (`mnuEdit`), toolbar controls (`Thebutton(3)`, `Thebutton2(1)`).
class CommandRegistry {
public:
    using Handler = std::function<void()>;

    void add(const QString& name, Handler handler);
    bool has(const QString& name) const { return m_handlers.contains(name); }
    // Every name a handler is registered under, sorted.
    QStringList names() const;
    // Runs the command; false when none is registered under that name.
    bool run(const QString& name) const;

private:
    QHash<QString, Handler> m_handlers;
};
