// The character matrices: the published sample glyphs, blanks, ranges and bounds of the lookup.
#include "LCDMatrices.h"

#include <QMetaEnum>
#include <QStringList>
#include <QTest>

using LCDMatrices::IsDotLit;
using LCDMatrices::TDotMatrix;

namespace {

// Checks the dot lookup of six character matrices by drawing glyphs as text and comparing the
// text. A test picks a kind and a character code, Drawn asks IsDotLit about each dot of the cell,
// and the resulting strings are matched against literal art, another kind's art or the art of
// other codes. Codes are plain character codes here; the lookup itself wants them less 32, so
// space is index 0. The last test skips the drawings and probes the lookup directly, past the
// edges of codes, rows and columns.
const QList<TDotMatrix> AllKinds = {TDotMatrix::mat5x7,  TDotMatrix::mat5x8,  TDotMatrix::mat7x9,
                                    TDotMatrix::mat9x12, TDotMatrix::Hitachi, TDotMatrix::Hitachi2};

// Gives the enumerator's name from Qt's meta-object, for row names and failure messages. The text
// is static, so the pointer stays valid; a value that is no enumerator would give null, and
// callers pass kinds from AllKinds only.
const char* KindName(TDotMatrix kind)
{
    return QMetaEnum::fromType<TDotMatrix>().valueToKey(int(kind));
}

// The glyph of `code` as dot art, X lit and . unlit, one string per row.
QStringList Drawn(TDotMatrix kind, int code)
{
    // The geometry comes as columns then rows, while IsDotLit takes row then column. Mixing the
    // two up would draw a 5x7 glyph as five strings of seven.
    const auto [cols, rows] = LCDMatrices::GeometryOf(kind);
    QStringList art;
    // Rows and columns count from 1 in the lookup, so row 1 ends up as art[0].
    for (int row = 1; row <= rows; ++row) {
        QString line;
        for (int col = 1; col <= cols; ++col)
            line += IsDotLit(kind, code - 32, row, col) ? QLatin1Char('X') : QLatin1Char('.');
        art += line;
    }
    return art;
}

// True when no dot of the cell is lit, which also holds for a code without a glyph, such as 127 in
// mat5x7.
bool IsBlank(TDotMatrix kind, int code)
{
    for (const QString& row : Drawn(kind, code))
        if (row.contains(QLatin1Char('X')))
            return false;
    return true;
}

// The last character code with a glyph in each kind.
int LastCode(TDotMatrix kind)
{
    // As lookup indexes these are 191 for the controller kinds and 94 for the others.
    return kind == TDotMatrix::Hitachi || kind == TDotMatrix::Hitachi2 ? 223 : 126;
}

}  // namespace

// Qt Test runs the private slots in this order and pairs a test with its table through the _data
// suffix, so renaming one means renaming both. Since the class is declared in a source file, the
// moc output has to be included at the end.
class TestLcdMatrices : public QObject {
    Q_OBJECT

private slots:
    // The glyphs printed with the character matrices, and the controller's landmarks.
    void sampleGlyphsAreDrawnAsPublished_data();
    void sampleGlyphsAreDrawnAsPublished();
    void spaceIsBlankInEveryKind();
    void descendersUseTheEighthRowOnlyWhereRedrawn();
    void tallGlyphsExtendTheControllerGlyphs();
    void everyPrintableCharacterHasItsOwnGlyph_data();
    void everyPrintableCharacterHasItsOwnGlyph();
    // Run under AddressSanitizer: no lookup may read outside a table.
    void everyCodeOfEveryKindIsLookedUpSafely();
};

