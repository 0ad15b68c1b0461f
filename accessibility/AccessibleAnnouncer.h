// What assistive technology is told of a game: the changes of the painted parts and each turn in words, from the game's events.
#pragma once

#include "AccessibleBoardNews.h"
#include "AccessibleChanges.h"
#include "AccessibleNarrator.h"
#include "AccessibleSpeech.h"

#include <functional>

class QWidget;

// The window passes on each game event and asks, after a change on the screen or at a turn's end,
// for it to be told. Whether assistive technology listens is asked each time; where its events go
// is chosen once, here.
class TAccessibleAnnouncer final : public TGameEvents {
public:
    // listens and tell empty: ask Qt, and tell Qt.
    TAccessibleAnnouncer(QWidget* window, std::function<bool()> listens, TAccessibleEventSink tell);

    void BoardResized(std::int32_t n) override;
    void GameReset(const std::vector<std::int32_t>& emptied) override;
    void GameStarted() override;
    void NextColoursChanged(const TNextColours& colours) override;
    void PressRefused(std::int32_t cell, TRefusal why) override;
    void BallSelected(std::int32_t cell, TCellValue colour, std::int32_t previous) override;
    void MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour) override;
    void BallStepped(std::int32_t from, std::int32_t to, TCellValue colour) override;
    void RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score) override;
    void BallDealt(std::int32_t cell, TCellValue colour) override;
    void GameOver(std::int32_t finalScore) override;

    // Tells, when one listens, what changed in the widget since it was last told.
    void Announce(QWidget* widget) const;
    // Tells, when one listens, what the turn did, in words; the turn's news is let go either way.
    void TellTurn();
    // What has happened so far is no news: assistive technology meets the board as it stands.
    void ForgetNews() { News.Take(); }
    // What the board's interface tells from.
    TBoardNews& BoardNews() { return News; }

private:
    bool Listens() const;

    const std::function<bool()> ListensNow;
    const TAccessibleEventSink Tell;
    TBoardNews News;
    TAccessibleNarrator Narrator;
    TAccessibleSpeech Speech;
};
