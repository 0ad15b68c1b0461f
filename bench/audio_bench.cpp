// The time a wave's Play takes on the calling thread against a real PulseAudio server that this
// program starts on a private socket: getting ready as the game does once its window shows, a play
// before the device is ready, the first play of each sound, the same sound again, each change of
// sound, a sound whose bytes changed, and while the server is gone and after it is back; the
// wake-ups of each of the process's threads while nothing plays, and the delay from a play after
// such a rest to its first sample at the server. Prints figures; asserts nothing.
// usage: audio_bench [rounds]
#include "AudioPlayer.h"
#include "SoundServer.h"
#include "UWave.h"
#include "WaveFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The game's pace: a sound now and then, never two in the same instant.
constexpr int PauseMs = 300;

std::unique_ptr<TWave> Wave(const char* File)
{
    const QByteArray image = SoundFile(QLatin1String(File));
    // A missing sound would play nothing, and its near-zero times would read like real ones.
    if (image.isEmpty()) {
        std::fprintf(stderr, "audio_bench: no sound file %s in %s\n", File, ZENKLE_SOUNDS_DIR);
        std::exit(1);
    }
    auto wave = std::make_unique<TWave>();
    wave->WaveData()->SetData(qint32(image.size()), image.constData());
    return wave;
}

// Waits as the game does between sounds: its thread runs its event loop.
void Rest(int Ms)
{
    QEventLoop loop;
    QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double PlayMs(TWave& Wave)
{
    QElapsedTimer timer;
    timer.start();
    Wave.Play();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    Rest(PauseMs);
    return ms;
}

// Context switches of each of the process's threads so far, by thread id, with the thread's name.
QMap<QString, QPair<QString, qint64>> Switches()
{
    QMap<QString, QPair<QString, qint64>> switches;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status("/proc/self/task/" + task + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        qint64 count = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromLatin1(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                count += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        switches[task] = {name, count};
    }
    return switches;
}

// Wake-ups a second of each thread over Ms, the calling thread in its event loop meanwhile.
void ReportWakeUps(const char* What, int Ms)
{
    const auto before = Switches();
    Rest(Ms);
    const auto after = Switches();
    std::printf("%s, wake-ups a second over %d s:\n", What, Ms / 1000);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const qint64 was = before.value(it.key(), {QString(), 0}).second;
        std::printf("    %-24s %8.1f\n", qPrintable(it.value().first + " " + it.key()),
                    double(it.value().second - was) * 1000.0 / Ms);
    }
    // A thread that ended meanwhile woke an unknown number of times before it went.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            std::printf("    %-24s    ended\n", qPrintable(it.value().first + " " + it.key()));
    }
}

