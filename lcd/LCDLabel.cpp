// TLCDLabel: layout from the properties, refusal of bad values, and dot-by-dot painting.
#include "LCDLabel.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Layout arithmetic runs in 64 bits and is clamped to what a widget can be, so that huge
// spacings or counts make a huge label rather than an overflow.
int ClampToWidgetSize(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, QWIDGETSIZE_MAX));
}

// The pixels of a filled ellipse inscribed in a dot of `width` x `height` device pixels, as one run
// per row. A pixel belongs to it when its centre lies inside the ellipse, except the dot's four
// corner pixels, which keep the background: at three pixels the centre test alone would take them
// (the circle covers 55% of each), and the dot would look square. A two-pixel dot is all corners;
// its ellipse lights the top-left pixel, so a Round dot still shows and a Shaped dot keeps its shade.
// (QPainter's aliased ellipse is lopsided at a few pixels, and a dot must look the same wherever it sits.)
struct DiscRow {
    int First;
    int Length;
};

std::vector<DiscRow> DiscRows(int width, int height)
{
    std::vector<DiscRow> rows(std::size_t(std::max(height, 0)), DiscRow{0, 0});
    const qint64 w = width, h = height;
    const auto inside = [&](qint64 x, qint64 y) {
        const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
        return !corner &&
               (2 * x + 1 - w) * (2 * x + 1 - w) * h * h + (2 * y + 1 - h) * (2 * y + 1 - h) * w * w < w * w * h * h;
    };
    bool any = false;
    for (int y = 0; y < height; ++y) {
        int first = 0;
        while (first < width && !inside(first, y))
            ++first;
        int last = width - 1;
        while (last >= first && !inside(last, y))
            --last;
        rows[y] = {first, last - first + 1};
        any = any || rows[y].Length > 0;
    }
    if (!any && width > 0 && height > 0)
        rows[0] = {0, 1};
    return rows;
}

void FillDisc(QPainter& canvas, const QRect& square, const std::vector<DiscRow>& disc, const QColor& colour)
{
    for (int y = 0; y < square.height() && y < int(disc.size()); ++y)
        if (disc[y].Length > 0)
            canvas.fillRect(square.left() + disc[y].First, square.top() + y, disc[y].Length, 1, colour);
}

template <typename Enum> bool IsEnumValue(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value)) != nullptr;
}

}  // namespace

TLCDLabel::TLCDLabel(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // OnMouseMove reports moves with no button held too.
    setMouseTracking(true);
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

template <typename T> void TLCDLabel::SetPlain(T& field, const T& value)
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
    ShadeColor = QColor(FPixelOn.red() / 2, FPixelOn.green() / 2, FPixelOn.blue() / 2, FPixelOn.alpha());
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
    const qint64 width =
        2 * qint64(FBorderSpace) + (qint64(noOfChars) - 1) * FCharSpacing + qint64(noOfChars) * cell.CharWidth + 2;
    const qint64 height =
        2 * qint64(FBorderSpace) + (qint64(textLines) - 1) * FLineSpacing + qint64(textLines) * cell.CharHeight + 2;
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
    const QSize grid = GridSize(FNoOfChars, FTextLines, {DotSize, MatrixCols, MatrixRows, CharWidth, CharHeight});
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
    // Drawn in device pixels: every logical rectangle covers whole device pixels, so the frame stays
    // one sharp logical pixel wide and the dots are shaped at the screen's own resolution.
    const TDevicePixels device{devicePixelRatioF()};
    QImage frame(device(w), device(h), QImage::Format_RGB32);
    if (frame.isNull())
        return;
    {
        QPainter canvas(&frame);
        const auto fill = [&](int x, int y, int width, int height, const QColor& colour) {
            canvas.fillRect(device(QRect(x, y, width, height)), colour);
        };
        QColor outline;
        switch (FBorderStyle) {
        case TLCDBorder::Raised:
        case TLCDBorder::Lowered: outline = palette().color(QPalette::Light); break;
        case TLCDBorder::Single: outline = FBorderColor; break;
        case TLCDBorder::None: outline = palette().color(QPalette::Button); break;
        }
        fill(0, 0, w, h, outline);
        fill(1, 1, w - 2, h - 2, FBackGround);

        // The shadow edges, as a polyline that leaves out its last point would draw them.
        const QColor shadow = palette().color(QPalette::Dark);
        if (FBorderStyle == TLCDBorder::Raised) {
            fill(0, h - 1, w - 1, 1, shadow);
            fill(w - 1, 1, 1, h - 1, shadow);
        } else if (FBorderStyle == TLCDBorder::Lowered) {
            fill(1, 0, w - 1, 1, shadow);
            fill(0, 0, 1, h - 1, shadow);
        }
        PaintCaption(canvas, device);
    }
    frame.setDevicePixelRatio(device.Ratio);
    QPainter screen(this);
    screen.setCompositionMode(QPainter::CompositionMode_Source);
    screen.drawImage(0, 0, frame);
}

