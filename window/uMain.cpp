// The main window: the game's menu, the board and the status panel, drawn and played from the game's events.
#include "uMain.h"

#include "AccessibleChanges.h"
#include "AudioPlayer.h"
#include "BevelPanel.h"
#include "ComponentStream.h"
#include "DialogLook.h"
#include "LCDLabel.h"
#include "MenuAltKeep.h"
#include "PaintBox.h"
#include "RulesText.h"
#include "ScaledPicture.h"
#include "uAbout.h"
#include "uHighScores.h"
#include "uNewHighScore.h"
#include "UWave.h"
#include "Version.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int BoardLeft = 8;
constexpr int BoardTop = 8;
constexpr int PanelGap = 4;
constexpr int PanelWidth = 244;
constexpr int PanelHeight = 41;
constexpr int RightMargin = 9;
constexpr int BottomMargin = 2;

int BoardSide(int n)
{
    return n * CellPitch + 1;
}

}  // namespace

const QString TfrmMain::InstructionsText = RulesText::English();

TfrmMain::TfrmMain(TfrmMainOptions options)
    : Options(std::move(options)),
      Announcer(this, Options.AssistiveTechnologyListens, Options.TellAssistiveTechnology),
      Scores(this)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zenkle! "));
    setWindowIcon(IconAtEveryScale(QStringLiteral(":/icons/zenkle-32.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DialogLook::Font(QStringLiteral("MS Sans Serif"), 11));

    Client = new QWidget(this);
    setCentralWidget(Client);
    pbGrid = new TPaintBox(Bitmaps.BoardBitmap, Client);
    pbGrid->setObjectName(QStringLiteral("pbGrid"));
    pbGrid->OnMouseDown = [this](int x, int y) { pbGridMouseDown(x, y); };
    pbGrid->OnMouseUp = [this](int x, int y) { pbGridMouseUp(x, y); };
    pbGrid->installEventFilter(this);
    // Both images are drawn for the screen the window is on, and again when that changes.
    Bitmaps.SetDevicePixelRatio(devicePixelRatioF());
    pbGrid->OnDevicePixelRatio = [this](double ratio) {
        Bitmaps.SetDevicePixelRatio(ratio);
        pbGrid->update();
        pbTopBalls->update();
    };

    Panel1 = new TBevelPanel(TBevelPanel::TBevel::Raised, TBevelPanel::TBevel::Lowered, Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    Panel1->resize(PanelWidth, PanelHeight);
    pbTopBalls = new TPaintBox(Bitmaps.PreviewBitmap, Panel1);
    pbTopBalls->setObjectName(QStringLiteral("pbTopBalls"));
    pbTopBalls->setGeometry(86, 9, TBoardRenderer::PreviewWidth, TBoardRenderer::PreviewHeight);
    pbTopBalls->OnDevicePixelRatio = pbGrid->OnDevicePixelRatio;
    lblScore = new TLCDLabel(Panel1);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    Wave1 = new TWave(this);
    Wave1->setObjectName(QStringLiteral("Wave1"));
    Wave2 = new TWave(this);
    Wave2->setObjectName(QStringLiteral("Wave2"));
    // The sounds and the score display's settings are stored with the form, as the form designer left them.
    ReadFormResource(QStringLiteral(":/forms/frmMain"), *this);
    lblScore->setGeometry(8, 5, 74, 32);

    CreateMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(windowTitle() + QLatin1String(ProgramVersion));
    Engine.Level = 1;
    Engine.SetBoardSize(LevelOf(Engine.Level).BoardSize);
    RandomSource.Seed(TRandomSource::StartSeed());
    Engine.ResetGame();
    // Assistive technology meets the board as it stands now: nothing of it is news.
    Announcer.ForgetNews();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateMenu()
{
    QMenu* mnuGame = menuBar()->addMenu(tr("&Game"));
    new TMenuAltKeep(mnuGame);
    mnuGameNew = mnuGame->addAction(tr("&New"), QKeySequence(Qt::Key_F2), this, &TfrmMain::mnuGameNewClick);
    mnuGameRules = mnuGame->addAction(tr("&Instructions..."), this, &TfrmMain::mnuGameRulesClick);
    mnuGameAbout = mnuGame->addAction(tr("&About..."), this, &TfrmMain::mnuGameAboutClick);
    Hig1 = mnuGame->addAction(tr("&High Scores..."), this, &TfrmMain::Hig1Click);
    mnuGame->addSeparator();
    auto* levels = new QActionGroup(this);
    for (int tag = 1; tag <= LevelCount; ++tag) {
        QAction* item = mnuGame->addAction(QCoreApplication::translate("TfrmMain", LevelOf(tag).MenuCaption));
        item->setCheckable(true);
        item->setData(tag);
        levels->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { mnuGameExpertClick(item); });
        mnuGameLevel[std::size_t(tag - 1)] = item;
    }
    mnuGameLevel.front()->setChecked(true);
    mnuGame->addSeparator();
    mnuGameExit = mnuGame->addAction(tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_X), this, &TfrmMain::mnuGameExitClick);
    // The style shortens an item that does not fit to an ellipsis in its middle, and Qt 6.4 counts the '&' of
    // its key in the text's width when it checks, though not when it sizes the menu: Urdu's widest item lost
    // "(11x" to it. The menu keeps room for the '&'.
    const QFontMetricsF metrics(mnuGame->font());
    int keyWidth = 0;
    for (const QAction* action : mnuGame->actions())
        keyWidth = std::max(keyWidth, int(std::ceil(metrics.horizontalAdvance(action->text()))) -
                                          mnuGame->fontMetrics().size(Qt::TextShowMnemonic, action->text()).width());
    mnuGame->setMinimumWidth(mnuGame->sizeHint().width() + keyWidth);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (Centred)
        return;
    Centred = true;
    Scores.WindowShown();
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Sound gets ready once the board has first been painted, off the GUI thread: neither the window's
    // appearance nor its first paint shares the processor with loading it, and no sound of the game
    // waits on the GUI thread, the first included. The high scores are read then too: taking the
    // store's lock waits for the disk to sync, which on a busy disk takes longer than the rest of the
    // start. The board's later events pass unwatched.
    if (watched == pbGrid && event->type() == QEvent::Paint) {
        pbGrid->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            const QList<QByteArray> images{Wave1->WaveData()->Image(), Wave2->WaveData()->Image(),
                                           HighScoreFormSound()};
            if (Options.PrepareSound)
                Options.PrepareSound(images);
            else
                TAudioPlayer::Shared().Prepare(images);
            // After the sound has set off: its opening runs while the store waits for the disk.
            Scores.StartOnce();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (TurnRunning) {
        CloseRequested = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::RunTurn(const std::function<void()>& action)
{
    TurnRunning = true;
    action();
    Announcer.Announce(pbGrid);
    Announcer.TellTurn();
    // The end waits for the player, so it comes once everything the turn showed and played is out
    // and told; a close asked for while its box is up still waits for it.
    if (std::exchange(GameEnded, false))
        EndGame();
    TurnRunning = false;
    if (CloseRequested) {
        CloseRequested = false;
        close();
    }
}

void TfrmMain::pbGridMouseDown(int x, int y)
{
    RunTurn([&] { Engine.PressAt(x, y); });
}

void TfrmMain::pbGridMouseUp(int x, int y)
{
    RunTurn([&] { Engine.ReleaseAt(x, y); });
}

void TfrmMain::mnuGameNewClick()
{
    RunTurn([&] {
        Engine.NewNextColors();
        Engine.ResetGame();
        Engine.StartBoard();
    });
}

void TfrmMain::mnuGameRulesClick()
{
    QMessageBox box(QMessageBox::Information, tr("Information"), RulesText::Translated(), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    DialogLook::RoomForStrokes(&box);
    box.exec();
}

void TfrmMain::mnuGameAboutClick()
{
    // The one About box, shown modelessly whenever it is asked for; made on first asking, as its
    // fonts and picture would otherwise delay the window's first showing.
    if (!AboutBox)
        AboutBox = new TAboutBox(this);
    AboutBox->ShowAbout();
}

void TfrmMain::Hig1Click()
{
    TfrmScoreBoard board(this, Scores.Table(), Engine.Level);
    board.exec();
}

void TfrmMain::mnuGameExpertClick(QAction* sender)
{
    sender->setChecked(true);
    const int tag = sender->data().toInt();
    Engine.SetBoardSize(LevelOf(tag).BoardSize);
    Engine.Level = tag;
    CopyBoardToScreen();
    Announcer.Announce(pbGrid);
}

void TfrmMain::mnuGameExitClick()
{
    close();
}

void TfrmMain::CopyBoardToScreen()
{
    // Only the changed cells are painted: a step of a moving ball is two cells, not the whole board.
    if (!BoardChanged.isEmpty())
        pbGrid->repaint(std::exchange(BoardChanged, QRegion()));
}

void TfrmMain::CellChanged(std::int32_t cell)
{
    // Frame ring and ball: everything inside the grid lines.
    const TCellPos p = Engine.CellPos(cell);
    BoardImageChanged(QRect(p.x * CellPitch + 1, p.y * CellPitch + 1, CellPitch - 1, CellPitch - 1));
}

void TfrmMain::CopyPreviewToScreen()
{
    pbTopBalls->repaint();
}

void TfrmMain::ResizeBoard(std::int32_t n)
{
    const int side = BoardSide(n);
    Bitmaps.ResizeBoard(side);
    pbGrid->setGeometry(BoardLeft, BoardTop, side, side);
    Panel1->move(BoardLeft, BoardTop + side + PanelGap);
    Client->setFixedSize(BoardLeft + side + RightMargin, BoardTop + side + PanelGap + PanelHeight + BottomMargin);
    // The window takes its new fixed size now, not at its next show.
    layout()->activate();
    BoardImageChanged(QRect(0, 0, side, side));
}

void TfrmMain::ClearBoardImage()
{
    Bitmaps.ClearBoardImage(Engine.Cols);
    BoardImageChanged(QRect(0, 0, BoardSide(Engine.Cols), BoardSide(Engine.Cols)));
}

void TfrmMain::DrawBall(std::int32_t cell)
{
    Bitmaps.DrawBall(Engine.CellPos(cell), Engine.Board.Cells[cell]);
    CellChanged(cell);
    CopyBoardToScreen();
}

void TfrmMain::EraseCell(std::int32_t cell)
{
    // Shown with the next copy, as a run's balls stay in sight through the pause after it is found.
    Bitmaps.EraseCell(Engine.CellPos(cell));
    CellChanged(cell);
}

void TfrmMain::ToggleCellFrame(std::int32_t cell)
{
    Bitmaps.ToggleCellFrame(Engine.CellPos(cell), Engine.Board.Cells[cell]);
    CellChanged(cell);
    CopyBoardToScreen();
}

void TfrmMain::ShowScore()
{
    lblScore->SetCaption(QString::number(Engine.Board.GameScore));
    Announcer.Announce(lblScore);
}

void TfrmMain::RefreshStatus()
{
    ShowScore();
    // A slot drawn again in the colour it shows last comes out the same, so it is left as it is.
    for (int slot = 0; slot < 3; ++slot) {
        if (Bitmaps.PreviewColour(slot) == Engine.Board.NextColors[slot])
            continue;
        Bitmaps.DrawPreviewBall(Engine.Board.NextColors[slot], slot);
        CopyPreviewToScreen();
    }
    Announcer.Announce(pbTopBalls);
    CopyBoardToScreen();
}

void TfrmMain::BoardResized(std::int32_t n)
{
    ResizeBoard(n);
    ClearBoardImage();
    Announcer.BoardResized(n);
}

void TfrmMain::GameReset(const std::vector<std::int32_t>& emptied)
{
    ShowScore();
    Announcer.GameReset(emptied);
}

void TfrmMain::GameStarted()
{
    ClearBoardImage();
    Announcer.GameStarted();
}

void TfrmMain::NextColoursChanged(const TNextColours& colours)
{
    // The preview shows them at the next status refresh.
    Announcer.NextColoursChanged(colours);
}

void TfrmMain::CellPressed(std::int32_t cell)
{
    ToggleCellFrame(cell);
}

void TfrmMain::PressWithdrawn(std::int32_t cell)
{
    ToggleCellFrame(cell);
}

void TfrmMain::PressRefused(std::int32_t cell, TRefusal why)
{
    Wave2->Play();
    Announcer.PressRefused(cell, why);
}

void TfrmMain::BallSelected(std::int32_t cell, TCellValue colour, std::int32_t previous)
{
    // The frame drawn at the press stays: it is now the selection frame.
    if (previous >= 0)
        ToggleCellFrame(previous);
    Announcer.BallSelected(cell, colour, previous);
}

void TfrmMain::MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour)
{
    // The press frame of the destination goes, then the selection frame.
    ToggleCellFrame(to);
    ToggleCellFrame(from);
    Announcer.MoveStarted(from, to, colour);
}

void TfrmMain::BallStepped(std::int32_t from, std::int32_t to, TCellValue colour)
{
    EraseCell(from);
    DrawBall(to);
    Announcer.BallStepped(from, to, colour);
}

void TfrmMain::RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score)
{
    for (const std::int32_t cell : cells)
        EraseCell(cell);
    RefreshStatus();
    Wave1->Play();
    Announcer.RunCleared(cells, points, score);
}

void TfrmMain::BallDealt(std::int32_t cell, TCellValue colour)
{
    DrawBall(cell);
    Announcer.BallDealt(cell, colour);
}

void TfrmMain::TurnEnded(std::int32_t score)
{
    RefreshStatus();
    Announcer.TurnEnded(score);
}

void TfrmMain::GameOver(std::int32_t finalScore)
{
    GameEnded = true;
    Announcer.GameOver(finalScore);
}

void TfrmMain::Pause(std::int32_t milliseconds)
{
    if (Options.Pause) {
        Options.Pause(milliseconds);
        return;
    }
    // The window keeps repainting while the turn waits; mouse, keys and menus wait for the turn's end.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::int32_t TfrmMain::Random(std::int32_t n)
{
    return Options.Random ? Options.Random(n) : RandomSource.Next(n);
}

void TfrmMain::EndGame()
{
    // A close asked for while the final turn ran is carried out right after it.
    CheckHighScore(this, Scores.Table(), Engine.Board.GameScore, Engine.Level, Scores.Store(),
                   CloseRequested ? UnattendedGameOver() : GameOverHooks{});
}
