#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

void whenModalShows(std::function<void(QWidget*)> fn, int timeoutMs)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [=] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            fn(w);
            return;
        }
        if (clock->elapsed() < timeoutMs)
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

void answerNextMessageBox(QMessageBox::StandardButton button, QString* text, int timeoutMs)
{
    whenModalShows(
        [=](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            if (text)
                *text = box->text();
            if (QAbstractButton* b = box->button(button))
                b->click();
        },
        timeoutMs);
}
