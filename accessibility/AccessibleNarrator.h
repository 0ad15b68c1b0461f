// What a turn did, told to a screen reader in a few short sentences: the deal, the move, the runs cleared, a refusal, the game's end.
#pragma once

#include "AccessibleAnnouncer.h"
#include "GameEngine.h"

#include <QString>

#include <functional>

// Where a turn's words go: one text a turn, the whole of what the turn did.
using TTurnWordsSink = std::function<void(const QString& words)>;

// Puts what a turn did into words, from the turn's events alone, once the turn has been shown, and
// hands them on as one text. One animation step is never a message: a moving ball is told once, from
// where to where.
class TAccessibleNarrator final : public TGameListener {
public:
    TAccessibleNarrator(const TAccessibleAnnouncer& announcer, TTurnWordsSink speak);

    // The turn's words, its sentences in order, empty when it did nothing to tell; what follows from
    // the turns before (the board's size, the preview told last) is taken as it stands.
    QString Words(const TTurn& turn);
    // Speaks the turn's words when one listens; a turn that did nothing says nothing.
    void TurnShown(const TTurn& turn) override;

private:
    TCellPos Place(std::int32_t cell) const { return {cell % Columns, cell / Columns}; }

    const TAccessibleAnnouncer& Announcer;
    const TTurnWordsSink Speak;
    std::int32_t Columns = 1;
    TNextColours NextColoursTold{};
};
