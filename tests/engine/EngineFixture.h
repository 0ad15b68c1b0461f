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

// Records every hook call as a short text ("DrawBall 12", "Pause 50"), so a test can assert the
// order of what the player would see and hear. Random numbers come from a script, or from a
// fallback generator once the script runs out.
class TRecordingHooks : public TGameHooks {
public:
    std::vector<std::string> Calls;
    std::vector<std::int32_t> Pauses;
    std::deque<std::int32_t> ScriptedRandom;
    std::function<std::int32_t(std::int32_t)> FallbackRandom;
    std::vector<std::int32_t> RandomBounds;
    // Called at every pause and status refresh: the moments between two steps of a turn,
    // when the board must be consistent.
    std::function<void()> AtRest;

    void BoardResized(std::int32_t n) override { record("BoardResized " + std::to_string(n)); }
    void ClearBoardImage() override { record("ClearBoardImage"); }
    void DrawBall(std::int32_t cell) override { record("DrawBall " + std::to_string(cell)); }
    void EraseCell(std::int32_t cell) override { record("EraseCell " + std::to_string(cell)); }
    void ToggleCellFrame(std::int32_t cell) override { record("ToggleCellFrame " + std::to_string(cell)); }
    void ShowScore() override { record("ShowScore"); }
    void RefreshStatus() override
    {
        record("RefreshStatus");
        if (AtRest)
            AtRest();
    }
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
    void PlayLineCleared() override { record("PlayLineCleared"); }
    void PlayRefusal() override { record("PlayRefusal"); }
    void CheckHighScore() override { record("CheckHighScore"); }

    int count(const std::string& call) const
    {
        int n = 0;
        for (const auto& c : Calls)
            n += c == call;
        return n;
    }
    void clear()
    {
        Calls.clear();
        Pauses.clear();
        RandomBounds.clear();
    }

private:
    void record(std::string call) { Calls.push_back(std::move(call)); }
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
