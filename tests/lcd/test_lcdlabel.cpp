// The LCD label as a caller and a player see it: its size, its pixels, refusals and repaints.
#include "LCDLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMetaProperty>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

using LCDMatrices::TDotMatrix;
using TPixelShape = TLCDLabel::TPixelShape;
using TPixelSize = TLCDLabel::TPixelSize;
using TLCDBorder = TLCDLabel::TLCDBorder;

namespace {

// Also serves as the marker of a lit dot when the character code test searches whole pictures for
// it.
const QColor Maroon(0x80, 0, 0);
const QColor White(0xFF, 0xFF, 0xFF);
// Distinct frame colours, so that a pixel tells which one was drawn.
const QColor Highlight(0x11, 0xEE, 0x22);
const QColor Shadow(0x33, 0x44, 0x99);
const QColor Face(0xAB, 0x70, 0x10);

// The digits as the score display draws them, one string per dot row.
const QHash<QChar, QStringList> Digits = {
    {'0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
    {'1', {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {'2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
    {'3', {"XXXXX", "...X.", "..X..", "...X.", "....X", "X...X", ".XXX."}},
    {'4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
    {'5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
    {'6', {"..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."}},
    {'7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
    {'8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."}},
    {'9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."}},
};

// The main window's score display as its form stores it.
void ApplyScoreSettings(TLCDLabel& label)
{
    // Dot matrix, dot size and dot shape are left at the label's defaults: 5 x 7 dots of 2 x 2
    // pixels, square.
    label.SetCaption(QStringLiteral("0"));
    label.SetPixelSpacing(1);
    label.SetCharSpacing(2);
    label.SetLineSpacing(2);
    label.SetBorderSpace(5);
    label.SetTextLines(1);
    label.SetNoOfChars(4);
    label.SetBackGround(White);
    label.SetBorderStyle(TLCDBorder::Single);
    label.SetBorderColor(White);
    label.SetPixelOn(Maroon);
    label.SetPixelOff(White);
    // Exactly what these settings need. A cell is 5 dots of 2 and 4 gaps of 1, so 14 wide, and by
    // the same sum 20 high. Width is 2 * 5 border + 3 * 2 gaps + 4 * 14 + 2 frame = 74; height is
    // 10 + 20 + 2 = 32.
    label.resize(74, 32);
}

// The lowered and raised frames take their colours from Light and Dark, and a label without a
// border shows Button at its edge. Fixing all three makes the tests independent of the desktop's
// theme.
QPalette FramePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Light, Highlight);
    palette.setColor(QPalette::Dark, Shadow);
    palette.setColor(QPalette::Button, Face);
    return palette;
}

// What the label shows after its next paint (which may first resize it).
QImage Painted(TLCDLabel& label)
{
    // This first picture is thrown away: its paint may change the label's size, and the second one
    // shows the settled state. Each call thus paints at least twice, which matters to tests that
    // count paints.
    label.grab();
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The score display as it must look: maroon dots of the digits on white, `lines` lines of
// four cells, filled left to right and top to bottom from `text`.
QImage ExpectedScore(const QString& text, int lines = 1)
{
    QImage image(74, 10 + (lines - 1) * 2 + lines * 20 + 2, QImage::Format_RGB32);
    image.fill(White);
    // Stops at the last cell or the end of the text. Cells left over stay white, which is right
    // because unlit dots have the background's colour in the score settings.
    for (int i = 0; i < 4 * lines && i < text.size(); ++i) {
        // A character that is not a digit gives an empty list, so its cell stays blank.
        const QStringList& glyph = Digits.value(text[i]);
        const int left = 6 + 16 * (i % 4);
        const int top = 6 + 22 * (i / 4);
        for (int r = 0; r < glyph.size(); ++r)
            for (int c = 0; c < 5; ++c)
                if (glyph[r][c] == QLatin1Char('X'))
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            image.setPixel(left + 3 * c + dx, top + 3 * r + dy, Maroon.rgb());
    }
    return image;
}

// Names the first pixel where two pictures differ, or is empty when they agree.
QString FirstDifference(const QImage& actual, const QImage& expected)
{
    // Sizes are settled first, since the loop below uses the actual picture's bounds for both.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return {};
}

// Gives full opacity in the top byte, as the pixels of a Format_RGB32 picture have, so the two
// compare equal.
QRgb Rgb(const QColor& colour)
{
    return colour.rgb();
}

// A label that counts its paints, on a shown window so that updates really paint.
class CountingLabel : public TLCDLabel {
public:
    using TLCDLabel::TLCDLabel;
    // Goes up for grab() as well as for window updates, so a test reads it either before or after
    // its pictures, with none in between.
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++Paints;
        TLCDLabel::paintEvent(event);
    }
};

// The window owns the label and deletes it. Window has to be declared before Label, whose
// initialiser takes its address.
struct ShownLabel {
    QWidget Window;
    CountingLabel* Label = new CountingLabel(&Window);
    QStringList Refusals;

    ShownLabel()
    {
        // Catches refusals in a list. Without a reporter the label opens a modal box, which would
        // hold the test until someone pressed OK.
        Label->SetErrorReporter([this](const QString& message) { Refusals << message; });
        ApplyScoreSettings(*Label);
        // Larger than the 74 x 32 label, so that layout changes of moderate size stay in view and
        // their repaints are not clipped away.
        Window.resize(200, 100);
        Window.show();
    }
    // Delivers every pending update, so that a scheduled repaint has happened afterwards.
    void Settle()
    {
        // One round may not do: a paint can resize the label, and that schedules another paint for
        // the next round.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
};

}  // namespace

class TestLcdLabel : public QObject {
    Q_OBJECT

private slots:
    void newLabelIs138x32WithLoweredFrameAndGreyDots();
    // Qt Test calls the slot ending in _data first to fill a table, then the slot of the same name
    // once per row. Names and types in QFETCH have to match the columns added there.
    void scoreDisplayMatchesItsWorkedExample_data();
    void scoreDisplayMatchesItsWorkedExample();
    void layoutPropertiesResizeAtTheNextPaint_data();
    void layoutPropertiesResizeAtTheNextPaint();
    void resizeFromOutsideSnapsToWholeCells_data();
    void resizeFromOutsideSnapsToWholeCells();
    void captionIsCutAt255Characters();
    void hugeLayoutValuesGiveTheLargestWidgetInsteadOfOverflowing_data();
    void hugeLayoutValuesGiveTheLargestWidgetInsteadOfOverflowing();
    void refusedValueKeepsTheOldOneAndSaysWhy_data();
    void refusedValueKeepsTheOldOneAndSaysWhy();
    void refusalShowsAModalErrorBoxWithOneOkButton();
    void frameIsDrawnByBorderStyle_data();
    void frameIsDrawnByBorderStyle();
    void dotsAreDrawnByPixelShape_data();
    void dotsAreDrawnByPixelShape();
    void dotShapesAtEveryDotSize_data();
    void dotShapesAtEveryDotSize();
    void mouseEventsAreSignalsWithPositions_data();
    void mouseEventsAreSignalsWithPositions();
    void dragOverAndDropAreSignals();
    void equalValueDoesNotRepaintAndANewOneDoes_data();
    void equalValueDoesNotRepaintAndANewOneDoes();
    void newCaptionIsPaintedAtOnce();
    void propertiesAndEnumsAreReachableByName();
    // Run under AddressSanitizer: every character code in every kind goes through painting.
    void everyCharacterCodePaintsInEveryKind_data();
    void everyCharacterCodePaintsInEveryKind();
};

void TestLcdLabel::newLabelIs138x32WithLoweredFrameAndGreyDots()
{
    TLCDLabel label;
    // Asked before any paint: the size is already right when the label is made. Eight cells of 14,
    // seven gaps of 2, 10 for the border and 2 for the frame make 138.
    QCOMPARE(label.size(), QSize(138, 32));
    QCOMPARE(label.sizeHint(), QSize(138, 32));
    label.setPalette(FramePalette());
    label.SetCaption(QStringLiteral("1"));
    const QImage image = Painted(label);
    QCOMPARE(image.size(), QSize(138, 32));
    // The edges are probed five pixels in, clear of the corners, where two edges meet.
    QCOMPARE(image.pixel(5, 0), Rgb(Shadow));       // top edge
    QCOMPARE(image.pixel(0, 5), Rgb(Shadow));       // left edge
    QCOMPARE(image.pixel(5, 31), Rgb(Highlight));   // bottom edge
    QCOMPARE(image.pixel(137, 5), Rgb(Highlight));  // right edge
    // Lies between the frame and the first dot at (6, 6), so it shows the plain background.
    QCOMPARE(image.pixel(3, 3), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixel(6, 6), qRgb(0xAA, 0xAA, 0xAA));   // unlit top-left dot of '1'
    // The third column starts two steps of 3 pixels after the first: 6 + 2 * 3 = 12.
    QCOMPARE(image.pixel(12, 6), qRgb(0, 0, 0));           // lit top-middle dot of '1'
    // The second cell starts at 6 + 14 + 2 = 22. The caption has one character, and the cells
    // after it still show unlit dots.
    QCOMPARE(image.pixel(22, 6), qRgb(0xAA, 0xAA, 0xAA));  // the second cell is a space
    // The label must not force a native window of its own; it is painted as part of the window it
    // sits in.
    QVERIFY(!label.testAttribute(Qt::WA_NativeWindow));
}

void TestLcdLabel::scoreDisplayMatchesItsWorkedExample_data()
{
    // The text set and the digits expected on the glass differ where a caption is longer than the
    // four cells.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one digit, left-aligned") << "0"
                                             << "0";
    QTest::newRow("four digits fill the cells") << "1234"
                                                << "1234";
    QTest::newRow("five digits show the first four") << "12345"
                                                     << "1234";
    QTest::newRow("every digit once") << "56789"
                                      << "5678";
    QTest::newRow("empty caption is all blank") << ""
                                                << "";
}

void TestLcdLabel::scoreDisplayMatchesItsWorkedExample()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    TLCDLabel label;
    ApplyScoreSettings(label);
    label.SetCaption(caption);
    const QImage image = Painted(label);
    QCOMPARE(label.size(), QSize(74, 32));
    // Compares the entire picture with one built from the digit table, so a stray pixel in a gap
    // or border fails too. The message names the first such pixel.
    const QString difference = FirstDifference(image, ExpectedScore(shown));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestLcdLabel::layoutPropertiesResizeAtTheNextPaint_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QSize>("size");
    // One setting changes per row, from a base of 74 x 32. Here the width is 10 + 5 * 2 + 6 * 14 +
    // 2 = 106.
    QTest::newRow("six cells") << "NoOfChars" << QVariant(6) << QSize(106, 32);
    QTest::newRow("two lines") << "TextLines" << QVariant(2) << QSize(74, 54);
    // Three gaps grow by 3 each, 9 in all: 74 + 9 = 83.
    QTest::newRow("wider cell gaps") << "CharSpacing" << QVariant(5) << QSize(83, 32);
    QTest::newRow("wider border") << "BorderSpace" << QVariant(0) << QSize(64, 22);
    // Without gaps a cell is 10 x 14, so the width is 10 + 6 + 40 + 2 = 58 and the height 10 + 14
    // + 2 = 26.
    QTest::newRow("no dot gaps") << "PixelSpacing" << QVariant(0) << QSize(58, 26);
    // A cell is 9 * 2 + 8 = 26 wide and 12 * 2 + 11 = 35 high.
    QTest::newRow("9 x 12 cells") << "DotMatrix" << QVariant::fromValue(TDotMatrix::mat9x12)
                                  << QSize(10 + 6 + 4 * 26 + 2, 10 + 35 + 2);
    QTest::newRow("tall controller cells")
        << "DotMatrix" << QVariant::fromValue(TDotMatrix::Hitachi2) << QSize(74, 10 + 29 + 2);
    QTest::newRow("3 x 3 dots") << "PixelSize" << QVariant::fromValue(TPixelSize::pix3x3)
                                << QSize(10 + 6 + 4 * 19 + 2, 10 + 27 + 2);
}

void TestLcdLabel::layoutPropertiesResizeAtTheNextPaint()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QSize, size);
    TLCDLabel label;
    ApplyScoreSettings(label);
    // Settles the label at its old size, so that the change measured below comes from the one
    // property.
    Painted(label);
    QVERIFY(label.setProperty(qPrintable(property), value));
    // The hint knows the new size before any paint. The widget itself takes it on at the next one,
    // which the two lines below look at.
    QCOMPARE(label.sizeHint(), size);
    QCOMPARE(Painted(label).size(), size);
    QCOMPARE(label.size(), size);
}

void TestLcdLabel::resizeFromOutsideSnapsToWholeCells_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("snapped");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("lines");
    // Three cells need 10 + 2 * 2 + 3 * 14 + 2 = 58 pixels and four need 74. The switch comes at
    // 72, so 72 and 73 grow to 74 while 71 shrinks to 58.
    QTest::newRow("71 wide: three cells") << QSize(71, 32) << QSize(58, 32) << 3 << 1;
    QTest::newRow("72 wide: four cells") << QSize(72, 32) << QSize(74, 32) << 4 << 1;
    QTest::newRow("73 wide: four cells") << QSize(73, 32) << QSize(74, 32) << 4 << 1;
    // Two lines need 54 and three would need 10 + 4 + 60 + 2 = 76, so 60 is cut back to two.
    QTest::newRow("60 high: two lines") << QSize(74, 60) << QSize(74, 54) << 4 << 2;
    // The grid never falls below one cell on one line: 10 + 14 + 2 = 26 wide and 32 high.
    QTest::newRow("too small: one cell") << QSize(3, 3) << QSize(26, 32) << 1 << 1;
}

void TestLcdLabel::resizeFromOutsideSnapsToWholeCells()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, snapped);
    QFETCH(int, cells);
    QFETCH(int, lines);
    TLCDLabel label;
    ApplyScoreSettings(label);
    label.SetCaption(QStringLiteral("12345678"));
    // Without this paint the settings' own layout change would still be waiting and could mix with
    // the resize that follows.
    Painted(label);
    label.resize(requested);
    // The snapping happens while painting, so a picture has to be taken before the size is asked
    // for.
    label.grab();
    QCOMPARE(label.size(), snapped);
    // A resize from outside rewrites the properties too: the counts follow the size, where
    // elsewhere the size follows the counts.
    QCOMPARE(label.NoOfChars(), cells);
    QCOMPARE(label.TextLines(), lines);
    // The grid is whole again: what remains of the caption fills it in reading order.
    if (snapped.width() == 74) {
        // Done for four-cell widths alone, as ExpectedScore draws no other. At 54 high the second
        // line shows 5678; at 32 the picture ends with 1234.
        const QString difference = FirstDifference(Painted(label), ExpectedScore(QStringLiteral("12345678"), lines));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestLcdLabel::captionIsCutAt255Characters()
{
    TLCDLabel label;
    const QString longText(300, QLatin1Char('7'));
    label.SetCaption(longText);
    // The property itself is shortened, not just the drawing. A caption that merely runs past the
    // last cell, by contrast, is left to the painting to cut.
    QCOMPARE(label.Caption(), longText.left(255));
}

void TestLcdLabel::hugeLayoutValuesGiveTheLargestWidgetInsteadOfOverflowing_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QSize>("size");
    // Dot gaps lie both across and down, so both directions reach Qt's upper limit for a widget.
    // Gaps between characters, below, widen the label and leave its height at 32.
    QTest::newRow("PixelSpacing") << "PixelSpacing" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("CharSpacing") << "CharSpacing" << QSize(QWIDGETSIZE_MAX, 32);
    QTest::newRow("LineSpacing") << "LineSpacing" << QSize(138, 32);  // one line: no gap
    QTest::newRow("BorderSpace") << "BorderSpace" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("TextLines") << "TextLines" << QSize(138, QWIDGETSIZE_MAX);
    QTest::newRow("NoOfChars") << "NoOfChars" << QSize(QWIDGETSIZE_MAX, 32);
}

void TestLcdLabel::hugeLayoutValuesGiveTheLargestWidgetInsteadOfOverflowing()
{
    QFETCH(QString, property);
    QFETCH(QSize, size);
    TLCDLabel label;
    // With eight cells the largest int counts seven times as a character gap, which no int can
    // hold, so the sum has to be made in a wider type or capped on the way.
    QVERIFY(label.setProperty(qPrintable(property), std::numeric_limits<int>::max()));
    // Just the hint is asked for. The label is never painted here, so no picture of that size has
    // to be made.
    QCOMPARE(label.sizeHint(), size);
}

void TestLcdLabel::refusedValueKeepsTheOldOneAndSaysWhy_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    // Gaps and the border may be 0 and the two counts have to be at least 1, so each row uses the
    // first value below its limit. The messages are compared letter for letter: a change of
    // wording in the label needs the same change here.
    QTest::newRow("PixelSpacing -1") << "PixelSpacing" << -1 << "Pixel spacing can not be less than zero!";
    QTest::newRow("CharSpacing -1") << "CharSpacing" << -1 << "Character spacing can not be less than zero!";
    QTest::newRow("LineSpacing -1") << "LineSpacing" << -1 << "Line spacing can not be less than zero!";
    QTest::newRow("BorderSpace -1") << "BorderSpace" << -1 << "Border spacing can not be less than zero!";
    QTest::newRow("TextLines 0") << "TextLines" << 0 << "Display needs at least on line!";
    QTest::newRow("NoOfChars 0") << "NoOfChars" << 0 << "Display needs at least one character!";
    // The far end of the range gets the same answer as 0, so the limit is a comparison and not a
    // test for one special value.
    QTest::newRow("NoOfChars most negative")
        << "NoOfChars" << std::numeric_limits<int>::min() << "Display needs at least one character!";
}

void TestLcdLabel::refusedValueKeepsTheOldOneAndSaysWhy()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(QString, message);
    ShownLabel shown;
    shown.Label->SetCaption(QStringLiteral("1234"));
    shown.Settle();
    // Taken before the paint count is read, because making a picture adds to that count.
    const QImage before = Painted(*shown.Label);
    const QVariant old = shown.Label->property(qPrintable(property));
    const int paints = shown.Label->Paints;

    // The outcome is read from the list of refusals and the property, not from what setProperty
    // returns.
    shown.Label->setProperty(qPrintable(property), value);
    shown.Settle();
    // One refusal makes one message, neither none nor two.
    QCOMPARE(shown.Refusals, QStringList{message});
    QCOMPARE(shown.Label->property(qPrintable(property)), old);
    // Has to come before the next picture, which would raise the count.
    QCOMPARE(shown.Label->Paints, paints);
    const QString difference = FirstDifference(Painted(*shown.Label), before);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestLcdLabel::refusalShowsAModalErrorBoxWithOneOkButton()
{
    TLCDLabel label;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    // Queued before the refusal, since SetNoOfChars does not return while the box is open. The box
    // runs an event loop of its own, the timer fires inside it, and the locals caught by reference
    // are still alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failure here leaves just the lambda; the comparisons after the call then fail on the
        // values never filled in.
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        modal = box->isModal();
        // Closes the box and so lets SetNoOfChars return. What the test needs was copied before,
        // because the box may be gone afterwards.
        box->button(QMessageBox::Ok)->click();
    });
    label.SetNoOfChars(0);
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("Display needs at least one character!"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(modal);
    // A refused value leaves the default of eight cells in place.
    QCOMPARE(label.NoOfChars(), 8);
}

void TestLcdLabel::frameIsDrawnByBorderStyle_data()
{
    QTest::addColumn<TLCDBorder>("style");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QColor>("topRight");
    QTest::addColumn<QColor>("bottomLeft");
    const QColor black(0, 0, 0);
    // The shadow polyline leaves out its last point, so one corner keeps the highlight.
    QTest::newRow("Raised") << TLCDBorder::Raised << Highlight << Highlight << Shadow << Shadow << Highlight << Shadow;
    // The mirror image of Raised: each edge and both corners have the other colour.
    QTest::newRow("Lowered") << TLCDBorder::Lowered << Shadow << Shadow << Highlight << Highlight << Shadow
                             << Highlight;
    // BorderColor is not set in this test, so black is its default.
    QTest::newRow("Single") << TLCDBorder::Single << black << black << black << black << black << black;
    QTest::newRow("None: button face, not the background")
        << TLCDBorder::None << Face << Face << Face << Face << Face << Face;
}

void TestLcdLabel::frameIsDrawnByBorderStyle()
{
    QFETCH(TLCDBorder, style);
    QFETCH(QColor, top);
    QFETCH(QColor, left);
    QFETCH(QColor, bottom);
    QFETCH(QColor, right);
    QFETCH(QColor, topRight);
    QFETCH(QColor, bottomLeft);
    TLCDLabel label;
    label.setPalette(FramePalette());
    // Unlike all the frame colours and the default grey, so that the pixels just inside the frame
    // can be told from it.
    label.SetBackGround(QColor(0x20, 0x30, 0x40));
    label.SetBorderStyle(style);
    const QImage image = Painted(label);
    const int w = image.width();
    const int h = image.height();
    // Corners are left out of the loops, as two edges share them. The top-right and bottom-left
    // ones are compared by themselves below.
    for (int x = 1; x < w - 1; ++x) {
        QCOMPARE(image.pixel(x, 0), Rgb(top));
        QCOMPARE(image.pixel(x, h - 1), Rgb(bottom));
    }
    for (int y = 1; y < h - 1; ++y) {
        QCOMPARE(image.pixel(0, y), Rgb(left));
        QCOMPARE(image.pixel(w - 1, y), Rgb(right));
    }
    QCOMPARE(image.pixel(w - 1, 0), Rgb(topRight));
    QCOMPARE(image.pixel(0, h - 1), Rgb(bottomLeft));
    // Background right inside both corners shows that the frame is one pixel thick.
    QCOMPARE(image.pixel(1, 1), qRgb(0x20, 0x30, 0x40));
    QCOMPARE(image.pixel(w - 2, h - 2), qRgb(0x20, 0x30, 0x40));
}

void TestLcdLabel::dotsAreDrawnByPixelShape_data()
{
    // A dot is judged at two places: its centre, which has the dot's colour in all shapes, and its
    // corner, which tells the shapes apart.
    QTest::addColumn<TPixelShape>("shape");
    QTest::addColumn<QColor>("pixelOff");
    QTest::addColumn<QColor>("litCentre");
    QTest::addColumn<QColor>("litCorner");
    QTest::addColumn<QColor>("unlitCentre");
    QTest::addColumn<QColor>("unlitCorner");
    const QColor red(0xFF, 0, 0);
    const QColor shade(0x7F, 0, 0);
    const QColor grey(0xAA, 0xAA, 0xAA);
    const QColor background(0xC0, 0xC0, 0xC0);
    QTest::newRow("Square") << TPixelShape::Square << grey << red << red << grey << grey;
    QTest::newRow("Round: corners keep the background")
        << TPixelShape::Round << grey << red << background << grey << background;
    // Just the lit dots have a circle on a darker square; the unlit ones are flat grey. In the
    // next row both dot colours are red, and then the unlit dots get circle and shade as well.
    QTest::newRow("Shaped: red circles on 0x7F squares") << TPixelShape::Shaped << grey << red << shade << grey << grey;
    QTest::newRow("Shaped with PixelOff equal to PixelOn: every dot the lit way")
        << TPixelShape::Shaped << red << red << shade << red << shade;
}

void TestLcdLabel::dotsAreDrawnByPixelShape()
{
    QFETCH(TPixelShape, shape);
    QFETCH(QColor, pixelOff);
    QFETCH(QColor, litCentre);
    QFETCH(QColor, litCorner);
    QFETCH(QColor, unlitCentre);
    QFETCH(QColor, unlitCorner);
    TLCDLabel label;
    // Dots of this size have a corner well away from the centre.
    label.SetPixelSize(TPixelSize::pix6x6);
    label.SetPixelShape(shape);
    label.SetPixelOn(QColor(0xFF, 0, 0));
    label.SetPixelOff(pixelOff);
    label.SetCaption(QStringLiteral("1"));  // top row of '1': ..X..
    const QImage image = Painted(label);
    // One dot and the default gap of 1. The lit dot, third in its row, starts at 6 + 2 * 7 = 20.
    const int step = 6 + 1;
    const QPoint unlit(6, 6);           // dot (1, 1)
    const QPoint lit(6 + 2 * step, 6);  // dot (1, 3)
    QCOMPARE(image.pixel(lit + QPoint(3, 3)), Rgb(litCentre));
    QCOMPARE(image.pixel(lit), Rgb(litCorner));
    // The opposite corner of the same dot, so that a shape drawn one pixel too small or off to one
    // side is noticed.
    QCOMPARE(image.pixel(lit + QPoint(5, 5)), Rgb(litCorner));
    QCOMPARE(image.pixel(unlit + QPoint(3, 3)), Rgb(unlitCentre));
    QCOMPARE(image.pixel(unlit), Rgb(unlitCorner));
}

// One lit and one unlit dot, pixel by pixel, per dot size and shape. In the pictures 'X' is
// PixelOn (red), 's' ShadeColor (0x7F0000), 'o' PixelOff (grey) and '.' the background.
void TestLcdLabel::dotShapesAtEveryDotSize_data()
{
    QTest::addColumn<TPixelSize>("size");
    QTest::addColumn<TPixelShape>("shape");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("unlit");
    // Makes n strings of n equal letters: square(2, 'o') is oo over oo.
    const auto square = [](int n, QChar c) { return QStringList(n, QString(n, c)); };
    // The first pair names its type and the others take it over from there. Each turn adds a row
    // such as pix3x3 Square.
    for (const auto& [size, n] :
         {std::pair{TPixelSize::pix2x2, 2}, {TPixelSize::pix3x3, 3}, {TPixelSize::pix4x4, 4}, {TPixelSize::pix6x6, 6}})
        QTest::addRow("pix%dx%d Square", n, n) << size << TPixelShape::Square << square(n, 'X') << square(n, 'o');
    // A two-pixel dot is all corners: its ellipse lights the top-left pixel only.
    QTest::newRow("pix2x2 Round: one pixel")
        << TPixelSize::pix2x2 << TPixelShape::Round << QStringList{"X.", ".."} << QStringList{"o.", ".."};
    // The picture for a lit shaped dot is the round one with its background pixels replaced by the
    // shade. An unlit shaped dot is a full grey square at all four sizes.
    QTest::newRow("pix2x2 Shaped: red circles on 0x7F squares")
        << TPixelSize::pix2x2 << TPixelShape::Shaped << QStringList{"Xs", "ss"} << square(2, 'o');
    QTest::newRow("pix3x3 Round: corners keep the background")
        << TPixelSize::pix3x3 << TPixelShape::Round << QStringList{".X.", "XXX", ".X."}
        << QStringList{".o.", "ooo", ".o."};
    QTest::newRow("pix3x3 Shaped: red circles on 0x7F squares")
        << TPixelSize::pix3x3 << TPixelShape::Shaped << QStringList{"sXs", "XXX", "sXs"} << square(3, 'o');
    QTest::newRow("pix4x4 Round") << TPixelSize::pix4x4 << TPixelShape::Round
                                  << QStringList{".XX.", "XXXX", "XXXX", ".XX."}
                                  << QStringList{".oo.", "oooo", "oooo", ".oo."};
    QTest::newRow("pix4x4 Shaped") << TPixelSize::pix4x4 << TPixelShape::Shaped
                                   << QStringList{"sXXs", "XXXX", "XXXX", "sXXs"} << square(4, 'o');
    const QStringList six{".XXXX.", "XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX", ".XXXX."};
    // Both copies start from the lit round picture. Changing the background letters to s gives the
    // shaped dot, and changing the lit ones to o gives the unlit round dot.
    QStringList sixShaped = six, sixUnlit = six;
    for (QString& row : sixShaped)
        row.replace('.', 's');
    for (QString& row : sixUnlit)
        row.replace('X', 'o');
    QTest::newRow("pix6x6 Round") << TPixelSize::pix6x6 << TPixelShape::Round << six << sixUnlit;
    QTest::newRow("pix6x6 Shaped") << TPixelSize::pix6x6 << TPixelShape::Shaped << sixShaped << square(6, 'o');
}

void TestLcdLabel::dotShapesAtEveryDotSize()
{
    QFETCH(TPixelSize, size);
    QFETCH(TPixelShape, shape);
    QFETCH(QStringList, lit);
    QFETCH(QStringList, unlit);
    TLCDLabel label;
    label.SetPixelSize(size);
    label.SetPixelShape(shape);
    label.SetPixelOn(QColor(0xFF, 0, 0));
    label.SetPixelOff(QColor(0xAA, 0xAA, 0xAA));
    label.SetCaption(QStringLiteral("1"));  // top row of '1': ..X..
    const QImage image = Painted(label);
    const QHash<QChar, QRgb> colours = {
        {'X', qRgb(0xFF, 0, 0)}, {'s', qRgb(0x7F, 0, 0)}, {'o', qRgb(0xAA, 0xAA, 0xAA)}, {'.', qRgb(0xC0, 0xC0, 0xC0)}};
    // Turns the enumerator into the dot's width and has to agree with the row's picture: pix2x2
    // counts as 0 and gives 2, pix6x6 has to count as 4 to give 6. A new enumerator in between
    // would upset this.
    const int n = int(size) + 2;
    const int step = n + 1;
    // Returns the first wrong pixel as text, or nothing. The verdict is left to the caller,
    // because QVERIFY2 in here would end the lambda and not the test.
    const auto check = [&](QPoint dot, const QStringList& picture) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (image.pixel(dot + QPoint(x, y)) != colours.value(picture[y][x]))
                    return QStringLiteral("pixel (%1, %2) of the dot at (%3, %4) is #%5, expected '%6'")
                        .arg(x)
                        .arg(y)
                        .arg(dot.x())
                        .arg(dot.y())
                        .arg(image.pixel(dot + QPoint(x, y)) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                        .arg(picture[y][x]);
        return QString();
    };
    // For dots of 2 the lit one starts at 6 + 2 * 3 = 12, for dots of 6 at 6 + 2 * 7 = 20.
    const QString litFault = check({6 + 2 * step, 6}, lit);  // dot (1, 3)
    QVERIFY2(litFault.isEmpty(), qPrintable(litFault));
    const QString unlitFault = check({6, 6}, unlit);  // dot (1, 1)
    QVERIFY2(unlitFault.isEmpty(), qPrintable(unlitFault));
}

// What the label reports, in the order it reports it, for one way of using the mouse on it.
void TestLcdLabel::mouseEventsAreSignalsWithPositions_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("expected");
    // The order is part of the contract: the click is reported between the press and the release,
    // not after both.
    QTest::newRow("left click") << "click" << QStringList{"down left (10,7)", "click (10,7)", "up left (10,7)"};
    QTest::newRow("right click: no OnClick") << "right click" << QStringList{"down right (10,7)", "up right (10,7)"};
    QTest::newRow("double click: one OnClick, then OnDblClick with the second press")
        << "double click" << QStringList{"down left (10,7)", "click (10,7)",     "up left (10,7)",
                                         "dblclick (10,7)",  "down left (10,7)", "up left (10,7)"};
    QTest::newRow("released outside: no OnClick")
        << "press and leave" << QStringList{"down left (10,7)", "move left (300,7)", "up left (300,7)"};
    // The event is sent at (20.6, 12.2), so the fraction is dropped and not rounded, which would
    // give 21.
    QTest::newRow("moving with no button held") << "move" << QStringList{"move none (20,12)"};
}

