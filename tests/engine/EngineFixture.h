// A scripted random source, the rules on a board drawn as text rows, and each event told as a short text.
#pragma once

#include "GameEngineAccess.h"

#include <deque>
#include <functional>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

// Random numbers from a script, or from a fallback generator once the script runs out; each bound
// asked for is kept.
struct TScriptedRandom {
    std::deque<std::int32_t> Script;
    std::function<std::int32_t(std::int32_t)> Fallback;
    std::vector<std::int32_t> Bounds;

    std::int32_t operator()(std::int32_t n)
    {
        Bounds.push_back(n);
        std::int32_t value = 0;
        if (!Script.empty()) {
            value = Script.front();
            Script.pop_front();
        } else if (Fallback) {
            value = Fallback(n);
        } else {
            throw std::logic_error("random source ran out");
        }
        if (value < 0 || value >= n)
            throw std::logic_error("scripted random value out of range");
        return value;
    }
};

// An event as a short text with its data ("BallDealt 12 colour 3"), so a test can assert the order
// of what the player would see and hear.
inline std::string Describe(const TGameEvent& event)
{
    // Appended in two steps: GCC 12 for mingw-w64 warns of an overlap that cannot happen (-Wrestrict) when
    // " " + std::to_string(n) is inlined into a loop.
    const auto cells = [](std::string text, const std::vector<std::int32_t>& cells) {
        for (const std::int32_t cell : cells) {
            text += ' ';
            text += std::to_string(cell);
        }
        return text;
    };
    using std::to_string;
    struct TDescribe {
        decltype(cells)& Cells;
        std::string operator()(const TBoardResized& e) { return "BoardResized " + to_string(e.N); }
        std::string operator()(const TGameReset& e) { return Cells("GameReset", e.Emptied); }
        std::string operator()(const TGameStarted&) { return "GameStarted"; }
        std::string operator()(const TNextColoursChanged& e)
        {
            return "NextColours " + to_string(e.Colours[0]) + " " + to_string(e.Colours[1]) + " " +
                   to_string(e.Colours[2]);
        }
        std::string operator()(const TCellPressed& e) { return "CellPressed " + to_string(e.Cell); }
        std::string operator()(const TPressWithdrawn& e) { return "PressWithdrawn " + to_string(e.Cell); }
        std::string operator()(const TPressRefused& e)
        {
            return "PressRefused " + to_string(e.Cell) + (e.Why == TRefusal::NoPath ? " NoPath" : " NothingSelected");
        }
        std::string operator()(const TBallSelected& e)
        {
            return "BallSelected " + to_string(e.Cell) + " colour " + to_string(e.Colour) + " previous " +
                   to_string(e.Previous);
        }
        std::string operator()(const TMoveStarted& e)
        {
            return "MoveStarted " + to_string(e.From) + " " + to_string(e.To) + " colour " + to_string(e.Colour);
        }
        std::string operator()(const TBallStepped& e)
        {
            return "BallStepped " + to_string(e.From) + " " + to_string(e.To) + " colour " + to_string(e.Colour);
        }
        std::string operator()(const TRunCleared& e)
        {
            return Cells("RunCleared", e.Cells) + " points " + to_string(e.Points) + " score " + to_string(e.Score);
        }
        std::string operator()(const TBallDealt& e)
        {
            return "BallDealt " + to_string(e.Cell) + " colour " + to_string(e.Colour);
        }
        std::string operator()(const TTurnEnded& e) { return "TurnEnded " + to_string(e.Score); }
        std::string operator()(const TGameOver& e) { return "GameOver " + to_string(e.FinalScore); }
    };
    return std::visit(TDescribe{cells}, event);
}

inline std::vector<std::string> Describe(const TTurn& turn)
{
    std::vector<std::string> texts;
    for (const TGameEvent& event : turn)
        texts.push_back(Describe(event));
    return texts;
}

// The rules on a board given as text rows: '.' empty, '0'..'6' a ball of that colour, blanks
// ignored. The board is the level's of that size, so the level's run length applies.
struct TEngineFixture {
    TScriptedRandom Random;
    TGameRules Engine{[this](std::int32_t n) { return Random(n); }};

    explicit TEngineFixture(const QStringList& rows = {})
    {
        if (!rows.isEmpty())
            load(rows);
    }
    TEngineFixture(const TEngineFixture&) = delete;
    TEngineFixture& operator=(const TEngineFixture&) = delete;

    void load(const QStringList& rows)
    {
        const auto n = static_cast<std::int32_t>(rows.size());
        for (std::int32_t level = 1; level <= LevelCount; ++level)
            if (LevelOf(level).BoardSize == n)
                Engine.SetLevel(level, LevelOf(level));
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
        clear();
    }

    // What the rules told since the last clearing, event by event.
    std::vector<std::string> calls() const { return Describe(Engine.Told); }
    int count(const std::string& call) const
    {
        const std::vector<std::string> all = calls();
        return int(std::count(all.begin(), all.end(), call));
    }
    // The calls that begin with the event's name.
    int countOf(const std::string& event) const
    {
        int n = 0;
        for (const auto& c : calls())
            n += c.rfind(event, 0) == 0;
        return n;
    }
    // Every cell the cleared runs emptied, in the order told.
    std::vector<std::int32_t> cleared() const
    {
        std::vector<std::int32_t> cells;
        for (const TGameEvent& event : Engine.Told)
            if (const auto* run = std::get_if<TRunCleared>(&event))
                cells.insert(cells.end(), run->Cells.begin(), run->Cells.end());
        return cells;
    }
    void clear()
    {
        Engine.Told.clear();
        Random.Bounds.clear();
    }

    QStringList rows() const { return Rows(Engine); }
    static QStringList Rows(const TGameState& state)
    {
        QStringList result;
        for (std::int32_t r = 0; r < state.Rows; ++r) {
            QString row;
            for (std::int32_t c = 0; c < state.Cols; ++c) {
                const auto v = state.Board.Cells[state.CellIndex(c, r)];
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
