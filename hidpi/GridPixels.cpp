// Logical pixels of the board's ruled grid to device pixels: every line equally wide, cells as equal as the ratio allows.
#include "GridPixels.h"

#include <algorithm>
#include <cmath>

namespace {

// a / b rounded half up, for the non-negative values of a grid.
int RoundedQuotient(long long a, long long b)
{
    return int((2 * a + b) / (2 * b));
}

int Rounded(double value)
{
    return int(std::floor(value + 0.5));
}

}  // namespace

TGridPixels::TGridPixels(double ratio, int cells, int pitch, int deviceSide)
    : Cells(std::max(cells, 1)),
      Pitch(std::max(pitch, 3)),
      Line(std::max(1, Rounded(ratio))),
      DeviceSide(std::max(deviceSide, Cells * (Line + 1) + Line)),
      Ratio(ratio)
{
}

int TGridPixels::LineStart(int index) const
{
    // The lines' starts spread evenly from 0 to the last line's, which ends the grid's image.
    return RoundedQuotient(static_cast<long long>(index) * (DeviceSide - Line), Cells);
}

int TGridPixels::Inside(int index, int offset) const
{
    const int left = InsideLeft(index), width = InsideWidth(index);
    if (offset <= 1)
        return left;
    if (offset >= Pitch)
        return left + width;
    const int squareSide = Pitch - 3;
    const int square = std::clamp(Rounded(squareSide * Ratio), 0, width);
    const int squareLeft = left + (width - square) / 2;
    return squareLeft + RoundedQuotient(static_cast<long long>(offset - 2) * square, squareSide);
}

int TGridPixels::operator()(int logical) const
{
    const int gridEnd = Cells * Pitch + 1;
    if (logical <= 0)
        return Rounded(logical * Ratio);
    if (logical >= gridEnd)
        return DeviceSide + Rounded((logical - gridEnd) * Ratio);
    const int cell = logical / Pitch;
    const int offset = logical - cell * Pitch;
    if (offset == 0)
        return LineStart(cell);
    if (cell == Cells)
        return DeviceSide;
    return Inside(cell, offset);
}

QRect TGridPixels::operator()(const QRect& logical) const
{
    const int left = (*this)(logical.left());
    const int top = (*this)(logical.top());
    return QRect(left, top, (*this)(logical.left() + logical.width()) - left,
                 (*this)(logical.top() + logical.height()) - top);
}
