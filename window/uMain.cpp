// The main window: the game's menu, the board and the status panel, and the turns played back on them.
#include "uMain.h"

#include "AudioPlayer.h"
#include "BevelPanel.h"
#include "BoardGeometry.h"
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

}  // namespace

const QString TfrmMain::InstructionsText = RulesText::English();

TfrmMain::TfrmMain(TfrmMainOptions options)
    : Options(std::move(options)),
      Engine([this](std::int32_t n) { return Options.Random ? Options.Random(n) : RandomSource.Next(n); }),
      Input(this),
      // Input waits from the turn's first pause: until then nothing can come in between.
      Player([this](int milliseconds, std::function<void()> then) {
          Input.Hold();
          if (Options.Clock)
              Options.Clock(milliseconds, std::move(then));
          else
              Timer(milliseconds, std::move(then));
      }),
      Announcer(Options.AssistiveTechnologyListens, Options.TellAssistiveTechnology),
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
    MakeSoundComponents(*this);
    Wave1 = findChild<TWave*>(QStringLiteral("Wave1"));
    Wave2 = findChild<TWave*>(QStringLiteral("Wave2"));
    // The sounds and the score display's settings are stored with the form, as the form designer left them.
    ReadFormResource(QStringLiteral(":/forms/frmMain"), *this);
    lblScore->setGeometry(8, 5, 74, 32);

    CreateMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(windowTitle() + QLatin1String(ProgramVersion));
    RandomSource.Seed(TRandomSource::StartSeed());

    // Each hears every turn on its own, in this order: what is seen, what is heard, what assistive
    // technology is told.
    View = std::make_unique<TBoardView>(TBoardView::TParts{Bitmaps, pbGrid, pbTopBalls, lblScore,
                                                           [this](int side) { ResizeBoard(side); },
                                                           [this](QWidget* widget) { Announcer.Announce(widget); }});
    Sounds = std::make_unique<TGameSounds>(*this);
    News = std::make_unique<TBoardNews>(pbGrid, Announcer);
    Narrator = std::make_unique<TAccessibleNarrator>(
        Announcer, [this](const QString& words) { Speech.Speak(words, Announcer.Tell()); });
    for (TGameListener* listener :
         std::initializer_list<TGameListener*>{View.get(), Sounds.get(), News.get(), Narrator.get()})
        Player.Listen(*listener);
    PlayTurn([this] { return Engine.ChooseLevel(1); });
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
            const QList<QByteArray> images = StoredGameSounds(*this);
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

void TfrmMain::PlayTurn(const std::function<TTurn()>& turn)
{
    // The engine's state is already the turn's end while the turn is shown: the next turn waits.
    if (Player.Playing()) {
        Input.Defer([this, turn] { PlayTurn(turn); });
        return;
    }
    Player.Play(turn(), [this](const TTurn& shown) { TurnShown(shown); });
}

void TfrmMain::TurnShown(const TTurn& turn)
{
    // The end waits for the player, so it comes once everything the turn showed and played is out
    // and told; input sent meanwhile, a close included, comes after it.
    if (!turn.empty() && std::holds_alternative<TGameOver>(turn.back()))
        EndGame();
    Input.HandBack();
}

void TfrmMain::pbGridMouseDown(int x, int y)
{
    PlayTurn([this, cell = CellAt(x, y, Engine.State().Cols)] { return Engine.Press(cell); });
}

void TfrmMain::pbGridMouseUp(int x, int y)
{
    PlayTurn([this, cell = CellAt(x, y, Engine.State().Cols)] { return Engine.Release(cell); });
}

void TfrmMain::mnuGameNewClick()
{
    PlayTurn([this] { return Engine.NewGame(); });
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
    TfrmScoreBoard board(this, Scores.Table(), Engine.State().Level);
    board.exec();
}

void TfrmMain::mnuGameExpertClick(QAction* sender)
{
    sender->setChecked(true);
    PlayTurn([this, tag = sender->data().toInt()] { return Engine.ChooseLevel(tag); });
}

void TfrmMain::mnuGameExitClick()
{
    close();
}

void TfrmMain::ResizeBoard(int side)
{
    pbGrid->setGeometry(BoardLeft, BoardTop, side, side);
    Panel1->move(BoardLeft, BoardTop + side + PanelGap);
    Client->setFixedSize(BoardLeft + side + RightMargin, BoardTop + side + PanelGap + PanelHeight + BottomMargin);
    // The window takes its new fixed size now, not at its next show.
    layout()->activate();
}

void TfrmMain::EndGame()
{
    // A close asked for while the final turn was shown is carried out right after it, with nobody
    // left to answer a box.
    CheckHighScore(this, Scores.Table(), Engine.State().Board.GameScore, Engine.State().Level, Scores.Store(),
                   Input.CloseWaits() ? UnattendedGameOver() : GameOverHooks{});
}
