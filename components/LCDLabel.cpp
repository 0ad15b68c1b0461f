// TLCDLabel: layout from the properties, refusal of bad values, and dot-by-dot painting.
#include "LCDLabel.h"

#include <QImage>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPainter>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Layout arithmetic runs in 64 bits and is clamped to what a widget can be, so that huge
// spacings or counts make a huge label rather than an overflow.
int ClampToWidgetSize(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, QWIDGETSIZE_MAX));
}

// The rows of a filled circle inscribed in a square of `size` pixels: a pixel belongs to it when
// its centre lies inside the circle. QPainter's aliased ellipse is lopsided at a few pixels, and
// a dot must look the same wherever it sits.
struct DiscRow {
    int First;
    int Length;
};
constexpr int LargestDot = 12;

std::array<DiscRow, LargestDot> DiscRows(int size)
{
    std::array<DiscRow, LargestDot> rows{};
    for (int y = 0; y < size && y < LargestDot; ++y) {
        const int dy = 2 * y + 1 - size;
        int first = 0;
        while (first < size && (2 * first + 1 - size) * (2 * first + 1 - size) + dy * dy > size * size)
            ++first;
        rows[y] = {first, size - 2 * first};
    }
    return rows;
}

void FillDisc(QPainter& canvas, const QRect& square, const std::array<DiscRow, LargestDot>& disc,
              const QColor& colour)
{
    for (int y = 0; y < square.height() && y < LargestDot; ++y)
        if (disc[y].Length > 0)
            canvas.fillRect(square.left() + disc[y].First, square.top() + y, disc[y].Length, 1,
                            colour);
}

template <typename Enum>
bool IsEnumValue(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value)) != nullptr;
}

}  // namespace

TLCDLabel::TLCDLabel(QWidget* parent)
    : QWidget(parent)
{
    // Every paint covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetErrorReporter({});
    ComputeShadeColor();
    ApplyLayout();
}

TLCDLabel::~TLCDLabel() = default;

void TLCDLabel::SetErrorReporter(ErrorReporter reporter)
{
    if (reporter) {
        ReportError = std::move(reporter);
        return;
    }
    ReportError = [this](const QString& message) {
        QMessageBox::critical(this, QStringLiteral("Error"), message, QMessageBox::Ok);
    };
}

void TLCDLabel::Report(const QString& message)
{
    ReportError(message);
}

// ---- property setters ------------------------------------------------------------------

void TLCDLabel::SetCaption(const QString& value)
{
    const QString text = value.left(MaxCaptionLength);
    if (text == TextBuffer)
        return;
    TextBuffer = text;
    // Drawn now rather than on the next pass of the event loop: the game changes the score in
    // the middle of a turn that blocks the GUI thread, and the player must see it then.
    repaint();
}

