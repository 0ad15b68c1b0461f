// Stored properties of waves: the "Data" payload, round trips through form streams, malformed
// streams, and the forms embedded in the program with their sounds.
#include "ComponentStream.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <QBuffer>
#include <QtTest>

namespace {

// What ReadData makes of Payload in a wave that held other bytes before.
struct TReadOutcome {
    // What the wave holds after the call, recorded after a refusal too.
    QByteArray Bytes;
    // The exception's text, or a null string when the read succeeded.
    QString Error;
};

// The wave starts with three bytes so that a read of nothing, or a refused one, can be told from a
// read that left the wave untouched: the tests expect an empty result, not "old".
TReadOutcome ReadPayload(const QByteArray& Payload)
{
    TWaveData wave;
    wave.SetData(3, "old");
    QBuffer stream;
    stream.setData(Payload);
    stream.open(QIODevice::ReadOnly);
    try {
        wave.ReadData(stream);
    } catch (const EReadError& error) {
        return {QByteArray(wave.Buffer(), wave.Size()), QString::fromStdString(error.what())};
    }
    return {QByteArray(wave.Buffer(), wave.Size()), QString()};
}

// Makes a deep copy, so the result outlives the wave. The size is passed because a sound may hold
// zero bytes, which would end a C string.
QByteArray Bytes(const TWaveData& Wave)
{
    return QByteArray(Wave.Buffer(), Wave.Size());
}

// A form with the given waves as children, each loaded with its bytes.
struct TWaveForm {
    // Each wave is a child of Form, which deletes it, so nothing here frees them. A pair with
    // empty bytes gives a wave of size 0.
    explicit TWaveForm(const QList<QPair<QString, QByteArray>>& Waves)
    {
        Form.setObjectName("frmTest");
        for (const auto& [name, bytes] : Waves) {
            auto* wave = new TWave(&Form);
            wave->setObjectName(name);
            wave->WaveData()->SetData(qint32(bytes.size()), bytes.constData());
        }
    }
    // Name must be one given to the constructor: the pointer findChild returns is dereferenced
    // unchecked.
    TWave& Wave(const QString& Name) { return *Form.findChild<TWave*>(Name); }
    // The root is described by hand, without properties, and repeats the object name set in the
    // constructor; only the waves go through StoredComponent.
    QByteArray Stream()
    {
        TStoredComponent stored{"QObject", "frmTest", {}, {}};
        for (TWave* wave : Form.findChildren<TWave*>())
            stored.Children.append(StoredComponent(*wave));
        return WriteFormStream(stored);
    }
    QObject Form;
};

}  // namespace

class TestWaveStream : public QObject {
    Q_OBJECT
private slots:
    void readDataTakesCountThenBytes_data();
    void readDataTakesCountThenBytes();
    void waveRoundTripsThroughAFormStream_data();
    void waveRoundTripsThroughAFormStream();
    void emptyWaveStoresNothing();
    void malformedStreamsAreRefused_data();
    void malformedStreamsAreRefused();
    void embeddedFormsHoldTheSounds_data();
    void embeddedFormsHoldTheSounds();
    void mainFormStoresTheScoreDisplaySettings();
};

// A payload is a 32-bit count N followed by N bytes. A count of zero or less is accepted as an
// empty wave, while too few bytes are refused, and then too the wave must end up empty.
void TestWaveStream::readDataTakesCountThenBytes_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");

    const QByteArray chime = SoundFile("line-cleared.wav");
    // The count takes 4 bytes and the sound 1,758, which makes the 1,762 of the row's name.
    QTest::newRow("the chime's 1,762-byte payload") << Le32(1758) + chime << chime << false;
    QTest::newRow("bytes beyond N are not read") << Le32(4) + "RIFFtail" << QByteArray("RIFF") << false;
    QTest::newRow("N of 0") << Le32(0) << QByteArray() << false;
    QTest::newRow("N of 0 with bytes after it") << Le32(0) + "RIFF" << QByteArray() << false;
    // As a signed value the count is -5. Five bytes follow, so a reader that dropped the sign
    // would find enough to read and fail the row.
    QTest::newRow("N negative") << Le32(quint32(-5)) + "RIFF!" << QByteArray() << false;
    // This is -2,147,483,648, which has no positive counterpart in 32 bits, so negating it would
    // overflow.
    QTest::newRow("N of the lowest 32-bit value") << Le32(0x80000000u) << QByteArray() << false;
    // The 100 bytes that are there must not be kept as a partial sound.
    QTest::newRow("fewer than N bytes") << Le32(1758) + chime.left(100) << QByteArray() << true;
    QTest::newRow("N beyond any memory") << Le32(0x7FFFFFFF) + "RIFF" << QByteArray() << true;
    // The length is explicit because the literal holds a zero byte. Two of the count's four bytes
    // are present.
    QTest::newRow("count cut short") << QByteArray("\x06\x00", 2) << QByteArray() << true;
    QTest::newRow("no payload at all") << QByteArray() << QByteArray() << true;
}

