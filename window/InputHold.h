// Holds the input that reaches a window while it shows a turn, and hands it back in order once the turn is shown.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <QObject>
#include <QPointer>

class QWidget;

// Clicks, keys and wheel turns are kept as Qt made them, modifiers and all, and sent again to
// where they went, as though they came now: a key goes through the shortcuts and the menus then.
// A close is carried out after the input before it. Nothing is taken from the window system's own
// queue, so no platform reads its key state again for a held key.
class TInputHold final : public QObject {
public:
    explicit TInputHold(QWidget* window);

    // From now on the window's input is held.
    void Hold();
    // Hands the held input back, in order, until a piece of it starts holding again.
    void HandBack();
    // Something to do once the input held before it has been handed back.
    void Defer(std::function<void()> action);
    bool Holding() const { return IsHolding; }
    // A close waits among the held input: the window goes once it is handed back.
    bool CloseWaits() const { return ClosesHeld > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window itself, a widget in it, or its window on the screen.
    bool IsOfWindow(const QObject* object) const;

    const QPointer<QWidget> Window;
    bool IsHolding = false;
    int ClosesHeld = 0;
    std::deque<std::function<void()>> Held;
};
