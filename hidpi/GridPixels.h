// Logical pixels of the board's ruled grid to device pixels: every line equally wide, cells as equal as the ratio allows.
#pragma once

#include <QRect>

// A grid of `Cells` x `Cells` cells, `Pitch` logical pixels apart, with a line one logical pixel
// wide at each multiple of the pitch, drawn into `DeviceSide` device pixels. Each cell holds a
// square that keeps one logical pixel clear of its lines on every side (where a ball sits, inside
// the selection ring).
//
// Rounding each logical edge to its own nearest device edge, as TDevicePixels does, leaves a line
// at a fractional ratio one or two device pixels wide depending on where it falls: at 1.25 every
// fourth line is doubled, at 1.5 every other. Here every line gets the same whole width, the
// ratio rounded, and the cells between them share what is left, so neighbouring cells differ by
// one device pixel at most. The square is the ratio times its logical side, centred in its cell;
// the ring's two sides share what is left, one device pixel apart at most. At a whole ratio this
// is the plain multiplication, pixel for pixel.
class TGridPixels {
public:
    TGridPixels() = default;
    TGridPixels(double ratio, int cells, int pitch, int deviceSide);

    int operator()(int logical) const;
    QRect operator()(const QRect& logical) const;

    int LineWidth() const { return Line; }
    // Where the line before cell `index` starts, in device pixels; `index == Cells` is the last line.
    int LineStart(int index) const;
    // The device pixels between a cell's lines.
    int InsideLeft(int index) const { return LineStart(index) + Line; }
    int InsideWidth(int index) const { return LineStart(index + 1) - InsideLeft(index); }

private:
    // A cell's inside at a logical offset from its line, 1 (its first pixel) to `Pitch` (the next line).
    int Inside(int index, int offset) const;

    int Cells = 1;
    int Pitch = 3;
    int Line = 1;
    int DeviceSide = 4;
    double Ratio = 1.0;
};
