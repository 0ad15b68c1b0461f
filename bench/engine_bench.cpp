// Benchmarks of the engine's hot paths, of one whole turn at Expert and of one step of a ball's walk, pauses excluded.
#include "BoardGeometry.h"
#include "BoardRenderer.h"
#include "PaintBox.h"
#include "uMain.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <random>

namespace {

// The rules alone: what they tell goes unheard and nothing is drawn.
struct TSilentRules : TGameRules {
    std::mt19937 Generator{7};
    TSilentRules() : TGameRules([this](std::int32_t n) { return Draw(n); }) {}
    std::int32_t Draw(std::int32_t n) { return std::uniform_int_distribution<std::int32_t>(0, n - 1)(Generator); }
};

// A 15 x 15 board a third full, the ball to move in the top-left corner.
void FillExpertBoard(TSilentRules& e)
{
    e.SetLevel(3, LevelOf(3));
    for (std::int32_t j = 1; j < e.CellCount; ++j) {
        if (e.Draw(3) == 0) {
            e.SetCell(j, e.Draw(ColorCount));
            --e.Board.FreeCells;
        }
    }
    e.SetCell(0, 1);
    e.Told.clear();
}

void BM_ComputeDistances15x15(benchmark::State& state)
{
    TSilentRules e;
    FillExpertBoard(e);
    for (auto _ : state) {
        e.ComputeDistances(0);
        benchmark::DoNotOptimize(e.Distance.data());
    }
}
BENCHMARK(BM_ComputeDistances15x15);

void BM_CheckLinesNoRun(benchmark::State& state)
{
    TSilentRules e;
    FillExpertBoard(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.CheckLines(112));
}
BENCHMARK(BM_CheckLinesNoRun);

void BM_CheckLinesCrossingRunsOf8(benchmark::State& state)
{
    TSilentRules e;
    e.SetLevel(3, LevelOf(3));
    for (auto _ : state) {
        state.PauseTiming();
        e.Told.clear();
        for (std::int32_t k = 0; k < 8; ++k) {
            e.SetCell(e.CellIndex(k, 7), 2);
            e.SetCell(e.CellIndex(7, k), 2);
        }
        e.Board.FreeCells = e.CellCount - 15;
        state.ResumeTiming();
        benchmark::DoNotOptimize(e.CheckLines(e.CellIndex(7, 7)));
    }
}
BENCHMARK(BM_CheckLinesCrossingRunsOf8);

// One whole turn through the main window at Expert: the press and release that select a ball,
// the press and release that move it, runs or dealing, drawing into the bitmaps, the status. The
// argument is the device pixel ratio the window draws at, as on a screen of that ratio.
void BM_WholeTurnExpert(benchmark::State& state)
{
    std::mt19937 generator(11);
    TfrmMainOptions options;
    options.Clock = [](int, const std::function<void()>& then) { then(); };
    TfrmMain window(options);
    window.pbGrid->OnDevicePixelRatio(double(state.range(0)));
    window.mnuGameExpertClick(window.mnuGameLevel[2]);
    const TGameState& e = window.Game().State();
    // Where the selected ball could go, found on a copy of the state.
    TSilentRules probe;
    const auto centre = [&](std::int32_t cell) {
        const TCellPos p = e.CellPos(cell);
        return std::pair{p.x * CellPitch + 13, p.y * CellPitch + 13};
    };
    window.mnuGameNewClick();
    for (auto _ : state) {
        state.PauseTiming();
        // Keep clear of the end-of-game message: start over while there is room.
        if (e.Board.FreeCells < 20)
            window.mnuGameNewClick();
        std::int32_t ball = -1, target = -1;
        for (std::int32_t tries = 0; tries < 1000 && target < 0; ++tries) {
            const std::int32_t j = std::uniform_int_distribution<std::int32_t>(0, e.CellCount - 1)(generator);
            if (e.Board.Cells[j] < 0)
                continue;
            static_cast<TGameState&>(probe) = e;
            probe.ComputeDistances(j);
            for (std::int32_t k = 0; k < e.CellCount; ++k)
                if (e.Board.Cells[k] < 0 && probe.Distance[k] < Unreachable && probe.Distance[k] > 0)
                    target = k;
            ball = j;
        }
        state.ResumeTiming();
        const auto [bx, by] = centre(ball);
        const auto [tx, ty] = centre(target);
        window.pbGrid->OnMouseDown(bx, by);
        window.pbGrid->OnMouseUp(bx, by);
        window.pbGrid->OnMouseDown(tx, ty);
        window.pbGrid->OnMouseUp(tx, ty);
    }
}
BENCHMARK(BM_WholeTurnExpert)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One step of a ball's walk at Expert, at the device pixel ratio given: the cell it leaves erased,
// the ball drawn on the next one, both in the board image (the copy to the screen is the
// window system's and not counted).
void BM_AnimationStep(benchmark::State& state)
{
    TBoardRenderer renderer(double(state.range(0)));
    renderer.ResizeBoard(15 * CellPitch + 1);
    renderer.ClearBoardImage(15);
    TCellPos from{7, 7}, to{7, 8};
    renderer.DrawBall(from, 3);
    for (auto _ : state) {
        renderer.EraseCell(from);
        renderer.DrawBall(to, 3);
        benchmark::DoNotOptimize(renderer.BoardBitmap.constBits());
        std::swap(from, to);
    }
}
BENCHMARK(BM_AnimationStep)->ArgName("ratio")->Arg(1)->Arg(2);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
