// Plays a turn's events back to the game's listeners, each after the pause that shows it, on a clock that tests replace.
#include "TurnPlayer.h"

#include <utility>

namespace {

struct TPauses {
    int Before = 0;
    int After = 0;
};

// The pauses around an event: a moving ball's steps and the dealt balls are seen one by one, and a
// completed run stays in sight before it is told gone, with its points.
TPauses PausesOf(const TGameEvent& event)
{
    if (std::holds_alternative<TBallStepped>(event))
        return {0, 50};
    if (std::holds_alternative<TBallDealt>(event))
        return {0, 100};
    if (std::holds_alternative<TRunCleared>(event))
        return {200, 0};
    return {};
}

}  // namespace

TTimerClock::TTimerClock()
{
    Timer.setSingleShot(true);
    Timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer, &QTimer::timeout, [this] { std::exchange(Then, {})(); });
}

void TTimerClock::operator()(int milliseconds, std::function<void()> then)
{
    Then = std::move(then);
    Timer.start(milliseconds);
}

void TTurnPlayer::Play(TTurn turn, std::function<void(const TTurn&)> shown)
{
    Turn = std::move(turn);
    Shown = std::move(shown);
    Next = 0;
    for (const TGameEvent& event : Turn) {
        const TPauses pauses = PausesOf(event);
        if (pauses.Before > 0)
            Steps.push_back({nullptr, pauses.Before});
        Steps.push_back({&event, 0});
        if (pauses.After > 0)
            Steps.push_back({nullptr, pauses.After});
    }
    // A turn with nothing to show is shown at once.
    if (Steps.empty())
        Steps.push_back({});
    Continue();
}

void TTurnPlayer::Continue()
{
    while (Next < Steps.size()) {
        const TStep step = Steps[Next++];
        if (step.Event) {
            for (TGameListener* listener : Listeners)
                listener->Heard(*step.Event);
        } else if (step.Wait > 0) {
            Clock(step.Wait, [this] { Continue(); });
            return;
        }
    }
    Steps.clear();
    const TTurn turn = std::move(Turn);
    for (TGameListener* listener : Listeners)
        listener->TurnShown(turn);
    std::exchange(Shown, {})(turn);
}
