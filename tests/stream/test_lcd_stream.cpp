// The LCD label's stored properties: which are left out, round trips, and the main window's form.
#include "ComponentStream.h"
#include "LCDLabel.h"
#include "UWave.h"

#include <QtTest>

namespace {

// In their published order, which is the order of a stored form.
const QByteArrayList AllProperties{"Caption",     "DotMatrix",   "PixelSize",   "PixelSpacing", "PixelShape",
                                   "CharSpacing", "LineSpacing", "BorderSpace", "TextLines",    "NoOfChars",
                                   "BackGround",  "BorderStyle", "BorderColor", "PixelOn",      "PixelOff"};
// A subset of AllProperties: what a label that nobody has changed leaves out. The other seven,
// Caption, PixelSpacing, CharSpacing, LineSpacing, BorderSpace, TextLines and NoOfChars, are
// expected in the stream even at their initial values.
const QByteArrayList AllDefaulted{"DotMatrix",   "PixelSize",   "PixelShape", "BackGround",
                                  "BorderStyle", "BorderColor", "PixelOn",    "PixelOff"};

// Keeps the order of the list, so comparing the result checks the order in which properties are
// stored as well as which ones are.
QByteArrayList Names(const QList<TStoredProperty>& Properties)
{
    QByteArrayList names;
    for (const TStoredProperty& p : Properties)
        names.append(p.Name);
    return names;
}

}  // namespace

class TestWaveLcdStream : public QObject {
    Q_OBJECT
private slots:
    void labelRoundTrips_data();
    void labelRoundTrips();
    void mainFormFillsTheWindowsComponents();
};

void TestWaveLcdStream::labelRoundTrips_data()
{
    // Keys are property names and values go through setProperty, so enumerations are given as the
    // names of their values. The order of leftOut does not matter, as it is only searched.
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QByteArrayList>("leftOut");

    QTest::newRow("initial values") << QVariantMap{} << AllDefaulted;
    // Three of the fifteen properties keep their initial values and are left out, so twelve are
    // expected in the stream.
    QTest::newRow("score display") << QVariantMap{{"Caption", "0"},
                                                  {"NoOfChars", 4},
                                                  {"BackGround", QColor(Qt::white)},
                                                  {"BorderStyle", "Single"},
                                                  {"BorderColor", QColor(Qt::white)},
                                                  {"PixelOn", QColor(128, 0, 0)},
                                                  {"PixelOff", QColor(Qt::white)}}
                                   << QByteArrayList{"DotMatrix", "PixelSize", "PixelShape"};
    // Gray unlit dots are stored: a reader gives an absent PixelOff its initial light grey.
    QTest::newRow("every property changed, gray unlit dots") << QVariantMap{{"Caption", "Zenkle \u00ff"},
                                                                            {"DotMatrix", "Hitachi2"},
                                                                            {"PixelSize", "pix5x5"},
                                                                            {"PixelSpacing", 0},
                                                                            {"PixelShape", "Round"},
                                                                            {"CharSpacing", 7},
                                                                            {"LineSpacing", 300},
                                                                            {"BorderSpace", 0},
                                                                            {"TextLines", 3},
                                                                            {"NoOfChars", 12},
                                                                            {"BackGround", QColor(0x10, 0x20, 0x30)},
                                                                            {"BorderStyle", "Raised"},
                                                                            {"BorderColor", QColor(0x40, 0x50, 0x60)},
                                                                            {"PixelOn", QColor(0x70, 0x80, 0x90)},
                                                                            {"PixelOff", QColor(0x80, 0x80, 0x80)}}
                                                             << QByteArrayList{};
    QTest::newRow("caption beyond Latin-1, at the enumerations' last values")
        << QVariantMap{{"Caption", "\u20ac 5"},
                       {"DotMatrix", "mat9x12"},
                       {"PixelSize", "pix12x12"},
                       {"PixelShape", "Shaped"},
                       {"BorderStyle", "None"}}
        << QByteArrayList{"BackGround", "BorderColor", "PixelOn", "PixelOff"};
}

void TestWaveLcdStream::labelRoundTrips()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QByteArrayList, leftOut);

    QWidget writtenForm;
    auto* written = new TLCDLabel(&writtenForm);
    written->setObjectName("lblScore");
    // setProperty returns false for a name the label does not declare or a value it cannot
    // convert, so a mistyped row fails here and not as a puzzling difference later. The map hands
    // out its keys sorted, so BackGround is set before Caption, whatever the published order.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        QVERIFY2(written->setProperty(it.key().toLatin1(), it.value()), qPrintable(it.key()));

    const TStoredComponent component = StoredComponent(*written);
    // Removing names from the full list keeps the published order: for the score display the
    // result starts Caption, PixelSpacing, CharSpacing.
    QByteArrayList stored = AllProperties;
    stored.removeIf([&](const QByteArray& name) { return leftOut.contains(name); });
    QCOMPARE(Names(component.Properties), stored);

    // A fresh label, still at its initial values, so that a property missing from the stream has
    // to come out right from those alone.
    QWidget readForm;
    auto* read = new TLCDLabel(&readForm);
    read->setObjectName("lblScore");
    ReadForm(WriteFormStream({"QWidget", "frmTest", {}, {component}}), readForm);
    // Goes through all the properties, not just the stored ones: one left out although its value
    // had changed would differ here.
    for (const QByteArray& name : AllProperties)
        QVERIFY2(read->property(name) == written->property(name), name.constData());
}

void TestWaveLcdStream::mainFormFillsTheWindowsComponents()
{
    // The window's components as the main window holds them: the label inside a panel.
    QWidget form;
    // The form must be declared before its children on the stack: they are then destroyed first
    // and detach themselves, so the form does not delete them. The label is on the heap and is
    // deleted by the panel.
    QWidget panel(&form);
    auto* label = new TLCDLabel(&panel);
    label->setObjectName("lblScore");
    TWave wave1(&form);
    wave1.setObjectName("Wave1");
    TWave wave2(&form);
    wave2.setObjectName("Wave2");

    ReadFormResource(":/forms/frmMain", form);

    // The two sizes differ, so sounds loaded into the wrong waves would be noticed.
    QCOMPARE(wave1.WaveData()->Size(), 1758);
    QCOMPARE(wave2.WaveData()->Size(), 9946);
    QCOMPARE(label->Caption(), QString("0"));
    QCOMPARE(label->NoOfChars(), 4);
    // The border style and the four colours below are values that the score display row expects to
    // be stored, so they differ from the initial ones: a property the reader skipped would fail
    // its check.
    QCOMPARE(label->BorderStyle(), TLCDLabel::TLCDBorder::Single);
    QCOMPARE(label->BackGround(), QColor(Qt::white));
    QCOMPARE(label->BorderColor(), QColor(Qt::white));
    QCOMPARE(label->PixelOn(), QColor(128, 0, 0));
    QCOMPARE(label->PixelOff(), QColor(Qt::white));
    // The spacing properties have no check of their own in this test; a wrong one could show only
    // in this size.
    QCOMPARE(label->sizeHint(), QSize(74, 32));
}

// Widgets need a full QApplication, which the guiless main does not create.
QTEST_MAIN(TestWaveLcdStream)
#include "test_lcd_stream.moc"
