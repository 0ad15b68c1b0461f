// The game's one pseudo-random generator, seeded from the clock at start-up.
#pragma once

#include <cstdint>
#include <limits>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <QTime>
#include <random>

class TRandomSource {
public:
    // Milliseconds since midnight of the current UTC time.
    static std::uint32_t ClockSeed()
    {
        return static_cast<std::uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
    }

    // The clock, unless ZENKLE_SEED holds a seed (0..4294967295): tests use it to replay one game.
    static std::uint32_t StartSeed()
    {
        bool ok = false;
        const std::uint32_t seed = qEnvironmentVariable("ZENKLE_SEED").trimmed().toUInt(&ok);
        return ok ? seed : ClockSeed();
    }

    void Seed(std::uint32_t seed) { Generator.seed(seed); }

    // Uniform in 0..n-1, the same sequence for the same seed on every platform.
    std::int32_t Next(std::int32_t n)
    {
        const auto bound = static_cast<std::uint32_t>(n);
        const std::uint32_t limit =
            std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
        std::uint32_t value = 0;
        do {
            value = static_cast<std::uint32_t>(Generator());
        } while (value >= limit);
        return static_cast<std::int32_t>(value % bound);
    }

private:
    std::mt19937 Generator;
};