void TestWaveStream::readDataTakesCountThenBytes()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);

    const TReadOutcome outcome = ReadPayload(payload);
    QCOMPARE(outcome.Bytes, bytes);
    QCOMPARE(outcome.Error, refused ? QString("Stream read error") : QString());
}

// The last row has a zero byte in its middle: 11 characters, the zero and 6 more make the 18 given
// as its length.
void TestWaveStream::waveRoundTripsThroughAFormStream_data()
{
    QTest::addColumn<QByteArray>("sound");
    QTest::newRow("chime") << SoundFile("line-cleared.wav");
    QTest::newRow("knock") << SoundFile("refused.wav");
    QTest::newRow("fanfare") << SoundFile("high-score.wav");
    // The component does not look into the bytes it keeps.
    QTest::newRow("bytes that are no sound") << QByteArray("not a sound\0at all", 18);
}

void TestWaveStream::waveRoundTripsThroughAFormStream()
{
    QFETCH(QByteArray, sound);
    TWaveForm written({{"Wave1", sound}, {"Wave2", QByteArray()}});
    const QByteArray stream = written.Stream();

    // The stored framing: name, value type 10, length N + 4, then the payload N and the bytes.
    const qint32 n = qint32(sound.size());
    // The leading 0x0d is the length of the name, 13 characters. For the chime n is 1,758, so the
    // outer length is 1,762 and the inner count 1,758.
    const QByteArray framed = "\x0dWaveData.Data\x0a" + Le32(quint32(n + 4)) + Le32(quint32(n)) + sound;
    // Including the component's name proves that the property follows it directly and belongs to
    // Wave1.
    QVERIFY(stream.contains("\x05Wave1" + framed));
    // Wave2 is empty and so writes no property; a second match would mean that it had.
    QCOMPARE(stream.count("WaveData.Data"), 1);

    // Reading fills components that already exist, matched by name, so the target form needs both
    // waves beforehand.
    TWaveForm read({{"Wave1", QByteArray()}, {"Wave2", QByteArray()}});
    ReadForm(stream, read.Form);
    QCOMPARE(Bytes(*read.Wave("Wave1").WaveData()), sound);
    QVERIFY(read.Wave("Wave2").WaveData()->IsEmpty());
}

// Checks the rule at both levels, the property list of a single wave and the bytes of a whole
// form, then that a stream without the property still reads and leaves the wave empty.
void TestWaveStream::emptyWaveStoresNothing()
{
    const TWave wave;
    QVERIFY(StoredProperties(wave).isEmpty());

    TWaveForm empty({{"Wave1", QByteArray()}});
    QVERIFY(!empty.Stream().contains("WaveData"));
    TWaveForm read({{"Wave1", QByteArray()}});
    ReadForm(empty.Stream(), read.Form);
    QVERIFY(read.Wave("Wave1").WaveData()->IsEmpty());
}

