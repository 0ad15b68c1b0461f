// What a turn did, told to a screen reader in a few short sentences: the deal, the move, the runs cleared, a refusal, the game's end.
#pragma once

#include "AccessibleChanges.h"
#include "AccessibleLeaf.h"
#include "GameEngine.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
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

// Where a turn's words go: one text a turn, the whole of what the turn did.
using TTurnWordsSink = std::function<void(const QString& words)>;

// Puts what a turn did into words, from the game's events alone: the window passes each event on as
// the engine tells it, and calls Finish when the turn is over. One animation step is never a message:
// a moving ball is told once, from where to where.
class TAccessibleNarrator final : public TGameEvents {
public:
    void BoardResized(std::int32_t n) override { Columns = n; }
    // The turn is Game > New: its deal is a new game's.
    void GameStarted() override { StartsGame = NewGameUntold = true; }
    void NextColoursChanged(const TNextColours& colours) override { NextColours = colours; }
    void PressRefused(std::int32_t cell, TRefusal why) override;
    void BallSelected(std::int32_t cell, TCellValue colour, std::int32_t previous) override;
    void MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour) override;
    void RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score) override;
    void BallDealt(std::int32_t cell, TCellValue colour) override;
    void GameOver(std::int32_t finalScore) override;

    // The messages of the turn so far, in order; each told once.
    QStringList Take();
    // Hands the turn's messages, as one text, to speak; a turn that did nothing says nothing.
    void Finish(const TTurnWordsSink& speak);

private:
    TCellPos Place(std::int32_t cell) const { return {cell % Columns, cell / Columns}; }
    void EndDeal();

    std::int32_t Columns = 1;
    TNextColours NextColours{};
    TNextColours NextColoursTold{};
    bool StartsGame = false;
    bool NewGameUntold = false;
    bool Ended = false;
    std::int32_t FinalScore = 0;
    QStringList Dealt;  // the dealt balls not yet told, by cell name
    QStringList Messages;
};
