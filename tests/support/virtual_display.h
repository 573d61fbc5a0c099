#pragma once

// An X server of one's own with a window manager, as on a teacher's desktop: Xvfb on a free display that
// it picks itself (never a fixed one that a parallel run could take), openbox managing its screen. Both
// stop with the object.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <initializer_list>

class VirtualDisplay {
public:
    // Long enough for a loaded machine; a server that never answers is an error, not a hang.
    static constexpr int waitMs = 30000;

    VirtualDisplay() {
        const QString xvfb = program("Xvfb", "xvfb"), openbox = program("openbox", "openbox");
        if (!error_.isEmpty()) return;
        // The server names the display it took on its standard output.
        server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        const QString number = lineFrom(server_, {});
        if (number.isEmpty()) {
            error_ = QStringLiteral("Xvfb did not start");
            return;
        }
        display_ = u':' + number;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        // openbox runs its start-up command once it manages the screen; it may say other things first.
        manager_.setProcessEnvironment(environment);
        manager_.start(openbox, {"--startup", "echo managing"});
        if (lineFrom(manager_, QStringLiteral("managing")).isEmpty())
            error_ = QStringLiteral("openbox did not manage the display");
    }
    ~VirtualDisplay() {
        for (QProcess* p : {&manager_, &server_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(waitMs)) p->kill();
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N"; empty when it could not start.
    const QString& display() const { return display_; }
    // Why it could not start; a program that is missing is named with the Debian package that has it.
    const QString& error() const { return error_; }

    // The path of a program that is needed; empty, and said in error(), when it is missing.
    QString program(const char* name, const char* package) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (path.isEmpty())
            error_ =
                QStringLiteral("%1 is missing: install the Debian package %2 (scripts/install-deps.sh does)")
                    .arg(QLatin1String(name), QLatin1String(package));
        return path;
    }

private:
    // The first line the process writes (with `wanted`, the first that reads so); empty when it ends or
    // says nothing in time.
    static QString lineFrom(QProcess& process, const QString& wanted) {
        if (!process.waitForStarted(waitMs)) return {};
        for (;;) {
            while (!process.canReadLine())
                if (!process.waitForReadyRead(waitMs)) return {};
            const QString line = QString::fromLatin1(process.readLine()).trimmed();
            if (wanted.isEmpty() || line == wanted) return line;
        }
    }

    QProcess server_, manager_;
    QString display_, error_;
};
