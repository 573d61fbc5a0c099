// lk_install_course SETTINGS KEY FOLDER [CLASS]: installs the built course in FOLDER under KEY into the
// settings file SETTINGS (made when missing); a class file CLASS of the course joins the recently used
// classes, first, unless it is among them already, so that the File menu offers it.
#include "install_course.h"
#include "planner/core/mru.h"
#include "runtime/error.h"
#include "runtime/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

bool recentlyUsed(rt::SettingsStore& settings, const QString& path) {
    for (qint16 n = 1; n <= 4; ++n)
        if (GetMRUFile(settings, n) == path) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3 && args.size() != 4) {
        QTextStream(stderr) << "usage: lk_install_course SETTINGS KEY FOLDER [CLASS]\n";
        return 2;
    }
    rt::IniSettings settings(args[0]);
    QString error = InstallCourse(settings, args[1], args[2]);
    if (error.isEmpty() && args.size() == 4) {
        const QString worked = QFileInfo(args[3]).absoluteFilePath();
        try {
            if (!recentlyUsed(settings, worked)) AddToMRU(settings, worked);
        } catch (const rt::RuntimeError& e) {
            error = e.description;
        }
    }
    if (!error.isEmpty()) {
        QTextStream(stderr) << "lk_install_course: " << error << '\n';
        return 1;
    }
    return 0;
}
