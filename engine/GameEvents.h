// What the engine tells of a game: one value for each thing that happened, with its data, and the listeners that hear them.
#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

// A cell: -1 empty, 0..6 a ball of that colour (also the sprite's index).
using TCellValue = std::int8_t;
// The colours of the next three balls, in the order they come.
using TNextColours = std::array<TCellValue, 3>;

// Why a press on a cell was refused.
enum class TRefusal {
    NothingSelected,  // an empty cell with no ball selected
    NoPath,           // an empty cell the selected ball cannot reach
};

// The events, named after what happened in the game. Cells are board indexes. A turn's events are
// all made before any listener hears them; each tells the state as it stood at its moment in the
// turn, so a listener shows and words the turn from them alone.

// The board became N x N for a level, empty.
struct TBoardResized {
    std::int32_t N;
};
// Every cell is empty and the score is 0; `Emptied` are the cells that held a ball.
struct TGameReset {
    std::vector<std::int32_t> Emptied;
};
// A new game's first deal begins.
struct TGameStarted {};
struct TNextColoursChanged {
    TNextColours Colours;
};
// A press on the cell was taken; until its release the cell is pressed.
struct TCellPressed {
    std::int32_t Cell;
};
// The press was released off its cell: nothing happens.
struct TPressWithdrawn {
    std::int32_t Cell;
};
struct TPressRefused {
    std::int32_t Cell;
    TRefusal Why;
};
// The ball on the cell is selected; `Previous` is the ball selected before, or -1.
struct TBallSelected {
    std::int32_t Cell;
    TCellValue Colour;
    std::int32_t Previous;
};
// The selected ball sets off for the empty cell `To`; it is selected no more.
struct TMoveStarted {
    std::int32_t From;
    std::int32_t To;
    TCellValue Colour;
};
// One step of a moving ball, to a neighbouring cell.
struct TBallStepped {
    std::int32_t From;
    std::int32_t To;
    TCellValue Colour;
};
// The runs through one landing ball are gone: their cells, what they earned and the score now.
struct TRunCleared {
    std::vector<std::int32_t> Cells;
    std::int32_t Points;
    std::int32_t Score;
};
struct TBallDealt {
    std::int32_t Cell;
    TCellValue Colour;
};
// The turn's changes are all made.
struct TTurnEnded {
    std::int32_t Score;
};
// The board is full at the end of a turn.
struct TGameOver {
    std::int32_t FinalScore;
};

using TGameEvent = std::variant<TBoardResized, TGameReset, TGameStarted, TNextColoursChanged, TCellPressed,
                                TPressWithdrawn, TPressRefused, TBallSelected, TMoveStarted, TBallStepped, TRunCleared,
                                TBallDealt, TTurnEnded, TGameOver>;
// What one operation of the engine did, in order.
using TTurn = std::vector<TGameEvent>;

// Hears the turns of a game as they are shown: each event at its moment, and the whole turn once it
// has all been shown. A listener takes what it needs of either.
class TGameListener {
public:
    virtual ~TGameListener() = default;
    virtual void Heard(const TGameEvent&) {}
    virtual void TurnShown(const TTurn&) {}
};

// Visits an event with the derived listener's own overloads, one for each kind of event: a listener
// built on it that leaves a kind out does not compile, so a new event cannot go unheard by it.
template <class TDerived> class TEveryEventListener : public TGameListener {
public:
    void Heard(const TGameEvent& event) final { std::visit(static_cast<TDerived&>(*this), event); }
};