// Each row changes one thing in a valid stream. In the shared head "frmTest" is a literal of its
// own because f is a hex digit: written straight after \x07 it would become part of the escape.
// The zero after it ends the form's own properties.
void TestWaveStream::malformedStreamsAreRefused_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("error");

    // The form without properties, then Wave1 up to its properties.
    const QByteArray head = QByteArray("TPF0\x07QObject\x07"
                                       "frmTest") +
                            '\0' + "\x05TWave\x05Wave1";
    const QByteArray end(3, '\0');  // ends Wave1's properties and children, then the form's children
    const QByteArray data = "\x0dWaveData.Data";
    // The outer length 8 covers the 4-byte count and the 4 bytes of "RIFF". That this row reads
    // without error shows that the others fail for their own change and not for the shared parts.
    QTest::newRow("well formed, for reference") << head + data + "\x0a" + Le32(8) + Le32(4) + "RIFF" + end << QString();
    QTest::newRow("no signature") << QByteArray("TPF1") + head.mid(4) + end << "Invalid stream format";
    // The signature takes 4 bytes, the class with its length 8 and the next length 1, so 16 bytes
    // end after "frm", three letters into a name of seven.
    QTest::newRow("cut inside a name") << head.left(16) << "Stream read error";
    // Two zeros close Wave1's properties and children; the one closing the form's children is
    // missing.
    QTest::newRow("cut before the lists end") << head + end.left(2) << "Stream read error";
    QTest::newRow("bytes after the form") << head + end + "x"
                                          << "Invalid stream format";
    QTest::newRow("binary length beyond the stream")
        << head + data + "\x0a" + Le32(5000) + Le32(4) + "RIFF" + end << "Stream read error";
    // A negative outer length is an error, unlike a negative N inside the payload, which reads as
    // an empty wave.
    QTest::newRow("binary length negative") << head + data + "\x0a" + Le32(quint32(-1)) + end << "Stream read error";
    // The outer length is right here, so the refusal has to come from the inner count: 100 bytes
    // promised, 4 present.
    QTest::newRow("payload shorter than its N")
        << head + data + "\x0a" + Le32(8) + Le32(100) + "RIFF" + end << "Stream read error";
    QTest::newRow("unknown value type") << head + data + "\x63" + end << "Invalid property value";
    // The value itself can be read but is of the wrong kind for this property, so the error names
    // the property. The unknown type in the row before fails earlier, with no name in its message.
    QTest::newRow("an integer for wave data")
        << head + data + "\x02\x05" + end << "Invalid property value for WaveData.Data";
    QTest::newRow("unknown property") << head + "\x06Volume\x02\x05" + end << "Property Volume does not exist";
    QTest::newRow("unknown sub-property")
        << head + "\x0eWaveData.Pitch\x02\x05" + end << "Property WaveData.Pitch does not exist";
    // The replacement works on a copy, as replace changes its object. The new name is as long as
    // the old, so the length byte before it stays right.
    QTest::newRow("component missing from the form")
        << QByteArray(head).replace("Wave1", "Wave9") + end << "Component Wave9 of class TWave not found in frmTest";
    // Empty names, which no writer makes: a stream that reads must write back (found by fuzzing).
    QTest::newRow("component without a name")
        << QByteArray(head).replace("\x05Wave1", QByteArray(1, '\0')) + end << "Invalid stream format";
    // Only the form's class can be empty: in a list of components a zero ends the list.
    QTest::newRow("form class without a name")
        << QByteArray(head).replace("\x07QObject", QByteArray(1, '\0')) + end << "Invalid stream format";
    // Volume does not exist either, yet the format error is expected: the value is refused before
    // the property is looked up.
    QTest::newRow("identifier without a name") << head + "\x06Volume\x07" + '\0' + end << "Invalid stream format";
    // The name Wave1 does match a component; the differing class alone makes it count as not
    // found.
    QTest::newRow("component of another class") << QByteArray(head).replace("\x05TWave", "\x05TTone") + end
                                                << "Component Wave1 of class TTone not found in frmTest";
}

void TestWaveStream::malformedStreamsAreRefused()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, error);

    // The target holds just the Wave1 that the rows' streams name.
    TWaveForm form({{"Wave1", QByteArray()}});
    QString raised;
    try {
        ReadForm(stream, form.Form);
    } catch (const EReadError& e) {
        raised = QString::fromStdString(e.what());
    }
    // If nothing was thrown, raised is still null, which equals the empty string of the reference
    // row.
    QCOMPARE(raised, error);
}

// The sizes leave room for the headers: 1758 - 1714 = 44 bytes in the chime, that is 12 for the
// RIFF header, 8 + 16 for "fmt " and 8 for the head of "data". Format tag 1 is plain PCM and 2 is
// Microsoft ADPCM.
void TestWaveStream::embeddedFormsHoldTheSounds_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("formatTag");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<QByteArrayList>("chunks");

    QTest::newRow("main window, cleared run")
        << "frmMain"
        << "Wave1"
        << "line-cleared.wav" << 1758 << 1 << 1 << 11025 << 8 << 1714 << QByteArrayList{"fmt ", "data"};
    QTest::newRow("main window, refused click") << "frmMain"
                                                << "Wave2"
                                                << "refused.wav" << 9946 << 1 << 1 << 22050 << 16 << 7846
                                                << QByteArrayList{"fmt ", "data", "fact", "DISP", "DISP", "LIST"};
    QTest::newRow("high-score dialog") << "HighScoreForm"
                                       << "Wave1"
                                       << "high-score.wav" << 57402 << 2 << 2 << 22050 << 4 << 57312
                                       << QByteArrayList{"fmt ", "fact", "data"};
}

