// TLCDLabel: a widget that shows its caption as a character LCD module of dot-matrix cells.
#pragma once

#include "DevicePixels.h"
#include "LCDMatrices.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QDropEvent;
class QPainter;

// Colours are QColor values; the frame's system colours come from the widget's palette:
// button highlight = QPalette::Light, button shadow = QPalette::Dark, button face = QPalette::Button.
// The size always follows the cell grid: properties set it at the next paint (ApplyLayout), and a
// size set from outside is turned into whole cells and lines at the next paint (FitToBounds).
class TLCDLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(LCDMatrices::TDotMatrix DotMatrix READ DotMatrix WRITE SetDotMatrix)
    Q_PROPERTY(TPixelSize PixelSize READ PixelSize WRITE SetPixelSize)
    Q_PROPERTY(int PixelSpacing READ PixelSpacing WRITE SetPixelSpacing)
    Q_PROPERTY(TPixelShape PixelShape READ PixelShape WRITE SetPixelShape)
    Q_PROPERTY(int CharSpacing READ CharSpacing WRITE SetCharSpacing)
    Q_PROPERTY(int LineSpacing READ LineSpacing WRITE SetLineSpacing)
    Q_PROPERTY(int BorderSpace READ BorderSpace WRITE SetBorderSpace)
    Q_PROPERTY(int TextLines READ TextLines WRITE SetTextLines)
    Q_PROPERTY(int NoOfChars READ NoOfChars WRITE SetNoOfChars)
    Q_PROPERTY(QColor BackGround READ BackGround WRITE SetBackGround)
    Q_PROPERTY(TLCDBorder BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(QColor PixelOn READ PixelOn WRITE SetPixelOn)
    Q_PROPERTY(QColor PixelOff READ PixelOff WRITE SetPixelOff)
    // The values at which a stored form may leave a property out. PixelOff is left out only at
    // its initial value, so that a reader, which gives an absent PixelOff 0xAAAAAA, reads back
    // exactly what was written.
    Q_CLASSINFO("DotMatrix.StoredDefault", "mat5x7")
    Q_CLASSINFO("PixelSize.StoredDefault", "pix2x2")
    Q_CLASSINFO("PixelShape.StoredDefault", "Square")
    Q_CLASSINFO("BackGround.StoredDefault", "#c0c0c0")
    Q_CLASSINFO("BorderStyle.StoredDefault", "Lowered")
    Q_CLASSINFO("BorderColor.StoredDefault", "#000000")
    Q_CLASSINFO("PixelOn.StoredDefault", "#000000")
    Q_CLASSINFO("PixelOff.StoredDefault", "#aaaaaa")

public:
    using TDotMatrix = LCDMatrices::TDotMatrix;
    // Edge of one dot in pixels: the ordinal + 2.
    enum class TPixelSize {
        pix2x2,
        pix3x3,
        pix4x4,
        pix5x5,
        pix6x6,
        pix7x7,
        pix8x8,
        pix9x9,
        pix10x10,
        pix11x11,
        pix12x12
    };
    Q_ENUM(TPixelSize)
    enum class TPixelShape { Square, Shaped, Round };
    Q_ENUM(TPixelShape)
    enum class TLCDBorder { Raised, Lowered, Single, None };
    Q_ENUM(TLCDBorder)
    // Where a drag stands when the label is asked whether it takes it.
    enum class TDragState { DragEnter, DragLeave, DragMove };
    Q_ENUM(TDragState)

    // Shows a refused property value to the user; the default is a modal error box.
    using ErrorReporter = std::function<void(const QString& message)>;

    // The longest caption kept; a longer one is cut to its first MaxCaptionLength characters.
    static constexpr int MaxCaptionLength = 255;

    explicit TLCDLabel(QWidget* parent = nullptr);
    ~TLCDLabel() override;

    QString Caption() const { return TextBuffer; }
    TDotMatrix DotMatrix() const { return FDotMatrix; }
    TPixelSize PixelSize() const { return FPixelSize; }
    int PixelSpacing() const { return FPixelSpacing; }
    TPixelShape PixelShape() const { return FPixelShape; }
    int CharSpacing() const { return FCharSpacing; }
    int LineSpacing() const { return FLineSpacing; }
    int BorderSpace() const { return FBorderSpace; }
    int TextLines() const { return FTextLines; }
    int NoOfChars() const { return FNoOfChars; }
    QColor BackGround() const { return FBackGround; }
    TLCDBorder BorderStyle() const { return FBorderStyle; }
    QColor BorderColor() const { return FBorderColor; }
    QColor PixelOn() const { return FPixelOn; }
    QColor PixelOff() const { return FPixelOff; }

    // A new text is drawn at once when the label is on screen; an equal one changes nothing.
    // Each character's code is its Unicode value, so codes 128..255 are the Latin-1 characters.
    void SetCaption(const QString& value);
    void SetDotMatrix(TDotMatrix value);
    void SetPixelSize(TPixelSize value);
    void SetPixelSpacing(int value);  // refuses values below 0
    void SetPixelShape(TPixelShape value);
    void SetCharSpacing(int value);  // refuses values below 0
    void SetLineSpacing(int value);  // refuses values below 0
    void SetBorderSpace(int value);  // refuses values below 0
    void SetTextLines(int value);    // refuses values below 1
    void SetNoOfChars(int value);    // refuses values below 1
    void SetBackGround(const QColor& value);
    void SetBorderStyle(TLCDBorder value);
    void SetBorderColor(const QColor& value);
    void SetPixelOn(const QColor& value);
    void SetPixelOff(const QColor& value);

    // Replaces how refusals are shown (tests record them); an empty function restores the box.
    void SetErrorReporter(ErrorReporter reporter);

    // The size the properties give, frame included.
    QSize sizeHint() const override;

signals:
    // The mouse on the label, positions in the label's own logical pixels. A click is a left press
    // and release on the label; a double click sends OnDblClick and then OnMouseDown for its second
    // press, and no OnClick. Moves are reported with no button held too.
    void OnClick(QPoint position);
    void OnDblClick(QPoint position);
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // A drag over the label: `source` is the object that started it in this program (null for a
    // drag from elsewhere). A receiver may clear `*accept` (set on entry) to refuse the drop. The
    // label takes drops only once something listens to OnDragOver.
    void OnDragOver(QObject* source, QPoint position, TDragState state, bool* accept);
    void OnDragDrop(QObject* source, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

    // Lays out, draws the whole label off screen and copies it to the widget in one transfer.
    // Only valid inside a paint event.
    void Paint();

private:
    struct Geometry {
        int DotSize;
        int MatrixCols;
        int MatrixRows;
        int CharWidth;
        int CharHeight;
    };
    Geometry CellGeometry() const;
    QSize GridSize(int noOfChars, int textLines, const Geometry& cell) const;

    void ComputeShadeColor();
    void ApplyLayout();
    void FitToBounds();
    void UseCellGeometry(const Geometry& cell);
    void SetSizeFromGrid();
    void PaintCaption(QPainter& canvas, const TDevicePixels& device) const;
    void PaintCharacter(QPainter& canvas, const TDevicePixels& device, int x, int y, int index) const;
    bool AskDragOver(QDropEvent* event, TDragState state);

    // Stores a bounded value: an equal one does nothing, one below `minimum` is reported and
    // kept out, any other is stored and a repaint is scheduled.
    void SetBounded(int& field, int value, int minimum, const char* message);
    template <typename T> void SetPlain(T& field, const T& value);
    void Report(const QString& message);

    TDotMatrix FDotMatrix = TDotMatrix::mat5x7;
    TPixelSize FPixelSize = TPixelSize::pix2x2;
    int FPixelSpacing = 1;
    TPixelShape FPixelShape = TPixelShape::Square;
    int FCharSpacing = 2;
    int FLineSpacing = 2;
    int FBorderSpace = 5;
    int FTextLines = 1;
    int FNoOfChars = 8;
    QColor FBackGround = QColor(0xC0, 0xC0, 0xC0);
    TLCDBorder FBorderStyle = TLCDBorder::Lowered;
    QColor FBorderColor = QColor(0, 0, 0);
    QColor FPixelOn = QColor(0, 0, 0);
    QColor FPixelOff = QColor(0xAA, 0xAA, 0xAA);

    QColor ShadeColor;
    int LastWidth = 0;
    int LastHeight = 0;
    int CharWidth = 0;
    int CharHeight = 0;
    int DotSize = 0;
    int MatrixCols = 0;
    int MatrixRows = 0;
    QString TextBuffer;  // the caption, at most MaxCaptionLength characters

    ErrorReporter ReportError;
    bool ClickPressed = false;
    QPointer<QObject> LastDragSource;
    QPoint LastDragPosition;
};