void TLCDLabel::PaintCaption(QPainter& canvas, const TDevicePixels& device) const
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
            PaintCharacter(canvas, device, int(x), int(y), index);
        }
    }
}

void TLCDLabel::PaintCharacter(QPainter& canvas, const TDevicePixels& device, int x, int y, int index) const
{
    const qint64 step = qint64(DotSize) + FPixelSpacing;
    // At a fractional ratio dots differ by a device pixel; the shape is worked out per dot size.
    QSize discSize;
    std::vector<DiscRow> disc;
    for (int row = 1; row <= MatrixRows; ++row) {
        const qint64 top = y + (row - 1) * step;
        if (top >= height())
            break;
        for (int col = 1; col <= MatrixCols; ++col) {
            const qint64 left = x + (col - 1) * step;
            if (left >= width())
                break;
            const QRect dot = device(QRect(int(left), int(top), DotSize, DotSize));
            const QColor& colour = LCDMatrices::IsDotLit(FDotMatrix, index, row, col) ? FPixelOn : FPixelOff;
            if (FPixelShape != TPixelShape::Square && dot.size() != discSize) {
                discSize = dot.size();
                disc = DiscRows(dot.width(), dot.height());
            }
            switch (FPixelShape) {
            case TPixelShape::Square: canvas.fillRect(dot, colour); break;
            case TPixelShape::Round: FillDisc(canvas, dot, disc, colour); break;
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

// ---- mouse and drag events ---------------------------------------------------------------

namespace {

QPoint LogicalPixel(const QPointF& position)
{
    return {int(std::floor(position.x())), int(std::floor(position.y()))};
}

}  // namespace

void TLCDLabel::mousePressEvent(QMouseEvent* event)
{
    // A click is a left press and a left release on the label; the press of a double click
    // starts none, so a double click gives one OnClick and one OnDblClick.
    if (event->button() == Qt::LeftButton)
        ClickPressed = true;
    emit OnMouseDown(event->button(), event->modifiers(), LogicalPixel(event->position()));
}

void TLCDLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        ClickPressed = false;
        emit OnDblClick(LogicalPixel(event->position()));
    }
    emit OnMouseDown(event->button(), event->modifiers(), LogicalPixel(event->position()));
}

void TLCDLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit OnMouseMove(event->buttons(), event->modifiers(), LogicalPixel(event->position()));
}

void TLCDLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = LogicalPixel(event->position());
    if (event->button() == Qt::LeftButton && ClickPressed) {
        ClickPressed = false;
        if (rect().contains(position))
            emit OnClick(position);
    }
    emit OnMouseUp(event->button(), event->modifiers(), position);
}

void TLCDLabel::connectNotify(const QMetaMethod& signal)
{
    // Like a control that only takes drops when somebody answers its drag-over question.
    if (signal == QMetaMethod::fromSignal(&TLCDLabel::OnDragOver))
        setAcceptDrops(true);
    QWidget::connectNotify(signal);
}

bool TLCDLabel::AskDragOver(QDropEvent* event, TDragState state)
{
    LastDragSource = event->source();
    LastDragPosition = LogicalPixel(event->position());
    bool accept = true;
    emit OnDragOver(event->source(), LastDragPosition, state, &accept);
    return accept;
}

void TLCDLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (AskDragOver(event, TDragState::DragEnter))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TLCDLabel::dragMoveEvent(QDragMoveEvent* event)
{
    if (AskDragOver(event, TDragState::DragMove))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TLCDLabel::dragLeaveEvent(QDragLeaveEvent*)
{
    // Qt names neither source nor position on leaving; the last ones asked about stand for them.
    bool accept = false;
    emit OnDragOver(LastDragSource, LastDragPosition, TDragState::DragLeave, &accept);
}

void TLCDLabel::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    emit OnDragDrop(event->source(), LogicalPixel(event->position()));
}
