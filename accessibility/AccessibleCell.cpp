// One board cell as assistive technology sees it: its place, the ball it holds, whether that ball is selected.
#include "AccessibleCell.h"

#include "AccessiblePixels.h"
#include "AccessibleTexts.h"
#include "BoardGeometry.h"

// Answers for one cell and for the single line of text inside it. The cell stores just its grid
// and index and works out place, name and selection from the engine when asked. The content refers
// to its cell for validity, window, name and rectangle, and the cell makes it on first request,
// keeps its id and deletes it. An index the level no longer has turns both invalid.
bool TAccessibleCellContent::isValid() const
{
    return Cell.isValid();
}

QWindow* TAccessibleCellContent::window() const
{
    return Cell.window();
}

QAccessibleInterface* TAccessibleCellContent::parent() const
{
    return const_cast<TAccessibleCell*>(&Cell);
}

QString TAccessibleCellContent::text(QAccessible::Text kind) const
{
    return Cell.text(kind);
}

QRect TAccessibleCellContent::rect() const
{
    return Cell.rect();
}

QAccessible::State TAccessibleCellContent::state() const
{
    QAccessible::State state;
    const QAccessible::State cell = Cell.state();
    // Selection is left out, so that it is told by the cell alone and not a second time by its
    // text.
    state.invalid = cell.invalid;
    state.invisible = cell.invisible;
    state.readOnly = true;
    return state;
}

TAccessibleCell::TAccessibleCell(QWidget* grid, const TGameState& engine, std::int32_t index)
    : Board(grid), Engine(engine), CellIndex(index)
{
}

TAccessibleCell::~TAccessibleCell()
{
    // The content holds a reference to this cell and must not outlive it.
    if (ContentId != 0)
        QAccessible::deleteAccessibleInterface(ContentId);
}

QAccessibleInterface* TAccessibleCell::child(int index) const
{
    if (index != 0)
        return nullptr;
    if (ContentId == 0)
        ContentId = QAccessible::registerAccessibleInterface(new TAccessibleCellContent(*this));
    return QAccessible::accessibleInterface(ContentId);
}

int TAccessibleCell::indexOfChild(const QAccessibleInterface* child) const
{
    // An id of 0 means no content was handed out, so nothing is made just to answer.
    return child && ContentId != 0 && child == QAccessible::accessibleInterface(ContentId) ? 0 : -1;
}

QAccessibleInterface* TAccessibleCell::childAt(int x, int y) const
{
    // Both the point and the rectangle are in the screen's pixels; an invalid cell has an empty
    // rectangle, which contains no point.
    return rect().contains(x, y) ? child(0) : nullptr;
}

bool TAccessibleCell::isValid() const
{
    // The grid pointer clears itself when the widget is destroyed. After a change to a smaller
    // level, say of 49 cells, a kept cell 60 is invalid and must not index the engine's cells.
    return Board && CellIndex < Engine.CellCount;
}

QWindow* TAccessibleCell::window() const
{
    const QAccessibleInterface* board = parent();
    return board ? board->window() : nullptr;
}

QAccessibleInterface* TAccessibleCell::parent() const
{
    return Board ? QAccessible::queryAccessibleInterface(Board) : nullptr;
}

QString TAccessibleCell::text(QAccessible::Text kind) const
{
    // The check comes before the index is used below; kinds other than the name are empty.
    if (kind != QAccessible::Name || !isValid())
        return {};
    return TAccessibleTexts::CellName(Engine.CellPos(CellIndex), Engine.Board.Cells[std::size_t(CellIndex)]);
}

QRect TAccessibleCell::rect() const
{
    if (!isValid())
        return {};
    const TCellPos place = Engine.CellPos(CellIndex);
    // Column 3, row 2 starts at 3 and 2 pitches from the grid's corner in logical pixels. The size
    // is a whole pitch, so neighbouring cells meet.
    return ScreenPixels(
        Board, {Board->mapToGlobal(QPoint(place.x * CellPitch, place.y * CellPitch)), QSize(CellPitch, CellPitch)});
}

QAccessible::State TAccessibleCell::state() const
{
    QAccessible::State state;
    // Returns before the grid or the engine's cells are read, as neither may be there for this
    // index.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !Board->isVisible();
    // Only a ball can be picked up.
    state.selectable = Engine.Board.Cells[std::size_t(CellIndex)] >= 0;
    state.selected = isSelected();
    return state;
}

void* TAccessibleCell::interface_cast(QAccessible::InterfaceType type)
{
    // Converted to the table cell base first, since Qt reads the void pointer as exactly that
    // type.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

bool TAccessibleCell::isSelected() const
{
    return isValid() && Engine.SelectedCell == CellIndex;
}

int TAccessibleCell::columnIndex() const
{
    return isValid() ? Engine.CellPos(CellIndex).x : -1;
}

int TAccessibleCell::rowIndex() const
{
    return isValid() ? Engine.CellPos(CellIndex).y : -1;
}
