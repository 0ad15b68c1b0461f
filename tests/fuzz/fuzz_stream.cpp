// Fuzz target: bytes as a form resource, through the component stream reader to the properties it applies.
#include "ComponentStream.h"
#include "FuzzCheck.h"
#include "LCDLabel.h"
#include "UWave.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <cstdint>

namespace {

// A form with the kinds of component the game's forms hold, as they stand before their stream is read.
struct TForm {
    TForm()
    {
        Form.setObjectName(QStringLiteral("frmFuzz"));
        Label->setObjectName(QStringLiteral("lblScore"));
        Wave->setObjectName(QStringLiteral("Wave1"));
        // A refused value would open a modal box; here it is only noted.
        Label->SetErrorReporter([](const QString&) {});
    }
    QWidget Form;
    TLCDLabel* Label = new TLCDLabel(&Form);
    TWave* Wave = new TWave(&Form);
};

// What the form's components store now, as one form stream.
QByteArray Stored(const TForm& Form)
{
    TStoredComponent form = StoredComponent(Form.Form);
    form.Children = {StoredComponent(*Form.Label), StoredComponent(*Form.Wave)};
    return WriteFormStream(form);
}

QApplication& Application()
{
    // Widgets need an application; the offscreen platform needs no display.
    static int argc = 1;
    static char name[] = "fuzz_stream";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Application();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // A stream that reads writes out again, and what it writes reads as the same stream.
    TStoredComponent read;
    try {
        read = ReadFormStream(bytes);
    } catch (const EReadError&) {
        return 0;
    }
    const QByteArray written = WriteFormStream(read);
    Require(WriteFormStream(ReadFormStream(written)) == written, "a written stream reads back the same");

    // Applied to a form, what the components then store applies to a fresh form with the same result.
    TForm form;
    try {
        ReadForm(bytes, form.Form);
    } catch (const EReadError&) {
        return 0;
    }
    Require(form.Wave->WaveData()->Size() <= bytes.size(), "a wave holds no more bytes than the stream");
    const QByteArray stored = Stored(form);
    TForm again;
    ReadForm(stored, again.Form);
    Require(Stored(again) == stored, "what a form stores reads into another form the same");
    return 0;
}