// The time from Play to the first sound arriving from the server's output, through a recorder that
// the server hands what it records at least every 5 ms (so that much of the figure is the recorder's).
double FirstSampleMs(TWave& Wave, TRecording& Recording)
{
    const qsizetype from = Recording.Bytes().size();
    QElapsedTimer timer;
    timer.start();
    Wave.Play();
    while (timer.elapsed() < 5000) {
        const QByteArray& bytes = Recording.Bytes();
        for (qsizetype at = from - from % 4; at + 4 <= bytes.size(); at += 4) {
            if (bytes[at] != 0 || bytes[at + 1] != 0 || bytes[at + 2] != 0 || bytes[at + 3] != 0)
                return double(timer.nsecsElapsed()) / 1e6;
        }
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
    return -1;
}

void Report(const char* What, QList<double> Ms)
{
    std::sort(Ms.begin(), Ms.end());
    if (Ms.size() == 1) {
        std::printf("%-58s %9.3f ms\n", What, Ms.first());
        return;
    }
    std::printf("%-58s median %9.3f ms, max %9.3f ms (%lld calls)\n", What, Ms[Ms.size() / 2], Ms.last(),
                qlonglong(Ms.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    TSoundServer server(TSoundServerKind::PulseAudio);
    if (!server.Missing().isEmpty() || !server.Start()) {
        std::fprintf(stderr, "no PulseAudio server: %s%s\n", qPrintable(server.Missing()), qPrintable(server.Log()));
        return 1;
    }
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
    qputenv("SDL_AUDIODRIVER", "pulseaudio");

    const auto knock = Wave("refused.wav");       // 16-bit PCM, 22,050 Hz, mono
    const auto chime = Wave("line-cleared.wav");  // 8-bit PCM, 11,025 Hz, mono
    const auto fanfare = Wave("high-score.wav");  // MS ADPCM, 22,050 Hz, stereo

    std::printf("Play on the calling thread, PulseAudio %s, a null output; %d ms between calls\n",
                qPrintable(server.Address()), PauseMs);
    // As the game does once its window shows: SDL, the device and the three conversions on the
    // opening thread.
    TAudioPlayer& player = TAudioPlayer::Shared();
    QElapsedTimer timer;
    timer.start();
    player.Prepare({chime->WaveData()->Image(), knock->WaveData()->Image(), fanfare->WaveData()->Image()});
    Report("Prepare (starts the opening thread)", {double(timer.nsecsElapsed()) / 1e6});
    timer.restart();
    chime->Play();
    Report("a play before the device is ready (plays nothing)", {double(timer.nsecsElapsed()) / 1e6});
    while (!player.IsReady() && timer.elapsed() < 15000)
        QThread::msleep(1);
    std::printf("%-58s %9.3f ms\n", "ready, off the calling thread, after", double(timer.nsecsElapsed()) / 1e6);

    Report("first play of the chime (converted ahead)", {PlayMs(*chime)});
    QList<double> same;
    for (int i = 0; i < rounds; ++i)
        same << PlayMs(*chime);
    Report("the same sound again", same);

    Report("first play of the knock (converted ahead)", {PlayMs(*knock)});
    Report("first play of the fanfare (converted ahead)", {PlayMs(*fanfare)});

    QMap<QString, QList<double>> changes;
    TWave* const order[] = {chime.get(), knock.get(), fanfare.get(), knock.get(), chime.get(), fanfare.get()};
    const char* const names[] = {"chime", "knock", "fanfare", "knock", "chime", "fanfare"};
    for (int i = 0; i < rounds; ++i) {
        for (int step = 0; step < 6; ++step)
            changes[QString("change of sound: %1 after %2").arg(names[step], names[(step + 5) % 6])]
                << PlayMs(*order[step]);
    }
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        Report(qPrintable(it.key()), it.value());

    Rest(2000);
    ReportWakeUps("idle from 2 s after the last sound", 10000);
    {
        TRecording recording;
        if (!recording.Start(server, 5)) {
            std::fprintf(stderr, "no recorder: %s\n", qPrintable(server.Log()));
            return 1;
        }
        Rest(1000);
        QList<double> resting, soon;
        for (int i = 0; i < rounds; ++i) {
            Rest(1500);
            resting << FirstSampleMs(i % 2 ? *knock : *chime, recording);
            Rest(PauseMs);
            soon << FirstSampleMs(i % 2 ? *chime : *knock, recording);
        }
        Report("from play to the first sample, after 1.5 s of rest", resting);
        Report("from play to the first sample, 0.3 s after the last sound", soon);
    }
    Rest(1500);
    QList<double> rested;
    for (int i = 0; i < rounds; ++i) {
        Rest(1500);
        rested << PlayMs(i % 2 ? *knock : *chime);
    }
    Report("a play after 1.5 s of rest", rested);

    // A wave whose bytes change while the game runs is converted on its first play.
    QByteArray changed = fanfare->WaveData()->Image();
    changed[changed.size() - 1] = char(changed[changed.size() - 1] ^ 1);
    TWave changedWave;
    changedWave.WaveData()->SetData(qint32(changed.size()), changed.constData());
    Report("first play of a fanfare whose bytes changed (converts it)", {PlayMs(changedWave)});

    fanfare->Play();
    Rest(PauseMs);
    server.Kill();
    QList<double> gone;
    for (int i = 0; i < rounds; ++i)
        gone << PlayMs(i % 2 ? *knock : *chime);
    Report("with the server killed during the fanfare", gone);

    if (!server.Start()) {
        std::fprintf(stderr, "the server did not start again: %s\n", qPrintable(server.Log()));
        return 1;
    }
    QList<double> back;
    for (int i = 0; i < 3 * rounds; ++i)
        back << PlayMs(i % 2 ? *knock : *chime);
    Report("after the server is back (reopening in the background)", back);
    std::printf("pending bytes on the device after the last play: %lld\n", qlonglong(player.PendingBytes()));
    player.Close();
    return 0;
}
