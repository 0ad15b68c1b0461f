// What assistive technology is told of a game: the changes of the painted parts and each turn in words, from the game's events.
#include "AccessibleAnnouncer.h"

#include <QAccessible>
#include <utility>

TAccessibleAnnouncer::TAccessibleAnnouncer(QWidget* window, std::function<bool()> listens, TAccessibleEventSink tell)
    : ListensNow(std::move(listens)),
      Tell(tell ? std::move(tell) : TAccessibleEventSink(QAccessible::updateAccessibility)),
      Speech(window)
{
}

void TAccessibleAnnouncer::BoardResized(std::int32_t n)
{
    News.BoardResized(n);
    Narrator.BoardResized(n);
}

void TAccessibleAnnouncer::GameReset(const std::vector<std::int32_t>& emptied)
{
    News.GameReset(emptied);
}

void TAccessibleAnnouncer::GameStarted()
{
    Narrator.GameStarted();
}

void TAccessibleAnnouncer::NextColoursChanged(const TNextColours& colours)
{
    Narrator.NextColoursChanged(colours);
}

void TAccessibleAnnouncer::PressRefused(std::int32_t cell, TRefusal why)
{
    Narrator.PressRefused(cell, why);
}

void TAccessibleAnnouncer::BallSelected(std::int32_t cell, TCellValue colour, std::int32_t previous)
{
    News.BallSelected(cell, colour, previous);
    Narrator.BallSelected(cell, colour, previous);
}

void TAccessibleAnnouncer::MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour)
{
    News.MoveStarted(from, to, colour);
    Narrator.MoveStarted(from, to, colour);
}

void TAccessibleAnnouncer::BallStepped(std::int32_t from, std::int32_t to, TCellValue colour)
{
    News.BallStepped(from, to, colour);
}

void TAccessibleAnnouncer::RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score)
{
    News.RunCleared(cells, points, score);
    Narrator.RunCleared(cells, points, score);
}

void TAccessibleAnnouncer::BallDealt(std::int32_t cell, TCellValue colour)
{
    News.BallDealt(cell, colour);
    Narrator.BallDealt(cell, colour);
}

void TAccessibleAnnouncer::GameOver(std::int32_t finalScore)
{
    Narrator.GameOver(finalScore);
}

bool TAccessibleAnnouncer::Listens() const
{
    return ListensNow ? ListensNow() : QAccessible::isActive();
}

void TAccessibleAnnouncer::Announce(QWidget* widget) const
{
    // Without a listener no interface is made and nothing is compared: the turn costs the same.
    if (Listens())
        AnnounceChanges(widget, Tell);
}

void TAccessibleAnnouncer::TellTurn()
{
    if (Listens())
        Narrator.Finish([this](const QString& words) { Speech.Speak(words, Tell); });
    else
        Narrator.Take();
    News.Take();
}