template <typename T>
void TLCDLabel::SetPlain(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void TLCDLabel::SetBounded(int& field, int value, int minimum, const char* message)
{
    if (field == value)
        return;
    if (value < minimum) {
        Report(QString::fromLatin1(message));
        return;
    }
    field = value;
    update();
}

void TLCDLabel::SetDotMatrix(TDotMatrix value)
{
    if (IsEnumValue(value))
        SetPlain(FDotMatrix, value);
}

void TLCDLabel::SetPixelSize(TPixelSize value)
{
    if (IsEnumValue(value))
        SetPlain(FPixelSize, value);
}

void TLCDLabel::SetPixelShape(TPixelShape value)
{
    if (IsEnumValue(value))
        SetPlain(FPixelShape, value);
}

void TLCDLabel::SetBorderStyle(TLCDBorder value)
{
    if (IsEnumValue(value))
        SetPlain(FBorderStyle, value);
}

void TLCDLabel::SetPixelSpacing(int value)
{
    SetBounded(FPixelSpacing, value, 0, "Pixel spacing can not be less than zero!");
}

void TLCDLabel::SetCharSpacing(int value)
{
    SetBounded(FCharSpacing, value, 0, "Character spacing can not be less than zero!");
}

void TLCDLabel::SetLineSpacing(int value)
{
    SetBounded(FLineSpacing, value, 0, "Line spacing can not be less than zero!");
}

void TLCDLabel::SetBorderSpace(int value)
{
    SetBounded(FBorderSpace, value, 0, "Border spacing can not be less than zero!");
}

void TLCDLabel::SetTextLines(int value)
{
    SetBounded(FTextLines, value, 1, "Display needs at least on line!");
}

void TLCDLabel::SetNoOfChars(int value)
{
    SetBounded(FNoOfChars, value, 1, "Display needs at least one character!");
}

void TLCDLabel::SetBackGround(const QColor& value)
{
    SetPlain(FBackGround, value.toRgb());
}

void TLCDLabel::SetBorderColor(const QColor& value)
{
    SetPlain(FBorderColor, value.toRgb());
}

void TLCDLabel::SetPixelOn(const QColor& value)
{
    const QColor rgb = value.toRgb();
    if (rgb == FPixelOn)
        return;
    FPixelOn = rgb;
    ComputeShadeColor();
    update();
}

void TLCDLabel::SetPixelOff(const QColor& value)
{
    SetPlain(FPixelOff, value.toRgb());
}

// ---- layout ------------------------------------------------------------------------------

void TLCDLabel::ComputeShadeColor()
{
    if (!FPixelOn.isValid()) {
        ShadeColor = FPixelOn;
        return;
    }
    ShadeColor = QColor(FPixelOn.red() / 2, FPixelOn.green() / 2, FPixelOn.blue() / 2,
                        FPixelOn.alpha());
}

TLCDLabel::Geometry TLCDLabel::CellGeometry() const
{
    const int dotSize = int(FPixelSize) + 2;
    const LCDMatrices::MatrixGeometry matrix = LCDMatrices::GeometryOf(FDotMatrix);
    const auto extent = [&](int dots) {
        return ClampToWidgetSize(qint64(dots) * dotSize + qint64(dots - 1) * FPixelSpacing);
    };
    return {dotSize, matrix.Cols, matrix.Rows, extent(matrix.Cols), extent(matrix.Rows)};
}

QSize TLCDLabel::GridSize(int noOfChars, int textLines, const Geometry& cell) const
{
    // The final 2 is the one-pixel frame on both sides.
    const qint64 width = 2 * qint64(FBorderSpace) + (qint64(noOfChars) - 1) * FCharSpacing
                         + qint64(noOfChars) * cell.CharWidth + 2;
    const qint64 height = 2 * qint64(FBorderSpace) + (qint64(textLines) - 1) * FLineSpacing
                          + qint64(textLines) * cell.CharHeight + 2;
    return {ClampToWidgetSize(width), ClampToWidgetSize(height)};
}

QSize TLCDLabel::sizeHint() const
{
    return GridSize(FNoOfChars, FTextLines, CellGeometry());
}

void TLCDLabel::UseCellGeometry(const Geometry& cell)
{
    DotSize = cell.DotSize;
    MatrixCols = cell.MatrixCols;
    MatrixRows = cell.MatrixRows;
    CharWidth = cell.CharWidth;
    CharHeight = cell.CharHeight;
}

void TLCDLabel::SetSizeFromGrid()
{
    const QSize grid =
        GridSize(FNoOfChars, FTextLines, {DotSize, MatrixCols, MatrixRows, CharWidth, CharHeight});
    if (grid != size()) {
        resize(grid);
        updateGeometry();  // a layout that holds the label takes the new size hint
    }
    LastWidth = width();
    LastHeight = height();
}

void TLCDLabel::ApplyLayout()
{
    UseCellGeometry(CellGeometry());
    SetSizeFromGrid();
}

void TLCDLabel::FitToBounds()
{
    UseCellGeometry(CellGeometry());
    // Whole cells and lines that fit; the frame is not subtracted, as the snap below restores it.
    const auto fit = [](qint64 room, qint64 spacing, qint64 cell) {
        const qint64 count = (room + spacing) / (cell + spacing);
        return int(std::clamp<qint64>(count, 1, std::numeric_limits<int>::max()));
    };
    // Bypasses the setters: a fitted count is never refused and needs no extra repaint.
    FNoOfChars = fit(qint64(width()) - 2 * qint64(FBorderSpace), FCharSpacing, CharWidth);
    FTextLines = fit(qint64(height()) - 2 * qint64(FBorderSpace), FLineSpacing, CharHeight);
    SetSizeFromGrid();
}

// ---- painting ----------------------------------------------------------------------------

void TLCDLabel::paintEvent(QPaintEvent*)
{
    Paint();
}

void TLCDLabel::Paint()
{
    if (width() != LastWidth || height() != LastHeight) {
        LastWidth = width();
        LastHeight = height();
        FitToBounds();
    } else {
        ApplyLayout();
    }

    const int w = width();
    const int h = height();
    QImage frame(w, h, QImage::Format_RGB32);
    if (frame.isNull())
        return;
    {
        QPainter canvas(&frame);
        QColor outline;
        switch (FBorderStyle) {
        case TLCDBorder::Raised:
        case TLCDBorder::Lowered: outline = palette().color(QPalette::Light); break;
        case TLCDBorder::Single: outline = FBorderColor; break;
        case TLCDBorder::None: outline = palette().color(QPalette::Button); break;
        }
        canvas.fillRect(0, 0, w, h, outline);
        canvas.fillRect(1, 1, w - 2, h - 2, FBackGround);

        // The shadow edges, as a polyline that leaves out its last point would draw them.
        const QColor shadow = palette().color(QPalette::Dark);
        if (FBorderStyle == TLCDBorder::Raised) {
            canvas.fillRect(0, h - 1, w - 1, 1, shadow);
            canvas.fillRect(w - 1, 1, 1, h - 1, shadow);
        } else if (FBorderStyle == TLCDBorder::Lowered) {
            canvas.fillRect(1, 0, w - 1, 1, shadow);
            canvas.fillRect(0, 0, 1, h - 1, shadow);
        }
        PaintCaption(canvas);
    }
    QPainter screen(this);
    screen.setCompositionMode(QPainter::CompositionMode_Source);
    screen.drawImage(0, 0, frame);
}

void TLCDLabel::PaintCaption(QPainter& canvas) const
{
    // The caption ends at its last character or at an embedded NUL, whichever comes first;
    // every cell after the end shows the space.
    const qint64 length = [&] {
        const qsizetype nul = TextBuffer.indexOf(QChar(0));
        return qint64(nul < 0 ? TextBuffer.size() : nul);
    }();
    const qint64 stepX = qint64(CharWidth) + FCharSpacing;
    const qint64 stepY = qint64(CharHeight) + FLineSpacing;
    const int start = ClampToWidgetSize(qint64(FBorderSpace) + 1);

    // Cells beyond the widget's edge (possible only when the size hit the widget limit) are
    // skipped: they could not be seen, and there may be very many of them.
    qint64 y = start;
    for (int line = 0; line < FTextLines && y < height(); ++line, y += stepY) {
        qint64 x = start;
        for (int cell = 0; cell < FNoOfChars && x < width(); ++cell, x += stepX) {
            const qint64 i = qint64(line) * FNoOfChars + cell;
            const int index = i < length ? int(TextBuffer.at(i).unicode()) - 32 : 0;
            PaintCharacter(canvas, int(x), int(y), index);
        }
    }
}

void TLCDLabel::PaintCharacter(QPainter& canvas, int x, int y, int index) const
{
    const qint64 step = qint64(DotSize) + FPixelSpacing;
    const std::array<DiscRow, LargestDot> disc = DiscRows(DotSize);
    for (int row = 1; row <= MatrixRows; ++row) {
        const qint64 top = y + (row - 1) * step;
        if (top >= height())
            break;
        for (int col = 1; col <= MatrixCols; ++col) {
            const qint64 left = x + (col - 1) * step;
            if (left >= width())
                break;
            const QRect dot(int(left), int(top), DotSize, DotSize);
            const QColor& colour =
                LCDMatrices::IsDotLit(FDotMatrix, index, row, col) ? FPixelOn : FPixelOff;
            switch (FPixelShape) {
            case TPixelShape::Square:
                canvas.fillRect(dot, colour);
                break;
            case TPixelShape::Round:
                FillDisc(canvas, dot, disc, colour);
                break;
            case TPixelShape::Shaped:
                // Decided on the colour, not on the lookup: with PixelOff equal to PixelOn
                // every dot is drawn the lit way.
                if (colour == FPixelOn) {
                    canvas.fillRect(dot, ShadeColor);
                    FillDisc(canvas, dot, disc, FPixelOn);
                } else {
                    canvas.fillRect(dot, colour);
                }
                break;
            }
        }
    }
}
