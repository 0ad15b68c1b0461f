// Benchmarks of one full paint of the LCD label: layout, off-screen drawing, copy to the target.
#include "LCDLabel.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// The main window's score display as its form stores it.
void ApplyScoreSettings(TLCDLabel& label)
{
    label.SetPixelSpacing(1);
    label.SetCharSpacing(2);
    label.SetLineSpacing(2);
    label.SetBorderSpace(5);
    label.SetTextLines(1);
    label.SetNoOfChars(4);
    label.SetBackGround(Qt::white);
    label.SetBorderStyle(TLCDLabel::TLCDBorder::Single);
    label.SetBorderColor(Qt::white);
    label.SetPixelOn(QColor(0x80, 0, 0));
    label.SetPixelOff(Qt::white);
    label.resize(74, 32);
}

// Paints `label` into an image of its size, as often as the benchmark asks.
void PaintRepeatedly(benchmark::State& state, TLCDLabel& label)
{
    label.grab();  // the first paint settles the layout
    QImage target(label.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        label.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["width"] = label.width();
    state.counters["height"] = label.height();
}

void BM_PaintScoreFourDigits(benchmark::State& state)
{
    TLCDLabel label;
    ApplyScoreSettings(label);
    label.SetCaption(QStringLiteral("1234"));
    PaintRepeatedly(state, label);
}
BENCHMARK(BM_PaintScoreFourDigits);

void BM_Paint16x2Pix4x4Shaped(benchmark::State& state)
{
    TLCDLabel label;
    label.SetNoOfChars(16);
    label.SetTextLines(2);
    label.SetPixelSize(TLCDLabel::TPixelSize::pix4x4);
    label.SetPixelShape(TLCDLabel::TPixelShape::Shaped);
    label.SetPixelOn(QColor(0xFF, 0, 0));
    label.SetCaption(QStringLiteral("Zenkle score 1234Level Beginner"));
    PaintRepeatedly(state, label);
}
BENCHMARK(BM_Paint16x2Pix4x4Shaped);

// The game's path: a new score on a shown window, drawn at once to the window's backing store.
void BM_ScoreCaptionWriteOnScreen(benchmark::State& state)
{
    QWidget window;
    auto* label = new TLCDLabel(&window);
    ApplyScoreSettings(*label);
    window.resize(100, 50);
    window.show();
    QCoreApplication::processEvents();
    int score = 1000;
    for (auto _ : state)
        label->SetCaption(QString::number(++score));
}
BENCHMARK(BM_ScoreCaptionWriteOnScreen);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
