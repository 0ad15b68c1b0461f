// What a turn did, told to a screen reader in a few short sentences: the deal, the move, the runs cleared, a refusal, the game's end.
#include "AccessibleNarrator.h"

#include "AccessibleTexts.h"

#include <optional>
#include <utility>

TAccessibleNarrator::TAccessibleNarrator(const TAccessibleAnnouncer& announcer, TTurnWordsSink speak)
    : Announcer(announcer), Speak(std::move(speak))
{
}

QString TAccessibleNarrator::Words(const TTurn& turn)
{
    QStringList messages;
    QStringList dealt;  // the dealt balls not yet told, by cell name
    bool startsGame = false;
    bool newGameUntold = false;
    std::optional<std::int32_t> finalScore;
    std::optional<TNextColours> next;
    // The balls dealt before a run that one of them completed come first.
    const auto endDeal = [&] {
        if (std::exchange(newGameUntold, false))
            messages << TAccessibleTexts::NewGame();
        if (!dealt.isEmpty())
            messages << TAccessibleTexts::NewBalls(std::exchange(dealt, {}));
    };
    // Every kind of event is named: one added must be weighed here for what a player is told of it.
    struct TVisit {
        TAccessibleNarrator& Narrator;
        QStringList& Messages;
        QStringList& Dealt;
        bool& StartsGame;
        bool& NewGameUntold;
        std::optional<std::int32_t>& FinalScore;
        std::optional<TNextColours>& Next;
        decltype(endDeal)& EndDeal;
        void operator()(const TBoardResized& e) { Narrator.Columns = e.N; }
        void operator()(const TGameReset&) {}
        // The turn is Game > New: its deal is a new game's.
        void operator()(const TGameStarted&) { StartsGame = NewGameUntold = true; }
        void operator()(const TNextColoursChanged& e) { Next = e.Colours; }
        void operator()(const TCellPressed&) {}
        void operator()(const TPressWithdrawn&) {}
        void operator()(const TPressRefused& e)
        {
            Messages << (e.Why == TRefusal::NoPath ? TAccessibleTexts::NoPath(Narrator.Place(e.Cell))
                                                   : TAccessibleTexts::NothingToMove());
        }
        void operator()(const TBallSelected& e)
        {
            Messages << TAccessibleTexts::Selected(Narrator.Place(e.Cell), e.Colour);
        }
        void operator()(const TMoveStarted& e)
        {
            Messages << TAccessibleTexts::Moved(e.Colour, Narrator.Place(e.From), Narrator.Place(e.To));
        }
        void operator()(const TBallStepped&) {}
        void operator()(const TRunCleared& e)
        {
            EndDeal();
            Messages << TAccessibleTexts::RunsCleared(int(e.Cells.size()), e.Points, e.Score);
        }
        void operator()(const TBallDealt& e) { Dealt << TAccessibleTexts::CellName(Narrator.Place(e.Cell), e.Colour); }
        void operator()(const TTurnEnded&) {}
        void operator()(const TGameOver& e) { FinalScore = e.FinalScore; }
    };
    TVisit visit{*this, messages, dealt, startsGame, newGameUntold, finalScore, next, endDeal};
    for (const TGameEvent& event : turn)
        std::visit(visit, event);
    endDeal();
    // No more balls come once the board is full.
    if (finalScore)
        messages << TAccessibleTexts::GameOver(*finalScore);
    else if (startsGame || (next && *next != NextColoursTold))
        messages << TAccessibleTexts::PreviewText(next.value_or(NextColoursTold));
    if (next)
        NextColoursTold = *next;
    // One text a turn: a screen reader names the kind of each thing it is told before its words.
    QStringList sentences;
    for (const QString& message : messages)
        sentences << (message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.'));
    return sentences.join(QLatin1Char(' '));
}

void TAccessibleNarrator::TurnShown(const TTurn& turn)
{
    if (!Announcer.Listens()) {
        // Nobody hears the words, so none are made; what the next turn's words follow from is kept.
        for (const TGameEvent& event : turn) {
            if (const auto* resized = std::get_if<TBoardResized>(&event))
                Columns = resized->N;
            else if (const auto* next = std::get_if<TNextColoursChanged>(&event))
                NextColoursTold = next->Colours;
        }
        return;
    }
    if (const QString words = Words(turn); !words.isEmpty())
        Speak(words);
}
