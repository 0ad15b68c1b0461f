// A private sound server with one null output for a test or benchmark: PulseAudio, or PipeWire with
// its PulseAudio service, on a socket in a folder of its own, and a recording of what it plays.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <memory>
#include <vector>

enum class TSoundServerKind { PulseAudio, PipeWire };

class TSoundServer {
public:
    // The null output's name and format; its format is the player's, so nothing resamples.
    static constexpr const char* SinkName = "zenkle";
    static constexpr int Rate = 48000;
    static constexpr int Channels = 2;

    explicit TSoundServer(TSoundServerKind Kind) : Kind(Kind)
    {
        QDir(Dir.path()).mkpath("runtime");
        QFile::setPermissions(RuntimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    ~TSoundServer() { Stop(); }

    // Why the server cannot run here, or empty.
    QString Missing() const
    {
        const QStringList programs =
            Kind == TSoundServerKind::PulseAudio
                ? QStringList{"pulseaudio", "parec", "pactl"}
                : QStringList{"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "parec", "pactl"};
        QStringList missing;
        for (const QString& program : programs) {
            if (QStandardPaths::findExecutable(program).isEmpty())
                missing << program;
        }
        return missing.isEmpty() ? QString() : "not installed: " + missing.join(", ");
    }

    // The address a PulseAudio client is given (PULSE_SERVER).
    QString Address() const { return "unix:" + SocketPath(); }

    // Starts the server and waits, within a bound, until it takes clients and has its null output.
    bool Start()
    {
        Stop();
        QFile::remove(SocketPath());
        QFile::remove(Dir.filePath("runtime/pipewire-0"));
        if (Kind == TSoundServerKind::PulseAudio) {
            // The output is loaded before the socket, so that a socket means a server ready to play.
            Launch("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr", "-L",
                    QString("module-null-sink sink_name=%1 rate=%2 format=s16le channels=%3 norewinds=1")
                        .arg(SinkName)
                        .arg(Rate)
                        .arg(Channels),
                    "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + SocketPath()});
            return WaitFor(SocketPath());
        }
        // PipeWire runs its graph in steps of its quantum and drops what a client has not
        // delivered by the end of one; on a machine busy with builds its own threads and the
        // clients miss a short step now and then. A long step (0.17 s) leaves them time.
        QDir(Dir.path()).mkpath("config/pipewire/pipewire.conf.d");
        QFile quantum(Dir.filePath("config/pipewire/pipewire.conf.d/quantum.conf"));
        if (quantum.open(QIODevice::WriteOnly))
            quantum.write("context.properties = {\n  default.clock.quantum = 8192\n  default.clock.min-quantum = 8192\n"
                          "  default.clock.max-quantum = 8192\n}\n");
        quantum.close();
        // PipeWire's session manager wants a session bus: a private one, like everything here.
        QFile::remove(Dir.filePath("bus"));
        Launch("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--address=" + BusAddress()});
        if (!WaitFor(Dir.filePath("bus")))
            return false;
        Launch("pipewire", {});
        if (!WaitFor(Dir.filePath("runtime/pipewire-0")))
            return false;
        Launch("wireplumber", {});
        Launch("pipewire-pulse", {});
        if (!WaitFor(SocketPath()))
            return false;
        // The null output is made through the PulseAudio service, as a PulseAudio client would.
        QProcess load;
        load.setProcessEnvironment(Environment());
        load.start("pactl",
                   {"--server=" + Address(), "load-module", "module-null-sink", QString("sink_name=%1").arg(SinkName),
                    QString("rate=%1").arg(Rate), QString("channels=%1").arg(Channels), "format=s16le"});
        if (!load.waitForFinished(10000) || load.exitCode() != 0) {
            Note("loading the null output: " + load.readAllStandardError());
            return false;
        }
        // PipeWire's session manager keeps the default output; it may still be starting.
        QDeadlineTimer deadline(15000);
        for (;;) {
            QProcess setDefault;
            setDefault.setProcessEnvironment(Environment());
            setDefault.start("pactl", {"--server=" + Address(), "set-default-sink", SinkName});
            if (setDefault.waitForFinished(10000) && setDefault.exitCode() == 0)
                break;
            if (deadline.hasExpired()) {
                Note("choosing the null output: " + setDefault.readAllStandardError());
                return false;
            }
            QThread::msleep(100);
        }
        return true;
    }

    // Ends the server at once, as a crash would.
    void Kill()
    {
        for (const auto& process : Processes) {
            process->kill();
            process->waitForFinished(5000);
        }
        Processes.clear();
    }

    // Stops or resumes the whole server without ending it: it holds its clients but answers none.
    void Freeze(bool Frozen)
    {
        for (const auto& process : Processes)
            Signal(*process, Frozen ? SIGSTOP : SIGCONT);
    }

    // A process that has ended has no id, and a signal to id 0 would reach this test's own group.
    static void Signal(const QProcess& Process, int Number)
    {
        if (Process.processId() > 0)
            ::kill(pid_t(Process.processId()), Number);
    }

    void Stop()
    {
        for (auto it = Processes.rbegin(); it != Processes.rend(); ++it) {
            QProcess& process = **it;
            Signal(process, SIGCONT);
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
        Processes.clear();
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", RuntimeDir());
        environment.insert("HOME", Dir.path());
        environment.insert("XDG_CONFIG_HOME", Dir.filePath("config"));
        environment.insert("XDG_STATE_HOME", Dir.filePath("state"));
        environment.insert("PULSE_SERVER", Address());
        environment.insert("PIPEWIRE_RUNTIME_DIR", RuntimeDir());
        // Nothing of the desktop the test may run in: no session bus but our own, no display.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", Kind == TSoundServerKind::PipeWire ? BusAddress() : "disabled:");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        return environment;
    }

    // What the server's programs said, for a failure message.
    QString Log() const
    {
        QString log;
        for (const QString& name : QDir(Dir.path()).entryList({"*.log"})) {
            QFile file(Dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                log += name + ":\n" + QString::fromLocal8Bit(file.readAll().right(2000));
        }
        return log;
    }

private:
    QString RuntimeDir() const { return Dir.filePath("runtime"); }

    // PulseAudio takes the socket it is given; PipeWire's service makes its own in the runtime folder.
    QString SocketPath() const
    {
        return Kind == TSoundServerKind::PulseAudio ? Dir.filePath("native") : Dir.filePath("runtime/pulse/native");
    }

    void Launch(const QString& Program, const QStringList& Arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(Environment());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(Dir.filePath(Program + ".log"), QIODevice::Append);
        process->start(Program, Arguments);
        process->waitForStarted(10000);
        Processes.push_back(std::move(process));
    }

    // A step of starting that failed, for the log.
    void Note(const QString& Failure)
    {
        QFile log(Dir.filePath("start.log"));
        if (log.open(QIODevice::Append))
            log.write(Failure.toLocal8Bit() + "\n");
    }

    QString BusAddress() const { return "unix:path=" + Dir.filePath("bus"); }

    // Waits, within a bound, for a socket that a server makes once it takes clients.
    bool WaitFor(const QString& Socket)
    {
        QDeadlineTimer deadline(15000);
        while (!QFile::exists(Socket)) {
            if (deadline.hasExpired()) {
                Note("no socket " + Socket);
                return false;
            }
            for (const auto& process : Processes) {
                if (process->state() == QProcess::NotRunning) {
                    Note(process->program() + " ended");
                    return false;
                }
            }
            QThread::msleep(10);
        }
        return true;
    }

    TSoundServerKind Kind;
    QTemporaryDir Dir;
    std::vector<std::unique_ptr<QProcess>> Processes;
};

// What the server's null output plays, as 16-bit stereo frames at its rate, read as it comes.
class TRecording {
public:
    // LatencyMs: how long the server may hold what it records before handing it over.
    bool Start(const TSoundServer& Server, int LatencyMs = 200)
    {
        Recorder.setProcessEnvironment(Server.Environment());
        Recorder.start("parec",
                       {"--server=" + Server.Address(), QString("--device=%1.monitor").arg(TSoundServer::SinkName),
                        "--format=s16le", QString("--rate=%1").arg(TSoundServer::Rate),
                        QString("--channels=%1").arg(TSoundServer::Channels), "--raw",
                        QString("--latency-msec=%1").arg(LatencyMs)});
        return Recorder.waitForStarted(10000);
    }

    void Stop()
    {
        Recorder.kill();
        Recorder.waitForFinished(5000);
        Take();
    }

    ~TRecording() { Stop(); }

    // Everything recorded so far.
    const QByteArray& Bytes()
    {
        Take();
        return Recorded;
    }

private:
    void Take()
    {
        while (Recorder.waitForReadyRead(0))
            ;
        Recorded += Recorder.readAllStandardOutput();
    }

    QProcess Recorder;
    QByteArray Recorded;
};
