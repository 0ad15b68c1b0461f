// Holds the input that reaches a window while it shows a turn, and hands it back in order once the turn is shown.
#include "InputHold.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

TInputHold::TInputHold(QWidget* window) : Window(window)
{
}

void TInputHold::Hold()
{
    if (std::exchange(IsHolding, true))
        return;
    // Installed anew for each turn, so that it sees the input before the filters the menus set up.
    qApp->installEventFilter(this);
}

void TInputHold::HandBack()
{
    if (IsHolding) {
        IsHolding = false;
        qApp->removeEventFilter(this);
    }
    while (!IsHolding && !Held.empty()) {
        const std::function<void()> action = std::move(Held.front());
        Held.pop_front();
        action();
    }
}

void TInputHold::Defer(std::function<void()> action)
{
    Held.push_back(std::move(action));
}

bool TInputHold::IsOfWindow(const QObject* object) const
{
    if (!Window || !object)
        return false;
    if (object->isWidgetType())
        return static_cast<const QWidget*>(object)->window() == Window;
    return object == Window->windowHandle();
}

bool TInputHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // However it was asked for: by the window's system, a shortcut or the program.
        if (!Window || (watched != Window && watched != Window->windowHandle()))
            return false;
        event->ignore();
        ++ClosesHeld;
        Defer([this] {
            --ClosesHeld;
            if (Window)
                Window->close();
        });
        return true;
    // A key that would fire a shortcut is first offered as an override: taken here, it comes as a key
    // press, which is held, and fires its shortcut when it is sent again.
    case QEvent::ShortcutOverride:
        if (!IsOfWindow(watched) || QApplication::activeModalWidget())
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: {
        // What comes from the window system; input sent again by the hold is not. Under a modal box,
        // such as the game's end, the window takes no input at all, which Qt sees to.
        if (!event->spontaneous() || !IsOfWindow(watched) || QApplication::activeModalWidget())
            return false;
        Defer([target = QPointer<QObject>(watched), held = std::shared_ptr<QEvent>(event->clone())] {
            if (target)
                QCoreApplication::sendEvent(target, held.get());
        });
        return true;
    }
    default: return false;
    }
}
