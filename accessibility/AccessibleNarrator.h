// What a turn did, told to a screen reader in a few short sentences: the deal, the move, the runs cleared, a refusal, the game's end.
#pragma once

#include "AccessibleChanges.h"
#include "AccessibleLeaf.h"
#include "GameEngine.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <vector>

// Words to speak once: an object of the notification role, which a screen reader reads out when it
// is shown, wherever its attention is. Each is an object of its own, so words told right after
// others keep their own while the screen reader asks for them.
class TAccessibleAnnouncement final : public TAccessibleLeaf {
public:
    TAccessibleAnnouncement(QWidget* window, QString message);

    bool isValid() const override { return Window != nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    const QPointer<QWidget> Window;
    const QString Message;
};

// Watches a turn through the engine's drawing hooks and puts what happened into words. The window
// calls Begin before each turn, the hook methods as the engine calls its hooks, and Finish when the
// turn is over (or before the end of the game is shown, which waits for the player).
// One animation step is never a message: a moving ball is told once, from where to where.
class TAccessibleNarrator {
public:
    TAccessibleNarrator(QWidget* window, const TGameEngine& engine);
    ~TAccessibleNarrator();
    TAccessibleNarrator(const TAccessibleNarrator&) = delete;
    TAccessibleNarrator& operator=(const TAccessibleNarrator&) = delete;

    void Begin();
    // The turn is Game > New: its deal is a new game's.
    void NewGame() { StartsGame = NewGameUntold = true; }
    void BallErased(std::int32_t cell);
    void BallDrawn(std::int32_t cell);
    void RunsCleared();
    void Refused();
    void GameOver();
    // The messages of the turn so far, in order; each told once.
    QStringList Take();
    // Tells the turn's messages, as one notification.
    void Finish(const TAccessibleEventSink& tell);

private:
    void Follow();
    void EndMove();
    void EndDeal();

    const QPointer<QWidget> Window;
    const TGameEngine& Engine;
    std::vector<TCellValue> Cells;  // the board as told so far
    std::int32_t Score = 0;
    std::array<TCellValue, 3> NextColours{};
    std::int32_t Selected = NoCell;
    bool StartsGame = false;
    bool NewGameUntold = false;
    bool Ended = false;
    std::vector<std::int32_t> Erased;  // since the last ball drawn or run cleared
    std::int32_t MoveFrom = NoCell;
    std::int32_t MoveTo = NoCell;
    std::vector<std::int32_t> Dealt;
    QStringList Messages;
    // The last notifications told, kept a while for a screen reader to read.
    std::deque<QAccessible::Id> Told;
};
