// A recording fake of the engine's hooks, a scripted random source, and boards drawn as text rows.
#pragma once

#include "GameEngine.h"

#include <deque>
#include <functional>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

// Records every event as a short text with its data ("BallDealt 12 colour 3", "Pause 50"), so a
// test can assert the order of what the player would see and hear. Random numbers come from a
// script, or from a fallback generator once the script runs out.
class TRecordingHooks : public TGameHooks {
public:
    std::vector<std::string> Calls;
    std::vector<std::int32_t> Pauses;
    std::deque<std::int32_t> ScriptedRandom;
    std::function<std::int32_t(std::int32_t)> FallbackRandom;
    std::vector<std::int32_t> RandomBounds;
    // Called at every pause, cleared run and turn's end: the moments between two steps of a turn,
    // when the board must be consistent.
    std::function<void()> AtRest;

    void BoardResized(std::int32_t n) override { record("BoardResized " + std::to_string(n)); }
    void GameReset(const std::vector<std::int32_t>& emptied) override
    {
        std::string call = "GameReset";
        for (const std::int32_t cell : emptied)
            AppendNumber(call, cell);
        record(call);
    }
    void GameStarted() override { record("GameStarted"); }
    void NextColoursChanged(const TNextColours& colours) override
    {
        record("NextColours " + std::to_string(colours[0]) + " " + std::to_string(colours[1]) + " " +
               std::to_string(colours[2]));
    }
    void CellPressed(std::int32_t cell) override { record("CellPressed " + std::to_string(cell)); }
    void PressWithdrawn(std::int32_t cell) override { record("PressWithdrawn " + std::to_string(cell)); }
    void PressRefused(std::int32_t cell, TRefusal why) override
    {
        record("PressRefused " + std::to_string(cell) + (why == TRefusal::NoPath ? " NoPath" : " NothingSelected"));
    }
    void BallSelected(std::int32_t cell, TCellValue colour, std::int32_t previous) override
    {
        record("BallSelected " + std::to_string(cell) + " colour " + std::to_string(colour) + " previous " +
               std::to_string(previous));
    }
    void MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour) override
    {
        record("MoveStarted " + std::to_string(from) + " " + std::to_string(to) + " colour " + std::to_string(colour));
    }
    void BallStepped(std::int32_t from, std::int32_t to, TCellValue colour) override
    {
        record("BallStepped " + std::to_string(from) + " " + std::to_string(to) + " colour " + std::to_string(colour));
    }
    void RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score) override
    {
        std::string call = "RunCleared";
        for (const std::int32_t cell : cells)
            AppendNumber(call, cell);
        record(call + " points " + std::to_string(points) + " score " + std::to_string(score));
        Cleared.insert(Cleared.end(), cells.begin(), cells.end());
        if (AtRest)
            AtRest();
    }
    void BallDealt(std::int32_t cell, TCellValue colour) override
    {
        record("BallDealt " + std::to_string(cell) + " colour " + std::to_string(colour));
    }
    void TurnEnded(std::int32_t score) override
    {
        record("TurnEnded " + std::to_string(score));
        if (AtRest)
            AtRest();
    }
    void GameOver(std::int32_t finalScore) override { record("GameOver " + std::to_string(finalScore)); }
    void Pause(std::int32_t milliseconds) override
    {
        Pauses.push_back(milliseconds);
        record("Pause " + std::to_string(milliseconds));
        if (AtRest)
            AtRest();
    }
    std::int32_t Random(std::int32_t n) override
    {
        RandomBounds.push_back(n);
        std::int32_t value = 0;
        if (!ScriptedRandom.empty()) {
            value = ScriptedRandom.front();
            ScriptedRandom.pop_front();
        } else if (FallbackRandom) {
            value = FallbackRandom(n);
        } else {
            throw std::logic_error("random source ran out");
        }
        if (value < 0 || value >= n)
            throw std::logic_error("scripted random value out of range");
        return value;
    }
    // Every cell the cleared runs emptied, in the order told.
    std::vector<std::int32_t> Cleared;

    int count(const std::string& call) const
    {
        int n = 0;
        for (const auto& c : Calls)
            n += c == call;
        return n;
    }
    // The calls that begin with the event's name.
    int countOf(const std::string& event) const
    {
        int n = 0;
        for (const auto& c : Calls)
            n += c.rfind(event, 0) == 0;
        return n;
    }
    void clear()
    {
        Calls.clear();
        Pauses.clear();
        Cleared.clear();
        RandomBounds.clear();
    }

private:
    void record(std::string call) { Calls.push_back(std::move(call)); }
    // Appended in two steps: GCC 12 for mingw-w64 warns of an overlap that cannot happen (-Wrestrict) when
    // " " + std::to_string(n) is inlined into a loop.
    static void AppendNumber(std::string& call, std::int32_t number)
    {
        call += ' ';
        call += std::to_string(number);
    }
};

// An engine on a board given as text rows: '.' empty, '0'..'6' a ball of that colour,
// blanks ignored. The board is sized for the row count, so the level's run length applies.
struct TEngineFixture {
    TRecordingHooks Hooks;
    TGameEngine Engine{Hooks};

    explicit TEngineFixture(const QStringList& rows = {})
    {
        if (!rows.isEmpty())
            load(rows);
    }

    void load(const QStringList& rows)
    {
        Engine.SetBoardSize(static_cast<std::int32_t>(rows.size()));
        std::int32_t index = 0;
        for (const QString& row : rows) {
            for (const QChar ch : row) {
                if (ch == u' ')
                    continue;
                if (ch != u'.') {
                    Engine.SetCell(index, ch.toLatin1() - '0');
                    --Engine.Board.FreeCells;
                }
                ++index;
            }
        }
        Hooks.clear();
    }

    QStringList rows() const
    {
        QStringList result;
        for (std::int32_t r = 0; r < Engine.Rows; ++r) {
            QString row;
            for (std::int32_t c = 0; c < Engine.Cols; ++c) {
                const auto v = Engine.Board.Cells[Engine.CellIndex(c, r)];
                row += v < 0 ? QChar(u'.') : QChar(u'0' + v);
            }
            result << row;
        }
        return result;
    }

    // A full 9 x 9 board of black and blue in a chequer, which holds no run.
    static QStringList chequer()
    {
        QStringList rows;
        for (int r = 0; r < 9; ++r) {
            QString row;
            for (int c = 0; c < 9; ++c)
                row += QChar(u'0' + (r + c) % 2);
            rows << row;
        }
        return rows;
    }

    // An empty N x N board with the given balls of one colour.
    static QStringList board(std::int32_t n, const std::vector<std::int32_t>& balls, char colour = '1')
    {
        QString flat(n * n, u'.');
        for (const auto b : balls)
            flat[b] = QChar::fromLatin1(colour);
        QStringList rows;
        for (std::int32_t r = 0; r < n; ++r)
            rows << flat.mid(r * n, n);
        return rows;
    }
};
