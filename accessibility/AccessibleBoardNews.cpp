// Which cells of the board the game changed and where its selection went, gathered from its events for assistive technology.
#include "AccessibleBoardNews.h"

#include <utility>

void TBoardNews::BoardResized(std::int32_t n)
{
    // The same level again keeps its cells: the reset before told which of them were emptied.
    if (CellChanged.size() == static_cast<std::size_t>(n * n))
        return;
    Resized = true;
    CellChanged.assign(static_cast<std::size_t>(n * n), false);
    Selection = SelectionTold = -1;
}

void TBoardNews::GameReset(const std::vector<std::int32_t>& emptied)
{
    for (const std::int32_t cell : emptied)
        Changed(cell);
    Selection = -1;
}

void TBoardNews::BallSelected(std::int32_t cell, TCellValue, std::int32_t)
{
    Selection = cell;
}

void TBoardNews::MoveStarted(std::int32_t, std::int32_t, TCellValue)
{
    Selection = -1;
}

void TBoardNews::BallStepped(std::int32_t from, std::int32_t to, TCellValue)
{
    Changed(from);
    Changed(to);
}

void TBoardNews::RunCleared(const std::vector<std::int32_t>& cells, std::int32_t, std::int32_t)
{
    for (const std::int32_t cell : cells)
        Changed(cell);
}

void TBoardNews::BallDealt(std::int32_t cell, TCellValue)
{
    Changed(cell);
}

void TBoardNews::Changed(std::int32_t cell)
{
    if (cell >= 0 && std::size_t(cell) < CellChanged.size())
        CellChanged[std::size_t(cell)] = true;
}

TBoardNews::TNews TBoardNews::Take()
{
    TNews news;
    news.Resized = std::exchange(Resized, false);
    for (std::size_t cell = 0; cell < CellChanged.size(); ++cell)
        if (CellChanged[cell] && !news.Resized)
            news.Cells.push_back(std::int32_t(cell));
    CellChanged.assign(CellChanged.size(), false);
    if (SelectionTold != Selection && !news.Resized) {
        news.Deselected = SelectionTold;
        news.Selected = Selection;
    }
    SelectionTold = Selection;
    return news;
}
