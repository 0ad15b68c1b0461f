// Glyph sheet: renders every glyph of every LCD character matrix into one PNG for review.
// Usage: lcd_glyph_sheet OUTPUT.png   (runs without a display)
#include "LCDLabel.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMetaEnum>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

namespace {

using LCDMatrices::TDotMatrix;

constexpr int CellsPerLine = 16;
constexpr int Margin = 16;
constexpr int RowLabelWidth = 44;
constexpr int TitleHeight = 24;

// Both codes are inclusive: 32 to 126 makes 95 glyphs, which fill six lines of 16 with the last
// one a cell short.
struct Section {
    TDotMatrix Matrix;
    int FirstCode;
    int LastCode;
};

// Draws one section through a real TLCDLabel that is never shown, so the sheet has the widget's
// own painting. A widget needs a living QApplication, so main creates that first.
QPixmap RenderTable(const Section& section)
{
    TLCDLabel label;
    QString caption;
    for (int code = section.FirstCode; code <= section.LastCode; ++code)
        caption += QChar(char16_t(code));
    label.SetDotMatrix(section.Matrix);
    label.SetNoOfChars(CellsPerLine);
    // Rounds up so that a part-filled last line still counts: 95 characters give (95 + 15) / 16 =
    // 6 lines, and 192 give 12.
    label.SetTextLines(int((caption.size() + CellsPerLine - 1) / CellsPerLine));
    label.SetCharSpacing(4);
    label.SetLineSpacing(6);
    label.SetBackGround(Qt::white);
    label.SetBorderStyle(TLCDLabel::TLCDBorder::Single);
    label.SetBorderColor(QColor(0xC0, 0xC0, 0xC0));
    label.SetPixelOn(QColor(0x80, 0, 0));
    label.SetPixelOff(QColor(0xEE, 0xEE, 0xEE));
    label.SetCaption(caption);
    label.grab();  // the first paint lays the label out and may resize it
    // The second grab is the one kept, because it is taken at the size the label settled on during
    // the first.
    return label.grab();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, whose constructor loads the platform plugin. A platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has by now removed the options it recognises from argc and argv, so only the
    // program name and the output path should be left.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }

    const QList<Section> sections = {
        {TDotMatrix::mat5x7, 32, 126},  {TDotMatrix::mat5x8, 32, 126},  {TDotMatrix::mat7x9, 32, 126},
        {TDotMatrix::mat9x12, 32, 126}, {TDotMatrix::Hitachi, 32, 223}, {TDotMatrix::Hitachi2, 32, 223},
    };
    QList<QPixmap> tables;
    int width = 0;
    int height = Margin;
    // Every table is rendered before the sheet exists, because the image needs its final size up
    // front. The widest table sets the width, while the heights add up.
    for (const Section& section : sections) {
        tables.append(RenderTable(section));
        width = std::max(width, RowLabelWidth + tables.last().width());
        height += TitleHeight + tables.last().height() + Margin;
    }

    QImage sheet(width + 2 * Margin, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QMetaEnum kinds = QMetaEnum::fromType<TDotMatrix>();
    int y = Margin;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        const QPixmap& table = tables[i];
        // The y given to drawText is the text's baseline, so 16 pixels down keeps the title inside
        // its 24-pixel strip.
        painter.drawText(Margin, y + 16,
                         QStringLiteral("%1: codes %2 to %3")
                             .arg(QLatin1String(kinds.valueToKey(int(section.Matrix))))
                             .arg(section.FirstCode)
                             .arg(section.LastCode));
        y += TitleHeight;
        painter.drawPixmap(Margin + RowLabelWidth, y, table);
        // The code of each line's first cell, beside the line.
        const int lines = (section.LastCode - section.FirstCode) / CellsPerLine + 1;
        // Kept as a double and multiplied by the line number, so rounding does not build up down
        // the table.
        const double pitch = double(table.height() - 2) / lines;
        for (int line = 0; line < lines; ++line) {
            const int code = section.FirstCode + line * CellsPerLine;
            painter.drawText(QRect(Margin, y + int(line * pitch), RowLabelWidth - 6, int(pitch)),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("0x%1")
                                 .arg(code, 2, 16, QLatin1Char('0'))
                                 .toUpper()
                                 .replace(QLatin1Char('X'), QLatin1Char('x')));
        }
        y += table.height() + Margin;
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
