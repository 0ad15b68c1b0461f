// The end-of-game check: ranking the final score, the name-entry dialog, and placing the new entry.
#include "uNewHighScore.h"

#include "UWave.h"

#include "DialogLook.h"
#include "StoreFailureBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

using namespace DialogLook;

THighScoreForm::THighScoreForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("HighScoreForm"));
    setWindowTitle(tr("Zenkle - You're a winner!"));
    // No close box and no system menu: the dialog ends with "Done!".
    MakeFixedDialog(this, QSize(393, 153), {});

    Panel1 = WhitePanel(this, QStringLiteral("Panel1"), QRect(8, 8, 377, 137));
    Image1 =
        Picture(Panel1, QStringLiteral("Image1"), QStringLiteral(":/pictures/green-ball.png"), QRect(9, 9, 24, 24));
    //: The dialog's picture, for screen readers.
    Image1->setAccessibleName(tr("Green ball"));
    Label1 = PlainLabel(Panel1, QStringLiteral("Label1"), tr("Well done! You have achieved a High Score!"),
                        QRect(46, 9, 284, 16));
    Label1->setFont(Font(QStringLiteral("Arial"), 13, true));
    SetTextColor(Label1, clBlue);
    // The design text is always replaced before the dialog shows, so it is not translated.
    ScoreLbl = PlainLabel(Panel1, QStringLiteral("ScoreLbl"),
                          QStringLiteral("You scored nnn points! You are in position nn in the high score table!"),
                          QRect(43, 34, 241, 31));
    ScoreLbl->setWordWrap(true);
    ScoreLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5 = PlainLabel(Panel1, QStringLiteral("Label5"), tr("Please, type in your name below to keep it forever!"),
                        QRect(43, 68, 0, 0));

    PlayerName = new QLineEdit(Panel1);
    PlayerName->setObjectName(QStringLiteral("PlayerName"));
    PlayerName->setGeometry(40, 100, 249, 21);
    // The request above it is a whole sentence; a screen reader names the box by what goes in it.
    //: The name box's name for screen readers.
    PlayerName->setAccessibleName(tr("Your name"));
    Button1 = new QPushButton(tr("Done!"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(302, 96, 59, 25);
    Button1->setDefault(true);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &THighScoreForm::Button1Click);

    // Room for texts longer than the English, inside the panel's margin.
    FitLabel(this, Label1, Panel1->width() - 9);
    FitLabel(this, Label5, Panel1->width() - 9);
    FitButton(Button1);

    setTabOrder(PlayerName, Button1);
    PlayerName->setFocus();

    Wave1 = new TWave(this);
    Wave1->setObjectName(QStringLiteral("Wave1"));
    // The fanfare is stored with the form.
    ReadFormResource(QStringLiteral(":/forms/HighScoreForm"), *this);
}

QString THighScoreForm::ScoreText(std::int32_t score, int place, const QString& levelName)
{
    //: %n is the score, %1 the place from 1 to 10, %2 the level's name, quoted as the language quotes.
    return tr("You scored %n points! You are in position %1 in the \"%2\" high score table!", nullptr, score)
        .arg(QString::number(place), levelName);
}

void THighScoreForm::SetScoreText(const QString& text)
{
    ScoreLbl->setText(text);
    FitLabel(this, ScoreLbl, Panel1->width() - 9);
}

QString THighScoreForm::PlayerNameText() const
{
    return PlayerName->text();
}

void THighScoreForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The sound greets the opening only; coming back to the dialog from another program is silent.
    if (!Opened) {
        Opened = true;
        CentreOnScreen(this);
        FormActivate();
    }
}

void THighScoreForm::Button1Click()
{
    close();
}

void THighScoreForm::FormActivate()
{
    if (PlayWave1)
        PlayWave1();
    else
        Wave1->Play();
}

GameOverHooks UnattendedGameOver()
{
    GameOverHooks hooks;
    hooks.ShowGameOver = [](QWidget*, const QString&) {};
    hooks.RunDialog = [](THighScoreForm&) {};
    hooks.ShowSaveFailure = [](QWidget*, const QString&) {};
    return hooks;
}

void CheckHighScore(QWidget* owner, HighScoreTable& table, std::int32_t score, int level, const HighScoreStore& store,
                    const GameOverHooks& hooks)
{
    Q_ASSERT(level >= 1 && level <= HighScoreTable::LevelCount);
    // Another copy of the game may have saved entries since this table was read.
    LoadHighScores(store, table);
    const int i = table.RankSearch(level, score);
    if (i == HighScoreTable::Top(level)) {
        const QString text = THighScoreForm::tr("Game over, man!");
        if (hooks.ShowGameOver) {
            hooks.ShowGameOver(owner, text);
        } else {
            QMessageBox box(QMessageBox::Information, THighScoreForm::tr("Information"), text, QMessageBox::Ok, owner);
            RoomForStrokes(&box);
            box.exec();
        }
        return;
    }
    const int place = i % HighScoreTable::PlacesPerLevel + 1;

    // A fresh dialog every time, so that the name box always starts empty.
    THighScoreForm dialog(owner);
    dialog.PlayWave1 = hooks.PlayWave1;
    dialog.SetScoreText(THighScoreForm::ScoreText(score, place, LevelTitle(level)));
    if (hooks.RunDialog)
        hooks.RunDialog(dialog);
    else
        dialog.exec();

    const QDate today = hooks.Today ? hooks.Today() : QDate::currentDate();
    const TBestplayer entry{dialog.PlayerNameText(), QLocale().toString(today, QStringLiteral("d-MMM-yyyy")), score};
    if (const StoreFailure failure = AddHighScore(store, table, level, entry)) {
        if (hooks.ShowSaveFailure)
            hooks.ShowSaveFailure(owner, *failure);
        else
            ShowHighScoreSaveFailure(owner, *failure);
    }
}
