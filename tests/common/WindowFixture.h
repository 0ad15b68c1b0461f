// A main window with a scripted random source and a clock that records each pause and ends it at once, and helpers to click its board.
#pragma once

#include "BevelPanel.h"
#include "GameEngineAccess.h"
#include "PaintBox.h"
#include "uMain.h"
#include "UWave.h"

#include <deque>
#include <memory>
#include <QtTest>

struct TWindowFixture {
    std::deque<std::int32_t> Script;
    std::vector<int> Pauses;
    std::function<void(int)> DuringPause;
    QStringList Sounds;
    // Whether the window takes assistive technology to be listening, and so announces its changes to
    // Listener.
    bool Listening = false;
    std::function<void(QAccessibleEvent*)> Listener;
    // The sounds the window asked to get ready, one list per request.
    QList<QList<QByteArray>> PreparedSounds;
    std::function<void()> OnPrepareSound;
    std::unique_ptr<TfrmMain> Window;

    TWindowFixture()
    {
        TfrmMainOptions options;
        // No test waits through a pause: each is over as soon as it is noted.
        options.Clock = [this](int ms, const std::function<void()>& then) {
            Pauses.push_back(ms);
            if (DuringPause)
                DuringPause(ms);
            then();
        };
        options.Random = [this](std::int32_t n) {
            if (Script.empty())
                return 0;
            const std::int32_t value = Script.front();
            Script.pop_front();
            return value % n;
        };
        options.AssistiveTechnologyListens = [this] { return Listening; };
        options.TellAssistiveTechnology = [this](QAccessibleEvent* event) {
            if (Listener)
                Listener(event);
        };
        options.PrepareSound = [this](const QList<QByteArray>& images) {
            PreparedSounds << images;
            if (OnPrepareSound)
                OnPrepareSound();
        };
        Window = std::make_unique<TfrmMain>(options);
        Window->Wave1->SetOnPlay([this](QObject*) { Sounds << "Wave1"; });
        Window->Wave2->SetOnPlay([this](QObject*) { Sounds << "Wave2"; });
    }

    // The game's state, for a test to set a position up in.
    TGameRules& game() { return TGameEngineTestAccess::Rules(Window->Game()); }

    // Game > New, dealing colours 1..5 onto cells 1, 9, 10, 40 and 80 of the 9 x 9 board.
    // Cell 0 is then walled in by the balls at 1 and 9. The queue is left at 6, 0, 0.
    void newGame()
    {
        Script = {1, 2, 3, 1, 4, 8, 5, 8, 6, 37, 0, 76, 0};
        Window->mnuGameNewClick();
        Pauses.clear();
    }

    // After newGame: every empty cell but 41 to 43 holds colour 0 or 6, in no run, and blue, green and
    // grey come next. Moving the ball at 40 into those three leaves three cells, which the deal fills.
    void fillAllButCells41To43()
    {
        for (int cell = 0; cell < 81; ++cell) {
            if (game().Board.Cells[cell] >= 0 || (cell >= 41 && cell <= 43))
                continue;
            game().SetCell(cell, (cell % 2) ? 0 : 6);
            --game().Board.FreeCells;
        }
        game().Board.NextColors = {1, 2, 3};
    }

    QPoint centre(int cell) const
    {
        const TCellPos p = Window->Game().State().CellPos(cell);
        return {p.x * 27 + 13, p.y * 27 + 13};
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Window->pbGrid, button, {}, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Window->pbGrid, button, {}, at);
    }
    void click(int cell)
    {
        press(centre(cell));
        release(centre(cell));
    }

    // Whether the board image shows the cell's red frame.
    bool framed(int cell) const
    {
        const TCellPos p = Window->Game().State().CellPos(cell);
        return (Window->Renderer().BoardBitmap.pixel(p.x * 27 + 1, p.y * 27 + 13) | 0xFF000000) == qRgb(255, 0, 0);
    }
    QList<int> framedCells() const
    {
        QList<int> cells;
        for (int cell = 0; cell < Window->Game().State().CellCount; ++cell)
            if (framed(cell))
                cells << cell;
        return cells;
    }
};
