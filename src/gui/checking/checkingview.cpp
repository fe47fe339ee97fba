// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkingview.h"

#include "problemindicators.h"
#include "problemsdock.h"

#include "app/mainwindow.h"
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "checking/checkscheduler.h"
#include "interfaces/editbuffer.h"
#include "tidyvalidator.h"

#include <QTreeWidget>
#include <cstring>

// Ties the check scheduler, the document table and the Problems dock together, so that a result
// reaches both the page's text and the list. An opened document goes through watch, which gives a
// Masterform its indicators and forwards its edits to the scheduler; the scheduler's resultChanged
// then carries results back to that window's squiggles and, when the window is active, to the
// dock. The two hashes use the same form pointer as key and are filled and emptied together.
// Documents already in the table at construction are watched by a loop, since no opened signal
// will come for them.
CheckingView::CheckingView(Session& session, MainWindow& main)
    : m_session(session), m_scheduler(session.subsystems().checking()), m_dock(new ProblemsDock(&main))
{
    main.addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_dock->hide();
    m_scheduler.setValidator(std::make_unique<TidyValidator>());
    m_scheduler.showProblemsList = [this](bool focusList) { showDock(focusList); };
    connect(&m_scheduler, &CheckScheduler::resultChanged, this, &CheckingView::resultChanged);
    connect(&session.table(), &DocumentTable::opened, this, &CheckingView::watch);
    connect(&session.table(), &DocumentTable::closed, this, &CheckingView::unwatch);
    connect(&session, &Session::activeDocumentChanged, this, &CheckingView::refreshDock);
    connect(m_dock, &ProblemsDock::problemActivated, this, &CheckingView::goTo);
    for (Document* document : session.table().documents())
        watch(*document);
    refreshDock();
}

CheckingView::~CheckingView()
{
    // This callback captures a bare this. Unlike the signal connections, it is not cut when the
    // QObject is destroyed, so it has to be emptied here.
    m_scheduler.showProblemsList = nullptr;
}

ProblemIndicators* CheckingView::indicatorsOf(const Masterform* form) const
{
    // Gives null for a form that is not watched.
    return m_indicators.value(form);
}

void CheckingView::showDock(bool focusList)
{
    m_dock->show();
    m_dock->raise();
    refreshDock();
    if (focusList) {
        QTreeWidget* list = m_dock->list();
        // Enter in the list acts on the current row and does nothing without one, so the first row
        // is made current before the list takes the keyboard.
        if (!list->currentItem() && list->topLevelItemCount() > 0)
            list->setCurrentItem(list->topLevelItem(0));
        list->setFocus();
    }
}

void CheckingView::watch(Document& document)
{
    // The cast gives null for other kinds of window, which get no marks. The second test keeps a
    // form from being connected twice, which would report each edit twice.
    auto* form = dynamic_cast<Masterform*>(&document.window());
    if (!form || m_watched.contains(form))
        return;
    m_watched.insert(form, form);
    m_indicators.insert(form, new ProblemIndicators(*form->editor()));
    connect(form->editor(), &ScintillaEditBuffer::textEdited, this, [this, form] { m_scheduler.textEdited(*form); });
}

void CheckingView::unwatch(Document& document)
{
    auto* form = dynamic_cast<Masterform*>(&document.window());
    // The indicators belong to the editor and go with it.
    m_watched.remove(form);
    m_indicators.remove(form);
    // Once the document has gone from the table.
    QMetaObject::invokeMethod(this, &CheckingView::refreshDock, Qt::QueuedConnection);
}

Masterform* CheckingView::activeForm() const
{
    return dynamic_cast<Masterform*>(m_session.openDocument(m_session.ActiveDocument));
}

void CheckingView::resultChanged(const DocumentWindow* window)
{
    const CheckScheduler::Entry* e = m_scheduler.entry(window);
    for (auto it = m_watched.constBegin(); it != m_watched.constEnd(); ++it) {
        // A null QPointer means the form has been destroyed, and the raw indicator pointer stored
        // under the same key must not be used then.
        if (static_cast<const DocumentWindow*>(it.key()) != window || !it.value())
            continue;
        // In any other state the squiggles already drawn are left as they are.
        if (e && e->status == CheckScheduler::Status::Checked)
            m_indicators.value(it.key())->show(e->result.problems);
    }
    if (window == activeForm())
        refreshDock();
}

void CheckingView::refreshDock()
{
    Masterform* form = activeForm();
    const CheckScheduler::Entry* e = form ? m_scheduler.entry(form) : nullptr;
    // The order of these tests decides what is shown: with checking off, even a stored result
    // stays hidden. A TooLarge page without a result gets only the note, while one with an earlier
    // result gets its list and a note.
    if (!form) {
        m_dock->showProblems({}, QStringLiteral("No page is open."));
    } else if (!m_scheduler.enabled()) {
        m_dock->showProblems({}, QStringLiteral("Checking is turned off (Validate=0)."));
    } else if (!e || !e->hasResult) {
        const bool large = e && e->status == CheckScheduler::Status::TooLarge;
        m_dock->showProblems({}, large ? QStringLiteral("This page is over 5 MB: it is checked on Tools > Check Page.")
                                       : QStringLiteral("Not checked yet."));
    } else if (!e->result.ok) {
        m_dock->showProblems({}, e->result.failure);
    } else {
        QString note;
        if (e->status == CheckScheduler::Status::TooLarge)
            note = QStringLiteral("This page is over 5 MB: the list is of its last Check Page.");
        m_dock->showProblems(e->result.problems, note);
    }
}

void CheckingView::goTo(const Problem& problem)
{
    Masterform* form = activeForm();
    if (!form)
        return;
    EditBuffer& text = form->textbox();
    // Selects by offset and length, not by the byteStart and byteLength that the indicators hand
    // to Scintilla.
    text.setSelStart(problem.offset);
    text.setSelLength(problem.length);
    form->focusTextbox();
}
