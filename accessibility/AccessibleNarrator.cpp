// What a turn did, told to a screen reader in a few short sentences: the deal, the move, the runs cleared, a refusal, the game's end.
#include "AccessibleNarrator.h"

#include "AccessibleTexts.h"

#include <utility>

TAccessibleAnnouncement::TAccessibleAnnouncement(QWidget* window, QString message)
    : Window(window), Message(std::move(message))
{
}

QWindow* TAccessibleAnnouncement::window() const
{
    return Window ? Window->windowHandle() : nullptr;
}

QAccessibleInterface* TAccessibleAnnouncement::parent() const
{
    return Window ? QAccessible::queryAccessibleInterface(Window) : nullptr;
}

QString TAccessibleAnnouncement::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? Message : QString();
}

QAccessible::State TAccessibleAnnouncement::state() const
{
    QAccessible::State state;
    state.invisible = !Window || !Window->isVisible();
    return state;
}

void TAccessibleNarrator::PressRefused(std::int32_t cell, TRefusal why)
{
    Messages << (why == TRefusal::NoPath ? TAccessibleTexts::NoPath(Place(cell)) : TAccessibleTexts::NothingToMove());
}

void TAccessibleNarrator::BallSelected(std::int32_t cell, TCellValue colour, std::int32_t)
{
    Messages << TAccessibleTexts::Selected(Place(cell), colour);
}

void TAccessibleNarrator::MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour)
{
    Messages << TAccessibleTexts::Moved(colour, Place(from), Place(to));
}

void TAccessibleNarrator::RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score)
{
    // The balls dealt before a run that one of them completed came first.
    EndDeal();
    Messages << TAccessibleTexts::RunsCleared(int(cells.size()), points, score);
}

void TAccessibleNarrator::BallDealt(std::int32_t cell, TCellValue colour)
{
    Dealt << TAccessibleTexts::CellName(Place(cell), colour);
}

void TAccessibleNarrator::GameOver(std::int32_t finalScore)
{
    Ended = true;
    FinalScore = finalScore;
}

void TAccessibleNarrator::EndDeal()
{
    if (NewGameUntold) {
        Messages << TAccessibleTexts::NewGame();
        NewGameUntold = false;
    }
    if (Dealt.isEmpty())
        return;
    Messages << TAccessibleTexts::NewBalls(Dealt);
    Dealt.clear();
}

QStringList TAccessibleNarrator::Take()
{
    EndDeal();
    // No more balls come once the board is full.
    if (Ended)
        Messages << TAccessibleTexts::GameOver(FinalScore);
    else if (StartsGame || NextColours != NextColoursTold)
        Messages << TAccessibleTexts::PreviewText(NextColours);
    NextColoursTold = NextColours;
    StartsGame = Ended = false;
    return std::exchange(Messages, {});
}

void TAccessibleNarrator::Finish(const TTurnWordsSink& speak)
{
    const QStringList messages = Take();
    if (messages.isEmpty())
        return;
    // One text a turn: a screen reader names the kind of each thing it is told before its words.
    QStringList sentences;
    for (const QString& message : messages)
        sentences << (message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.'));
    speak(sentences.join(QLatin1Char(' ')));
}
