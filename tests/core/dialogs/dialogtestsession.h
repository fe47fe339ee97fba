// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/testsession.h"

#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/formmodel.h"

#include <functional>
#include <ostream>

// Failures show texts as text.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A started session with one open document, empty and unmodified, on a fixed day
// (3 November 1996) with English month names.
struct DialogTestSession : TestSession {
    DialogTestSession()
        : TestSession({.today = [] { return QDate(1996, 11, 3); },
                       .locale = QLocale(QLocale::English, QLocale::UnitedStates)})
    {
        start();
        newDocument("t");
        text().setText(QString());
        s().setModified(s().ActiveDocument, false);
    }

    // The document holds text with [start, start + length) selected.
    void page(const QString& content, int start = 0, int length = 0)
    {
        text().setText(content);
        text().setSelStart(start);
        text().setSelLength(length);
    }

    // Every showing of the form runs fn on its model.
    template <class Model>
    void play(const QString& form, std::function<void(Model&)> fn)
    {
        shell.onForm(form, [fn](FormModel& m) { fn(static_cast<Model&>(m)); });
    }

    bool modified() { return s().isModified(s().ActiveDocument); }
};
