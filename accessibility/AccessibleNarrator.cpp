// What a turn did, told to a screen reader in a few short sentences: the deal, the move, the runs cleared, a refusal, the game's end.
#include "AccessibleNarrator.h"

#include "AccessibleTexts.h"

#include <utility>

namespace {

// A screen reader reads a notification's words only when it comes to its event, and on a busy
// desktop it was seen a dozen turns behind, speaking bare "notification" for words already let go.
// Each is a few bytes: keeping the last turns' for far longer than any reader lags costs nothing.
constexpr std::size_t KeptNotifications = 100;

}  // namespace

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

TAccessibleNarrator::TAccessibleNarrator(QWidget* window, const TGameEngine& engine) : Window(window), Engine(engine)
{
}

TAccessibleNarrator::~TAccessibleNarrator()
{
    for (const QAccessible::Id id : Told)
        QAccessible::deleteAccessibleInterface(id);
}

void TAccessibleNarrator::Begin()
{
    Cells = Engine.Board.Cells;
    Score = Engine.Board.GameScore;
    NextColours = Engine.Board.NextColors;
    Selected = Engine.SelectedCell;
    StartsGame = false;
    NewGameUntold = false;
    Ended = false;
    Erased.clear();
    MoveFrom = MoveTo = NoCell;
    Dealt.clear();
}

void TAccessibleNarrator::Follow()
{
    // Drawing outside a turn (a test's, or before the first) starts one from the board as it is.
    if (Cells.size() != Engine.Board.Cells.size())
        Begin();
}

void TAccessibleNarrator::BallErased(std::int32_t cell)
{
    Follow();
    Erased.push_back(cell);
}

void TAccessibleNarrator::BallDrawn(std::int32_t cell)
{
    Follow();
    // A ball drawn right after one was erased is the moving ball's next step; the erasures of a
    // cleared run are always followed by the run's end instead.
    if (!Erased.empty()) {
        if (MoveFrom == NoCell)
            MoveFrom = Erased.front();
        MoveTo = cell;
        Erased.clear();
    } else {
        EndMove();
        Dealt.push_back(cell);
    }
    Cells[std::size_t(cell)] = Engine.Board.Cells[std::size_t(cell)];
}

void TAccessibleNarrator::RunsCleared()
{
    Follow();
    EndMove();
    EndDeal();
    const std::int32_t points = Engine.Board.GameScore - Score;
    Messages << TAccessibleTexts::RunsCleared(int(Erased.size()), points, Engine.Board.GameScore);
    for (const std::int32_t cell : Erased)
        Cells[std::size_t(cell)] = -1;
    Erased.clear();
    Score = Engine.Board.GameScore;
}

void TAccessibleNarrator::Refused()
{
    // A press refused: on an empty cell with nothing selected, or out of the selected ball's reach.
    if (Engine.SelectedCell == NoCell)
        Messages << TAccessibleTexts::NothingToMove();
    else
        Messages << TAccessibleTexts::NoPath(Engine.CellPos(Engine.ClickedCell));
}

void TAccessibleNarrator::GameOver()
{
    Ended = true;
}

void TAccessibleNarrator::EndMove()
{
    if (MoveFrom == NoCell)
        return;
    Messages << TAccessibleTexts::Moved(Cells[std::size_t(MoveFrom)], Engine.CellPos(MoveFrom), Engine.CellPos(MoveTo));
    Cells[std::size_t(MoveTo)] = Cells[std::size_t(MoveFrom)];
    Cells[std::size_t(MoveFrom)] = -1;
    MoveFrom = MoveTo = NoCell;
}

void TAccessibleNarrator::EndDeal()
{
    if (NewGameUntold) {
        Messages << TAccessibleTexts::NewGame();
        NewGameUntold = false;
    }
    if (Dealt.empty())
        return;
    QStringList balls;
    for (const std::int32_t cell : Dealt)
        balls << TAccessibleTexts::CellName(Engine.CellPos(cell), Cells[std::size_t(cell)]);
    Messages << TAccessibleTexts::NewBalls(balls);
    Dealt.clear();
}

QStringList TAccessibleNarrator::Take()
{
    EndMove();
    EndDeal();
    if (Engine.SelectedCell != Selected && Engine.SelectedCell != NoCell)
        Messages << TAccessibleTexts::Selected(Engine.CellPos(Engine.SelectedCell),
                                               Engine.Board.Cells[std::size_t(Engine.SelectedCell)]);
    Selected = Engine.SelectedCell;
    // No more balls come once the board is full.
    if (Ended)
        Messages << TAccessibleTexts::GameOver(Engine.Board.GameScore);
    else if (StartsGame || Engine.Board.NextColors != NextColours)
        Messages << TAccessibleTexts::PreviewText(Engine.Board.NextColors);
    NextColours = Engine.Board.NextColors;
    StartsGame = Ended = false;
    return std::exchange(Messages, {});
}

void TAccessibleNarrator::Finish(const TAccessibleEventSink& tell)
{
    const QStringList messages = Take();
    if (messages.isEmpty())
        return;
    // One notification a turn: a screen reader names the role of each before its words.
    QStringList sentences;
    for (const QString& message : messages)
        sentences << (message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.'));
    const QAccessible::Id id =
        QAccessible::registerAccessibleInterface(new TAccessibleAnnouncement(Window, sentences.join(QLatin1Char(' '))));
    Told.push_back(id);
    QAccessibleEvent shown(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
    tell(&shown);
    if (Told.size() > KeptNotifications) {
        QAccessible::deleteAccessibleInterface(Told.front());
        Told.pop_front();
    }
}
