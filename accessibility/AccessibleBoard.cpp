// The board as assistive technology sees it: a table of the level's size whose cells name their place and ball.
#include "AccessibleBoard.h"

#include "AccessibleCell.h"
#include "AccessibleTexts.h"
#include "BoardGeometry.h"

// Shows the game grid as a table, reading its size and selection from the engine at each question.
// Cells are made in child alone: lookups by point, by row and column and by selection go through
// it, and so do the events TellNews sends after a turn. The ids it stores in CellIds are the
// board's hold on those cells, and ForgetCells gives them up when the size changes or the board
// goes.
TAccessibleBoard::TAccessibleBoard(QWidget* grid, const TGameState& engine)
    : TAccessibleScaledWidget(grid, QAccessible::Table), Engine(engine)
{
}

TAccessibleBoard::~TAccessibleBoard()
{
    ForgetCells();
}

void* TAccessibleBoard::interface_cast(QAccessible::InterfaceType type)
{
    // Qt casts the void pointer straight back to the table interface, so it must point at that
    // base, which lies elsewhere in the object than the widget base.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return TAccessibleScaledWidget::interface_cast(type);
}

QString TAccessibleBoard::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return TAccessibleTexts::BoardName();
    return TAccessibleScaledWidget::text(kind);
}

int TAccessibleBoard::childCount() const
{
    return Engine.CellCount;
}

QAccessibleInterface* TAccessibleBoard::child(int index) const
{
    if (index < 0 || index >= Engine.CellCount)
        return nullptr;
    // A level changed while nobody was told leaves cells of another board: they go before any is made anew.
    if (CellIds.size() != std::size_t(Engine.CellCount)) {
        ForgetCells();
        CellIds.resize(std::size_t(Engine.CellCount), 0);
    }
    QAccessible::Id& id = CellIds[std::size_t(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new TAccessibleCell(widget(), Engine, index));
    return QAccessible::accessibleInterface(id);
}

int TAccessibleBoard::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const TAccessibleCell*>(child);
    // A cell of another grid, or one whose index the present level no longer has, is no child of
    // this table.
    return cell && cell->Grid() == widget() && cell->isValid() ? cell->Index() : -1;
}

QAccessibleInterface* TAccessibleBoard::childAt(int x, int y) const
{
    // Computes the cell from the point, where the base class would walk the children and so make
    // cells just to test them.
    const QPoint local = widget()->mapFromGlobal(LogicalPoint(widget(), QPoint(x, y)));
    const std::int32_t cell = CellAt(local.x(), local.y(), Engine.Cols);
    return cell == NoCell ? nullptr : child(cell);
}

QAccessibleInterface* TAccessibleBoard::cellAt(int row, int column) const
{
    if (row < 0 || row >= Engine.Rows || column < 0 || column >= Engine.Cols)
        return nullptr;
    // The table asks by row and column; the engine takes the column first.
    return child(Engine.CellIndex(column, row));
}

int TAccessibleBoard::selectedCellCount() const
{
    return Engine.SelectedCell == NoCell ? 0 : 1;
}

QList<QAccessibleInterface*> TAccessibleBoard::selectedCells() const
{
    if (Engine.SelectedCell == NoCell)
        return {};
    return {child(Engine.SelectedCell)};
}

void TAccessibleBoard::modelChange(QAccessibleTableModelChangeEvent*)
{
    ForgetCells();
}

// Deleting by id destroys the cell and, through its destructor, its content, so pointers handed
// out earlier end here. The emptied list makes child size it afresh.
void TAccessibleBoard::ForgetCells() const
{
    for (const QAccessible::Id id : CellIds)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    CellIds.clear();
}

void TAccessibleBoard::TellNews(const TBoardNews::TNews& news, const TAccessibleEventSink& tell)
{
    if (news.Resized) {
        // Another level: every cell is new, so the table is told to read itself again.
        ForgetCells();
        // Qt's own sink calls modelChange for this event, which then finds no cells left to
        // forget.
        QAccessibleTableModelChangeEvent reset(widget(), QAccessibleTableModelChangeEvent::ModelReset);
        tell(&reset);
        return;
    }
    for (const std::int32_t cell : news.Cells) {
        QAccessibleEvent renamed(child(cell), QAccessible::NameChanged);
        tell(&renamed);
    }
    // The old cell goes first: a selection moving from 12 to 30 sends two events for 12, then two
    // for 30.
    AnnounceSelection(news.Deselected, false, tell);
    AnnounceSelection(news.Selected, true, tell);
}

void TAccessibleBoard::AnnounceSelection(std::int32_t cell, bool selected, const TAccessibleEventSink& tell)
{
    if (cell == NoCell)
        return;
    // The flag says which state changed, not its new value; a listener reads that from the cell,
    // so both directions send the same event.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(child(cell), changed);
    tell(&event);
    // The desktop bus tells a cell's selection by these.
    QAccessibleEvent selection(child(cell), selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    tell(&selection);
}
