// The LCD label's character matrices: the six kinds, their dot geometry and the dot lookup.
#pragma once

#include <QObject>

namespace LCDMatrices {
Q_NAMESPACE

// Which glyph table a label draws from; the order of values is part of stored forms.
enum class TDotMatrix { mat5x7, mat5x8, mat7x9, mat9x12, Hitachi, Hitachi2 };
Q_ENUM_NS(TDotMatrix)

struct MatrixGeometry {
    int Cols;
    int Rows;
};

// Dot columns and rows of one character cell; a value outside the enumeration counts as mat5x7.
MatrixGeometry GeometryOf(TDotMatrix matrix) noexcept;

// Whether dot (row, column) of the glyph at `index` (character code minus 32) is lit. Rows and
// columns count from 1. An index, row or column outside the kind's range has no dot: the answer
// is false and no table is read.
bool IsDotLit(TDotMatrix matrix, int index, int row, int column) noexcept;

}  // namespace LCDMatrices
