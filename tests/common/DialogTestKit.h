// Helpers for widget tests: answering modal message boxes, and pictures of what a widget shows.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace DialogTestKit {

// As soon as a modal message box is up, hands it to inspect and presses its default button, as a
// player would. Gives up after a few seconds, so that a box that never comes fails the test instead.
inline void AnswerNextMessageBox(std::function<void(QMessageBox&)> inspect)
{
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect, deadline] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (box) {
            inspect(*box);
            box->done(QMessageBox::Ok);
        }
    });
    timer->start(10);
}

inline QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace DialogTestKit
