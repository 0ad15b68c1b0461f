// Plays a turn's events back to the game's listeners, each after the pause that shows it, on a clock that tests replace.
#pragma once

#include "GameEvents.h"

#include <functional>
#include <QTimer>
#include <vector>

// Calls `then` once `milliseconds` have passed, from the event loop.
using TTurnClock = std::function<void(int milliseconds, std::function<void()> then)>;

// The game's clock: one timer, started for each wait and idle between them.
class TTimerClock {
public:
    TTimerClock();
    void operator()(int milliseconds, std::function<void()> then);

private:
    QTimer Timer;
    std::function<void()> Then;
};

// The engine has applied a turn at once; the player shows it at the pace of the game: 50 ms after
// each step of a move, 100 ms after each dealt ball, 200 ms with a run in sight before it goes.
// Between turns it holds no timer.
class TTurnPlayer {
public:
    explicit TTurnPlayer(TTurnClock clock) : Clock(std::move(clock)) {}

    // Heard in the order added, each event by all before the next.
    void Listen(TGameListener& listener) { Listeners.push_back(&listener); }

    // Shows the turn, then calls `shown`. A turn is played only once the one before has been shown.
    void Play(TTurn turn, std::function<void(const TTurn& turn)> shown);
    bool Playing() const { return !Steps.empty(); }

private:
    struct TStep {
        const TGameEvent* Event = nullptr;  // shown at this step, or none: a wait
        int Wait = 0;
    };
    void Continue();

    const TTurnClock Clock;
    std::vector<TGameListener*> Listeners;
    TTurn Turn;
    std::vector<TStep> Steps;
    std::size_t Next = 0;
    std::function<void(const TTurn&)> Shown;
};