void TestWaveStream::embeddedFormsHoldTheSounds()
{
    QFETCH(QString, form);
    QFETCH(QString, wave);
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(int, formatTag);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, dataBytes);
    QFETCH(QByteArrayList, chunks);

    QFile resource(":/forms/" + form);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const TStoredComponent stored = ReadFormStream(resource.readAll());
    const auto component = std::find_if(stored.Children.begin(), stored.Children.end(),
                                        [&](const TStoredComponent& c) { return c.Name == wave.toLatin1(); });
    // QVERIFY returns from the test on failure, so the iterator is not dereferenced when the wave
    // is absent. The size check below protects Properties[0] in the same way.
    QVERIFY(component != stored.Children.end());
    QCOMPARE(component->ClassName, QByteArray("TWave"));
    QCOMPARE(component->Properties.size(), 1);
    QCOMPARE(component->Properties[0].Name, QByteArray("WaveData.Data"));

    TWave read;
    // Puts the stored value into a fresh wave, so the comparison covers the payload's decoding as
    // well as the form's parsing.
    ApplyStoredProperty(read, component->Properties[0]);
    const QByteArray image = Bytes(*read.WaveData());
    QCOMPARE(image, SoundFile(file));
    QCOMPARE(image.size(), size);
    QVERIFY(image.startsWith("RIFF"));
    // The RIFF size field leaves out its own 4 bytes and the 4 of "RIFF" before it: 1,750 for the
    // chime's 1,758.
    QCOMPARE(ReadLe32(image, 4), quint32(size - 8));

    QByteArrayList ids;
    for (const TChunk& chunk : Chunks(image))
        ids.append(chunk.Id);
    // Compares order and repeats too: the refusal sound must list "DISP" twice.
    QCOMPARE(ids, chunks);
    // Offset points at the chunk's contents, past its id and length, so the format tag is at +0,
    // the channels at +2, the rate at +4 and the bits per sample at +14.
    const TChunk format = FindChunk(image, "fmt ");
    QCOMPARE(int(ReadLe16(image, format.Offset)), formatTag);
    QCOMPARE(int(ReadLe16(image, format.Offset + 2)), channels);
    QCOMPARE(int(ReadLe32(image, format.Offset + 4)), rate);
    QCOMPARE(int(ReadLe16(image, format.Offset + 14)), bits);
    QCOMPARE(int(FindChunk(image, "data").Length), dataBytes);
    // Plain PCM needs only 16 bytes of format, and the chime has no more, so +18 lies outside its
    // chunk.
    if (formatTag == 2) {
        QCOMPARE(int(ReadLe16(image, format.Offset + 12)), 1024);  // block align
        // Each of the 2 channels has a 7-byte block header, leaving 1024 - 14 = 1010 bytes. At 4
        // bits a sample that is 1010 samples per channel, and the header holds 2 more: 1012.
        QCOMPARE(int(ReadLe16(image, format.Offset + 18)), 1012);  // samples per block
    }
}

void TestWaveStream::mainFormStoresTheScoreDisplaySettings()
{
    QFile resource(":/forms/frmMain");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const TStoredComponent stored = ReadFormStream(resource.readAll());
    QCOMPARE(stored.ClassName, QByteArray("TfrmMain"));
    QCOMPARE(stored.Name, QByteArray("frmMain"));
    const auto label = std::find_if(stored.Children.begin(), stored.Children.end(),
                                    [](const TStoredComponent& c) { return c.Name == "lblScore"; });
    QVERIFY(label != stored.Children.end());
    QCOMPARE(label->ClassName, QByteArray("TLCDLabel"));
    // List equality compares length and order as well, so a property added, dropped or moved in
    // the form fails the test. The border style is an identifier and the caption a string, which
    // are different types of value.
    const QList<TStoredProperty> expected{
        {"Caption", QString("0")},         {"PixelSpacing", qint64(1)},      {"CharSpacing", qint64(2)},
        {"LineSpacing", qint64(2)},        {"BorderSpace", qint64(5)},       {"TextLines", qint64(1)},
        {"NoOfChars", qint64(4)},          {"BackGround", qint64(0xFFFFFF)}, {"BorderStyle", TIdent{"Single"}},
        {"BorderColor", qint64(0xFFFFFF)}, {"PixelOn", qint64(0x000080)},    {"PixelOff", qint64(0xFFFFFF)},
    };
    QVERIFY(label->Properties == expected);
}

// Runs with a QCoreApplication, so these tests need no display. The moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWaveStream)
#include "test_wave_stream.moc"
