// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

// Polls every 10 ms from the event loop, so it must be called before the code that opens the modal
// widget: exec() blocks its caller, but its nested loop still fires the timer.
// answerNextMessageBox clicks its button from inside the same one-shot poll.
void whenModalShows(std::function<void(QWidget*)> fn, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, fn = std::move(fn), timeoutMs] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            fn(w);
        } else if (clock.elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void answerNextMessageBox(QMessageBox::StandardButton button, QString* text, int timeoutMs)
{
    whenModalShows(
        [=](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            // Written only when the box shows, so the caller's string must live until then.
            if (text)
                *text = box->text();
            if (QAbstractButton* b = box->button(button))
                b->click();
        },
        timeoutMs);
}
