// One board cell as assistive technology sees it: its place, the ball it holds, whether that ball is selected.
#pragma once

#include "AccessibleLeaf.h"
#include "GameEngine.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

class TAccessibleCell;

// What a cell shows, as one line of text with the cell's own name and place: the one thing a
// screen reader's pointer lands on in a cell. A screen reader that comes upon a table cell on its own
// reads the cell's whole row; it reads this line alone.
class TAccessibleCellContent final : public TAccessibleLeaf {
public:
    explicit TAccessibleCellContent(const TAccessibleCell& cell) : Cell(cell) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    // A filler to the desktop bus: a screen reader reads its name and no role name with it.
    QAccessible::Role role() const override { return QAccessible::Whitespace; }
    QAccessible::State state() const override;

private:
    const TAccessibleCell& Cell;
};

// Reads the engine at every question, so it never tells an old state; the board that made it
// unregisters it when the board changes size or goes away.
class TAccessibleCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TAccessibleCell(QWidget* grid, const TGameState& engine, std::int32_t index);
    ~TAccessibleCell() override;
    TAccessibleCell(const TAccessibleCell&) = delete;
    TAccessibleCell& operator=(const TAccessibleCell&) = delete;

    std::int32_t Index() const { return CellIndex; }
    const QWidget* Grid() const { return Board; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    // The cell's content fills it.
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const QPointer<QWidget> Board;
    const TGameState& Engine;
    const std::int32_t CellIndex;
    mutable QAccessible::Id ContentId = 0;  // 0: not made yet
};