void TestLcdMatrices::sampleGlyphsAreDrawnAsPublished_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("art");

    const auto row = [](const char* name, TDotMatrix kind, int code, const QStringList& art) {
        // The values must follow the order and types of the columns above, hence the kind as an
        // int.
        QTest::newRow(name) << int(kind) << code << art;
    };
    const TDotMatrix m57 = TDotMatrix::mat5x7;
    row("mat5x7 '0'", m57, '0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."});
    row("mat5x7 '1'", m57, '1', {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."});
    row("mat5x7 '2'", m57, '2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"});
    row("mat5x7 '3'", m57, '3', {"XXXXX", "...X.", "..X..", "...X.", "....X", "X...X", ".XXX."});
    row("mat5x7 '4'", m57, '4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."});
    row("mat5x7 '5'", m57, '5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."});
    row("mat5x7 '6'", m57, '6', {"..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."});
    row("mat5x7 '7'", m57, '7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."});
    row("mat5x7 '8'", m57, '8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."});
    row("mat5x7 '9'", m57, '9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."});
    row("mat5x8 'g'", TDotMatrix::mat5x8, 'g',
        {".....", ".....", ".XXXX", "X...X", "X...X", ".XXXX", "....X", ".XXX."});
    row("mat5x8 'j'", TDotMatrix::mat5x8, 'j',
        {"...X.", ".....", "..XX.", "...X.", "...X.", "...X.", "X..X.", ".XX.."});
    row("mat7x9 '0'", TDotMatrix::mat7x9, '0',
        {"..XXX..", ".X...X.", "X....XX", "X...X.X", "X..X..X", "X.X...X", "XX....X", ".X...X.", "..XXX.."});
    row("mat9x12 'A'", TDotMatrix::mat9x12, 'A',
        {"..XXXX...", "...X.X...", "...X.X...", "..X...X..", "..X...X..", ".X.....X.", ".XXXXXXX.", ".X.....X.",
         ".X.....X.", ".X.....X.", "XXX...XXX", "........."});

    // Codes where the controller's set and ASCII part ways.
    row("Hitachi yen sign at 92", TDotMatrix::Hitachi, 92,
        {"X...X", ".X.X.", "XXXXX", "..X..", "XXXXX", "..X..", "..X.."});
    row("mat5x7 backslash at 92", m57, 92, {".....", "X....", ".X...", "..X..", "...X.", "....X", "....."});
    row("Hitachi right arrow at 126", TDotMatrix::Hitachi, 126,
        {".....", "..X..", "...X.", "XXXXX", "...X.", "..X..", "....."});
    row("mat5x7 tilde at 126", m57, 126, {".....", ".....", ".X...", "X.X.X", "...X.", ".....", "....."});
    row("Hitachi left arrow at 127", TDotMatrix::Hitachi, 127,
        {".....", "..X..", ".X...", "XXXXX", ".X...", "..X..", "....."});
    // 127 is index 95, one past the last glyph, so the lookup must answer unlit.
    row("mat5x7 has no glyph at 127", m57, 127, {".....", ".....", ".....", ".....", ".....", ".....", "....."});

    // The upper half of the controller's set.
    row("Hitachi alpha at 192", TDotMatrix::Hitachi, 192,
        {".....", ".....", ".X..X", "X.X.X", "X..X.", "X..X.", ".XX.X"});
    row("Hitachi blank at 128", TDotMatrix::Hitachi, 128,
        {".....", ".....", ".....", ".....", ".....", ".....", "....."});
    row("Hitachi blank at 222", TDotMatrix::Hitachi, 222,
        {".....", ".....", ".....", ".....", ".....", ".....", "....."});
    row("Hitachi2 alpha at 192 keeps rows 8 to 10 unlit", TDotMatrix::Hitachi2, 192,
        {".....", ".....", ".X..X", "X.X.X", "X..X.", "X..X.", ".XX.X", ".....", ".....", "....."});
    // The upper seven rows equal the Hitachi glyph below; only the tail is added.
    row("Hitachi2 g at 199 descends into rows 8 to 10", TDotMatrix::Hitachi2, 199,
        {".....", ".....", ".XXXX", "X...X", "X...X", "X...X", ".XXXX", "....X", "....X", ".XXX."});
    row("Hitachi g at 199 is cut at row 7", TDotMatrix::Hitachi, 199,
        {".....", ".....", ".XXXX", "X...X", "X...X", "X...X", ".XXXX"});
    row("Hitachi2 full block at 223", TDotMatrix::Hitachi2, 223,
        {"XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"});
}

void TestLcdMatrices::sampleGlyphsAreDrawnAsPublished()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QStringList, art);
    // Comparing whole lists also checks the geometry: a missing row or a wider one fails as well.
    QCOMPARE(Drawn(TDotMatrix(kind), code), art);
}

void TestLcdMatrices::spaceIsBlankInEveryKind()
{
    for (TDotMatrix kind : AllKinds)
        QVERIFY2(IsBlank(kind, ' '), KindName(kind));
}

void TestLcdMatrices::descendersUseTheEighthRowOnlyWhereRedrawn()
{
    // Eight characters, the doubled backslash being one. 'p' is not among them, so it must match
    // its 5x7 form.
    const QString redrawn = QStringLiteral(",\\_gjqy|");
    for (int code = 32; code <= 126; ++code) {
        const QStringList tall = Drawn(TDotMatrix::mat5x8, code);
        const QStringList shortGlyph = Drawn(TDotMatrix::mat5x7, code);
        const QByteArray where = QByteArray("code ") + QByteArray::number(code);
        if (redrawn.contains(QChar(code))) {
            // Index 7 is the eighth row. The upper seven rows of a redrawn glyph may differ from
            // mat5x7, so they are not compared.
            QVERIFY2(tall[7].contains(QLatin1Char('X')), where);
        } else {
            QCOMPARE(tall.mid(0, 7), shortGlyph);
            QVERIFY2(!tall[7].contains(QLatin1Char('X')), where);
        }
    }
}

void TestLcdMatrices::tallGlyphsExtendTheControllerGlyphs()
{
    // From 194 on only the shared seven rows must agree; rows 8 to 10 are free, as 199 uses them
    // for its tail.
    for (int code = 194; code <= 223; ++code)
        QCOMPARE(Drawn(TDotMatrix::Hitachi2, code).mid(0, 7), Drawn(TDotMatrix::Hitachi, code));
    const QStringList unlitRows8To10(3, QStringLiteral("....."));
    // Up to 193 all ten rows are fixed: the seven of Hitachi, then three unlit ones.
    for (int code = 32; code <= 193; ++code)
        QCOMPARE(Drawn(TDotMatrix::Hitachi2, code), Drawn(TDotMatrix::Hitachi, code) + unlitRows8To10);
}

void TestLcdMatrices::everyPrintableCharacterHasItsOwnGlyph_data()
{
    QTest::addColumn<int>("kind");
    for (TDotMatrix kind : AllKinds)
        QTest::newRow(KindName(kind)) << int(kind);
}

void TestLcdMatrices::everyPrintableCharacterHasItsOwnGlyph()
{
    QFETCH(int, kind);
    // Maps each drawing to the code that had it first, so a duplicate can name its twin.
    QHash<QStringList, int> seen;
    // Starts after space, which is blank, and stops at 126 for the controller kinds too, whose
    // upper half has blanks such as 128.
    for (int code = 33; code <= 126; ++code) {
        const QStringList art = Drawn(TDotMatrix(kind), code);
        const QByteArray where = QByteArray("code ") + QByteArray::number(code);
        QVERIFY2(!IsBlank(TDotMatrix(kind), code), where);
        QVERIFY2(!seen.contains(art), where + " looks like code " + QByteArray::number(seen.value(art)));
        // Stored only after the check, or each glyph would collide with itself.
        seen.insert(art, code);
    }
}

void TestLcdMatrices::everyCodeOfEveryKindIsLookedUpSafely()
{
    for (TDotMatrix kind : AllKinds) {
        const auto [cols, rows] = LCDMatrices::GeometryOf(kind);
        // Indexes run from -32 to 223, so both ends of every kind's range are crossed.
        for (int code = 0; code <= 255; ++code) {
            const bool hasGlyph = code >= 32 && code <= LastCode(kind);
            // One extra row and column on each side: a 5x7 cell is probed over rows 0 to 8 and
            // columns 0 to 6.
            for (int row = 0; row <= rows + 1; ++row)
                for (int col = 0; col <= cols + 1; ++col) {
                    const bool lit = IsDotLit(kind, code - 32, row, col);
                    const bool inCell = row >= 1 && row <= rows && col >= 1 && col <= cols;
                    // Only a lit dot without a glyph or outside the cell fails; which dots a glyph
                    // lights is left to the other tests.
                    if (lit && (!hasGlyph || !inCell))
                        QFAIL(qPrintable(QStringLiteral("%1: code %2 lights dot (%3, %4)")
                                             .arg(QLatin1String(KindName(kind)))
                                             .arg(code)
                                             .arg(row)
                                             .arg(col)));
                }
        }
        QVERIFY(!IsDotLit(kind, -1000000, 1, 1));
        QVERIFY(!IsDotLit(kind, 1000000, 1, 1));
    }
    // A value outside the enumeration has no glyphs at all.
    QVERIFY(!IsDotLit(TDotMatrix(17), '0' - 32, 1, 2));
}

// Runs without an application object, as the lookups need no event loop.
QTEST_APPLESS_MAIN(TestLcdMatrices)
#include "test_lcdmatrices.moc"
