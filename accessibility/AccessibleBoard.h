// The board as assistive technology sees it: a table of the level's size whose cells name their place and ball.
#pragma once

#include "AccessibleBoardNews.h"
#include "AccessibleChanges.h"
#include "AccessiblePixels.h"
#include "GameEngine.h"

#include <vector>

class TAccessibleCell;

// Cells are made only when asked for and kept until the board changes size. What changed is told
// from the news of a turn, each cell once.
class TAccessibleBoard final : public TAccessibleScaledWidget, public QAccessibleTableInterface {
public:
    TAccessibleBoard(QWidget* grid, const TGameState& engine);
    ~TAccessibleBoard() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The cell under a point of the screen, in its own pixels, so that mouse review reads it.
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Engine.Cols; }
    int rowCount() const override { return Engine.Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Play is by mouse only: assistive technology reads the board but selects nothing.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // Tells what the turn changed.
    void TellNews(const TBoardNews::TNews& news, const TAccessibleEventSink& tell);

private:
    void ForgetCells() const;
    // The cell was selected or lost the selection; nothing for no cell.
    void AnnounceSelection(std::int32_t cell, bool selected, const TAccessibleEventSink& tell);

    const TGameState& Engine;
    mutable std::vector<QAccessible::Id> CellIds;  // 0: not made yet
};
