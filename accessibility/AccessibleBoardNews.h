// Which cells of the board a turn changed and where its selection went, told to assistive technology once the turn is shown.
#pragma once

#include "AccessibleAnnouncer.h"
#include "GameEvents.h"

#include <cstdint>
#include <QPointer>
#include <QWidget>
#include <vector>

// Each changed cell is told once, with what it holds at the turn's end, however many steps of a
// move crossed it.
class TBoardNews final : public TGameListener {
public:
    TBoardNews(QWidget* grid, const TAccessibleAnnouncer& announcer);

    struct TNews {
        bool Resized = false;             // another level: every cell is new
        std::vector<std::int32_t> Cells;  // changed, in index order
        std::int32_t Deselected = -1;     // the cell that lost the selection, or -1
        std::int32_t Selected = -1;       // the cell that gained it, or -1
    };
    // What the turn changed; the selection and the board's size are taken as told.
    TNews Of(const TTurn& turn);

    void TurnShown(const TTurn& turn) override;

private:
    const QPointer<QWidget> Grid;
    const TAccessibleAnnouncer& Announcer;
    // What assistive technology knows of the board from the turns before: its side (0 before the
    // first board, which it meets as it stands) and the selected cell.
    std::int32_t Side = 0;
    std::int32_t SelectionTold = -1;
};