void TestLcdLabel::mouseEventsAreSignalsWithPositions()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, expected);
    QWidget window;
    auto* label = new TLCDLabel(&window);
    // Moved away from the window's corner, so that a position counted from the window would show
    // up as (40,47) in place of (10,7).
    label->move(30, 40);
    window.resize(400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList seen;
    const auto point = [](QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); };
    const auto button = [](Qt::MouseButton b) {
        return b == Qt::LeftButton    ? QStringLiteral("left")
               : b == Qt::RightButton ? QStringLiteral("right")
                                      : QStringLiteral("none");
    };
    // All five signals write to one list, which makes their order relative to each other testable.
    connect(label, &TLCDLabel::OnClick, label, [&](QPoint p) { seen << "click " + point(p); });
    connect(label, &TLCDLabel::OnDblClick, label, [&](QPoint p) { seen << "dblclick " + point(p); });
    connect(label, &TLCDLabel::OnMouseDown, label,
            [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) { seen << "down " + button(b) + " " + point(p); });
    connect(label, &TLCDLabel::OnMouseUp, label,
            [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) { seen << "up " + button(b) + " " + point(p); });
    // A move carries the set of buttons held, where press and release carry the one that changed.
    // The set is reduced to left or none for the list.
    connect(label, &TLCDLabel::OnMouseMove, label, [&](Qt::MouseButtons b, Qt::KeyboardModifiers, QPoint p) {
        seen << "move " + button(b & Qt::LeftButton ? Qt::LeftButton : Qt::NoButton) + " " + point(p);
    });
    const QPoint at(10, 7);
    if (gesture == "click") {
        QTest::mouseClick(label, Qt::LeftButton, {}, at);
    } else if (gesture == "right click") {
        QTest::mouseClick(label, Qt::RightButton, {}, at);
    } else if (gesture == "double click") {
        QTest::mouseClick(label, Qt::LeftButton, {}, at);
        QTest::mouseDClick(label, Qt::LeftButton, {}, at);
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    } else if (gesture == "press and leave") {
        QTest::mousePress(label, Qt::LeftButton, {}, at);
        // The grab keeps the events with the label while the button is held.
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 7), label->mapToGlobal(QPointF(300, 7)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(300, 7));
    } else {
        QMouseEvent move(QEvent::MouseMove, QPointF(20.6, 12.2), label->mapToGlobal(QPointF(20.6, 12.2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    // QTest's double click is the double-click event alone: with the click before it and the
    // release after it, it makes the full sequence a player produces.
    QCOMPARE(seen.join(" / "), expected.join(" / "));
}

// Drops are taken only once something answers OnDragOver, which may refuse them.
void TestLcdLabel::dragOverAndDropAreSignals()
{
    TLCDLabel label;
    // Until something is connected a label takes no drops; connecting is what switches them on, as
    // the check after the two connections shows.
    QVERIFY(!label.acceptDrops());
    QStringList seen;
    bool refuse = false;
    connect(&label, &TLCDLabel::OnDragOver, &label,
            [&](QObject* source, QPoint p, TLCDLabel::TDragState state, bool* accept) {
                // Turns the state into its name, for which the enumeration has to be known to Qt's
                // meta-object system.
                seen << QStringLiteral("over %1 (%2,%3) from %4")
                            .arg(QMetaEnum::fromType<TLCDLabel::TDragState>().valueToKey(int(state)))
                            .arg(p.x())
                            .arg(p.y())
                            .arg(source ? source->objectName() : QStringLiteral("outside"));
                if (refuse)
                    *accept = false;
            });
    connect(&label, &TLCDLabel::OnDragDrop, &label,
            [&](QObject*, QPoint p) { seen << QStringLiteral("drop (%1,%2)").arg(p.x()).arg(p.y()); });
    QVERIFY(label.acceptDrops());

    // The events keep a pointer to this object, so it has to outlive them.
    QMimeData data;
    data.setText(QStringLiteral("42"));
    QDragEnterEvent enter(QPoint(5, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(QPoint(7, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
    // The drop ends the first drag: a drop is reported and no DragLeave after it.
    QDropEvent drop(QPointF(7, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &drop);

    QDragEnterEvent again(QPoint(3, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &again);
    // A leave event has no position, so the label has to remember the last one; the report
    // expected is (3,4), from the enter before it.
    QDragLeaveEvent leave;
    QApplication::sendEvent(&label, &leave);
    refuse = true;
    QDragEnterEvent refused(QPoint(1, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &refused);
    // The handler is still asked about a refused drag, so its report is in the list, but the event
    // stays unaccepted.
    QVERIFY(!refused.isAccepted());
    QCOMPARE(seen.join(" / "), (QStringList{"over DragEnter (5,6) from outside", "over DragMove (7,8) from outside",
                                            "drop (7,8)", "over DragEnter (3,4) from outside",
                                            "over DragLeave (3,4) from outside", "over DragEnter (1,2) from outside"})
                                   .join(" / "));
}

void TestLcdLabel::equalValueDoesNotRepaintAndANewOneDoes_data()
{
    // Each value has to differ from what ApplyScoreSettings or the default gives, such as a border
    // of 4 against 5, or the second half of the test would see no paint.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("other");
    QTest::newRow("DotMatrix") << "DotMatrix" << QVariant::fromValue(TDotMatrix::Hitachi);
    QTest::newRow("PixelSize") << "PixelSize" << QVariant::fromValue(TPixelSize::pix3x3);
    QTest::newRow("PixelSpacing") << "PixelSpacing" << QVariant(2);
    QTest::newRow("PixelShape") << "PixelShape" << QVariant::fromValue(TPixelShape::Round);
    QTest::newRow("CharSpacing") << "CharSpacing" << QVariant(3);
    // With one line this changes neither the size nor a pixel, yet a new value still has to bring
    // a repaint.
    QTest::newRow("LineSpacing") << "LineSpacing" << QVariant(3);
    QTest::newRow("BorderSpace") << "BorderSpace" << QVariant(4);
    QTest::newRow("TextLines") << "TextLines" << QVariant(2);
    QTest::newRow("NoOfChars") << "NoOfChars" << QVariant(5);
    QTest::newRow("BackGround") << "BackGround" << QVariant(QColor(1, 2, 3));
    QTest::newRow("BorderStyle") << "BorderStyle" << QVariant::fromValue(TLCDBorder::Raised);
    QTest::newRow("BorderColor") << "BorderColor" << QVariant(QColor(1, 2, 3));
    QTest::newRow("PixelOn") << "PixelOn" << QVariant(QColor(1, 2, 3));
    QTest::newRow("PixelOff") << "PixelOff" << QVariant(QColor(1, 2, 3));
    QTest::newRow("Caption") << "Caption" << QVariant(QStringLiteral("99"));
}

void TestLcdLabel::equalValueDoesNotRepaintAndANewOneDoes()
{
    QFETCH(QString, property);
    QFETCH(QVariant, other);
    const QByteArray name = property.toLatin1();
    ShownLabel shown;
    // A window not yet on screen gets no paints, and then the count would stand still for the
    // wrong reason.
    QVERIFY(QTest::qWaitForWindowExposed(&shown.Window));
    shown.Settle();
    const int paints = shown.Label->Paints;
    // Shows that painting is counted at all before the test relies on a count that does not move.
    QVERIFY(paints > 0);

    // Writes the property's own value back to it; nothing may be scheduled by that.
    QVERIFY(shown.Label->setProperty(name, shown.Label->property(name)));
    shown.Settle();
    QCOMPARE(shown.Label->Paints, paints);

    QVERIFY(shown.Label->setProperty(name, other));
    shown.Settle();
    // More, not exactly one more: a layout change resizes the label while it paints, which can
    // bring a second paint.
    QVERIFY(shown.Label->Paints > paints);
    QVERIFY(shown.Refusals.isEmpty());
}

void TestLcdLabel::newCaptionIsPaintedAtOnce()
{
    ShownLabel shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.Window));
    shown.Settle();
    const int paints = shown.Label->Paints;
    shown.Label->SetCaption(QStringLiteral("42"));
    // The setter paints before it returns, so a caller that is busy and runs no event loop still
    // shows the new text.
    QCOMPARE(shown.Label->Paints, paints + 1);  // no event loop ran in between
    shown.Label->SetCaption(QStringLiteral("42"));
    shown.Settle();
    // Covers two things: the equal caption painted nothing, and the first call left no extra
    // update waiting for Settle to deliver.
    QCOMPARE(shown.Label->Paints, paints + 1);
}

void TestLcdLabel::propertiesAndEnumsAreReachableByName()
{
    TLCDLabel label;
    const QMetaObject* meta = label.metaObject();
    const QStringList names = {"Caption",     "DotMatrix",   "PixelSize",   "PixelSpacing", "PixelShape",
                               "CharSpacing", "LineSpacing", "BorderSpace", "TextLines",    "NoOfChars",
                               "BackGround",  "BorderStyle", "BorderColor", "PixelOn",      "PixelOff"};
    for (const QString& name : names) {
        // An unknown name gives index -1 and with it an invalid property, which the next line
        // reports by name.
        const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(name)));
        QVERIFY2(property.isValid() && property.isWritable() && property.isStored(), qPrintable(name));
    }
    // A form reader writes enumerations by their names.
    const auto key = [&](const char* name) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        return QString::fromLatin1(property.enumerator().valueToKey(label.property(name).toInt()));
    };
    // These four are the defaults of a new label, read before anything is set.
    QCOMPARE(key("DotMatrix"), QStringLiteral("mat5x7"));
    QCOMPARE(key("PixelSize"), QStringLiteral("pix2x2"));
    QCOMPARE(key("PixelShape"), QStringLiteral("Square"));
    QCOMPARE(key("BorderStyle"), QStringLiteral("Lowered"));
    // Qt looks the text up among the enumeration's names and writes the value found, which is how
    // a stored form sets such a property.
    QVERIFY(label.setProperty("DotMatrix", QStringLiteral("Hitachi2")));
    QVERIFY(label.setProperty("PixelSize", QStringLiteral("pix12x12")));
    QVERIFY(label.setProperty("BorderStyle", QStringLiteral("None")));
    QCOMPARE(key("DotMatrix"), QStringLiteral("Hitachi2"));
    QCOMPARE(key("PixelSize"), QStringLiteral("pix12x12"));
    QCOMPARE(key("BorderStyle"), QStringLiteral("None"));
    // A number outside an enumeration is no value of it and changes nothing.
    label.setProperty("PixelSize", 99);
    QCOMPARE(key("PixelSize"), QStringLiteral("pix12x12"));
}

void TestLcdLabel::everyCharacterCodePaintsInEveryKind_data()
{
    QTest::addColumn<TDotMatrix>("kind");
    const QMetaEnum kinds = QMetaEnum::fromType<TDotMatrix>();
    // One row per enumerator, taken from the enumeration itself, so a new kind is tested without a
    // change here.
    for (int i = 0; i < kinds.keyCount(); ++i)
        QTest::newRow(kinds.key(i)) << TDotMatrix(kinds.value(i));
}

void TestLcdLabel::everyCharacterCodePaintsInEveryKind()
{
    QFETCH(TDotMatrix, kind);
    TLCDLabel label;
    label.SetDotMatrix(kind);
    // 16 * 17 = 272 cells, enough for all 255 characters, so none is left unpainted for lack of
    // room.
    label.SetNoOfChars(16);
    label.SetTextLines(17);
    label.SetPixelOn(Maroon);
    // Codes 1 to 255 in order, then characters beyond one byte; code 0 would end the caption.
    QString caption;
    for (int code = 1; code <= 255; ++code)
        caption += QChar(char16_t(code));
    label.SetCaption(caption);
    // The caption is exactly as long as the label allows, so no code was cut off.
    QCOMPARE(label.Caption().size(), 255);
    const QImage withByteCodes = Painted(label);
    // Three codes above 255, which an index made for one byte must not be used with.
    label.SetCaption(QStringLiteral("\u20AC\u3042\uFFFF"));
    const QImage withWideCodes = Painted(label);

    // Codes 1 to 31 fill the first line and the start of the second: none has a glyph.
    const int lineHeight = label.height() / 17;
    // The strip holds the first 16 codes: a seventeenth of the height ends above the second line.
    // The other picture is searched whole, since neither its three characters nor its empty cells
    // may light a dot.
    for (const QImage& image : {withByteCodes.copy(0, 0, withByteCodes.width(), lineHeight), withWideCodes})
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixel(x, y) != Maroon.rgb());
}

// Makes the QApplication that widgets need and runs the slots. The include after it brings in the
// meta-object code for the class above, which has to be declared by then.
QTEST_MAIN(TestLcdLabel)
#include "test_lcdlabel.moc"
