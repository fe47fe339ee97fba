// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class CheckScheduler;
class Document;
class DocumentWindow;
class MainWindow;
class Masterform;
class ProblemIndicators;
class ProblemsDock;
class Session;
struct Problem;

// Puts the checks in front of the user: it tells the scheduler of every edit in a document
// window, copies the control's bytes for a check, marks each page's problems in its text and
// fills the Problems list with the active page's.
class CheckingView : public QObject {
    Q_OBJECT
public:
    CheckingView(Session& session, MainWindow& main);
    ~CheckingView() override;

    ProblemsDock* dock() const { return m_dock; }
    ProblemIndicators* indicatorsOf(const Masterform* form) const;
    void showDock(bool focusList = false);

private:
    void watch(Document& document);
    void unwatch(Document& document);
    void resultChanged(const DocumentWindow* window);
    void refreshDock();
    void goTo(const Problem& problem);
    Masterform* activeForm() const;

    Session& m_session;
    CheckScheduler& m_scheduler;
    ProblemsDock* m_dock;
    QHash<const Masterform*, QPointer<Masterform>> m_watched;
    QHash<const Masterform*, ProblemIndicators*> m_indicators;
};
