// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <functional>

class FormModel;
class QWidget;
class MainWindow;

// Makes the view of a form model, found by the form's name (`Inputform1`, `Tableform`).
// Each subsystem adds its views in its own register function (see allviews.cpp).
class FormViewRegistry {
public:
    // parent: the main window; a view that must be a window of its own sets Qt::Window.
    using Factory = std::function<QWidget*(FormModel& model, MainWindow& main)>;

    void add(const QString& formName, Factory factory) { m_factories.insert(formName, std::move(factory)); }
    bool has(const QString& formName) const { return m_factories.contains(formName); }
    QWidget* make(FormModel& model, MainWindow& main) const;

private:
    QHash<QString, Factory> m_factories;
};

void registerAllViews(FormViewRegistry& registry);
