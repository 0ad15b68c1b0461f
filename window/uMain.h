// The main window: the game's menu, the board and the status panel, drawn and played from the game's events.
#pragma once

#include "AccessibleAnnouncer.h"
#include "BoardRenderer.h"
#include "GameEngine.h"
#include "RandomSource.h"
#include "ScoreKeeper.h"

#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QRegion>

class QAccessibleEvent;
class QAction;
class QActionGroup;
class TAboutBox;
class TBevelPanel;
class TLCDLabel;
class TPaintBox;
class TWave;

// What a test may put in place of the real pause and random source.
struct TfrmMainOptions {
    std::function<void(int milliseconds)> Pause;
    std::function<std::int32_t(std::int32_t n)> Random;
    // Whether assistive technology listens, so that changes are told to it, and where they are
    // told; each empty: ask Qt, and tell Qt.
    std::function<bool()> AssistiveTechnologyListens;
    std::function<void(QAccessibleEvent* event)> TellAssistiveTechnology;
    // Gets the game's sounds ready to play, off the GUI thread; empty: the process's sound player.
    std::function<void(const QList<QByteArray>& images)> PrepareSound;
};

class TfrmMain : public QMainWindow, private TGameHooks {
    Q_OBJECT

public:
    explicit TfrmMain(TfrmMainOptions options = {});
    ~TfrmMain() override;

    static const QString InstructionsText;

    TGameEngine& Game() { return Engine; }
    // The tables, read from the store first where the window has not been painted yet.
    const HighScoreTable& HighScores() { return Scores.Table(); }
    const TBoardRenderer& Renderer() const { return Bitmaps; }
    TBoardNews& BoardChanges() { return Announcer.BoardNews(); }

    // The menu handlers, public so the tests can call them as the menu does.
    void mnuGameNewClick();
    void mnuGameRulesClick();
    void mnuGameAboutClick();
    void Hig1Click();
    void mnuGameExpertClick(QAction* sender);
    void mnuGameExitClick();

    TPaintBox* pbGrid = nullptr;
    TBevelPanel* Panel1 = nullptr;
    TPaintBox* pbTopBalls = nullptr;
    TLCDLabel* lblScore = nullptr;
    TWave* Wave1 = nullptr;
    TWave* Wave2 = nullptr;
    QAction* mnuGameNew = nullptr;
    QAction* mnuGameRules = nullptr;
    QAction* mnuGameAbout = nullptr;
    QAction* Hig1 = nullptr;
    // The level items, indexed by `Level` - 1.
    std::array<QAction*, LevelCount> mnuGameLevel{};
    QAction* mnuGameExit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void pbGridMouseDown(int x, int y);
    void pbGridMouseUp(int x, int y);
    // Runs an engine action that may pause; the game's end and a close asked for meanwhile are
    // carried out after it.
    void RunTurn(const std::function<void()>& action);
    // The end of the game: its box, or the name entry of a new high score.
    void EndGame();
    // Puts on the screen what changed in the board image since the last copy.
    void CopyBoardToScreen();
    void BoardImageChanged(const QRect& logical) { BoardChanged += logical; }
    void CellChanged(std::int32_t cell);
    void CopyPreviewToScreen();
    // The drawing of the board and the status panel.
    void ResizeBoard(std::int32_t n);
    // White board with a fresh grid, off screen only.
    void ClearBoardImage();
    // Draws the ball of the cell and shows the board at once.
    void DrawBall(std::int32_t cell);
    // Whitens the cell's interior, off screen only.
    void EraseCell(std::int32_t cell);
    // Inverts the cell's red frame (redrawing its ball) and shows the board at once.
    void ToggleCellFrame(std::int32_t cell);
    void ShowScore();
    // Score, preview and board on the screen.
    void RefreshStatus();

    // TGameHooks
    void BoardResized(std::int32_t n) override;
    void GameReset(const std::vector<std::int32_t>& emptied) override;
    void GameStarted() override;
    void NextColoursChanged(const TNextColours& colours) override;
    void CellPressed(std::int32_t cell) override;
    void PressWithdrawn(std::int32_t cell) override;
    void PressRefused(std::int32_t cell, TRefusal why) override;
    void BallSelected(std::int32_t cell, TCellValue colour, std::int32_t previous) override;
    void MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour) override;
    void BallStepped(std::int32_t from, std::int32_t to, TCellValue colour) override;
    void RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score) override;
    void BallDealt(std::int32_t cell, TCellValue colour) override;
    void TurnEnded(std::int32_t score) override;
    void GameOver(std::int32_t finalScore) override;
    void Pause(std::int32_t milliseconds) override;
    std::int32_t Random(std::int32_t n) override;

    const TfrmMainOptions Options;
    TBoardRenderer Bitmaps;
    // The part of the board image not yet on the screen, in logical pixels.
    QRegion BoardChanged;
    TRandomSource RandomSource;
    TGameEngine Engine{*this};
    TAccessibleAnnouncer Announcer;
    TScoreKeeper Scores;
    TAboutBox* AboutBox = nullptr;
    QWidget* Client = nullptr;
    bool TurnRunning = false;
    bool GameEnded = false;  // by the turn that runs, which shows its end when it is over
    bool CloseRequested = false;
    bool Centred = false;
};
