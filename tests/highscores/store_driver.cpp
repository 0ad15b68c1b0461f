// A copy of the game's high-score store code in a process of its own, driven by the store tests.
//
//   store_driver play FILE NAME LEVEL:SCORE...  starts as the game does, ends each "game" with its
//                                              score as the end-of-game check does, then exits
//   store_driver hold FILE                     opens the store, prints "holding" and waits to be killed
//
// Exits 0 when every save succeeded; otherwise prints each failure and exits 1.
#include "FileStore.h"
#include "HighScoreStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

int Play(const QString& file, const QString& name, const QStringList& games)
{
#ifdef ZENKLE_SLOW_BUILD
    // Two copies saving game after game contend for the lock far more than players ever do, and in the
    // sanitizers' slow build one may wait out the game's few seconds while the other takes the lock again
    // and again. What the copies keep is under test here, not how long one waits, so there a copy waits longer.
    const FileStore store(file, std::chrono::minutes(2));
#else
    const FileStore store(file);
#endif
    HighScoreTable table;
    int failures = 0;
    const auto report = [&failures](const StoreFailure& failure) {
        if (failure) {
            std::printf("failed: %s\n", qPrintable(*failure));
            ++failures;
        }
    };
    report(StartHighScores(store, table));
    for (const QString& game : games) {
        const int level = game.section(':', 0, 0).toInt();
        const std::int32_t score = game.section(':', 1, 1).toInt();
        QElapsedTimer waited;
        waited.start();
        // As the end-of-game check: refresh, rank, and if the score enters, place it and save at once.
        report(LoadHighScores(store, table));
        if (table.RankSearch(level, score) != HighScoreTable::Top(level))
            report(AddHighScore(store, table, level, {name, QStringLiteral("1-Jan-2001"), score}));
        std::printf("saved %d:%d in %lld ms\n", level, score, static_cast<long long>(waited.elapsed()));
    }
    report(SaveHighScores(store, table));
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}

[[noreturn]] void Hold(const QString& file)
{
    const FileStore store(file);
    const std::unique_ptr<StoreKey> key = store.Open();
    std::printf("holding\n");
    std::fflush(stdout);
    for (;;)
        pause();
}

}  // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() >= 3 && args[0] == QLatin1String("play"))
        return Play(args[1], args[2], args.mid(3));
    if (args.size() == 2 && args[0] == QLatin1String("hold"))
        Hold(args[1]);
    std::fprintf(stderr, "usage: store_driver play FILE NAME LEVEL:SCORE... | hold FILE\n");
    return 2;
}
