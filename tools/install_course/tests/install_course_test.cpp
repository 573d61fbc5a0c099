/*
 * Checks that InstallCourse writes the four settings values of a built course, and that it refuses
 * bad folders or keys without writing anything. The same file then runs the built tool as a
 * process. One test checks the tool's message and exit code when the settings file cannot be
 * written. Another checks how a class file given to the tool joins the recently used list.
 */
#include "runtime/settings.h"
#include "runtime/testing/memory_settings.h"
#include "tools/install_course/install_course.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every value this file reads or seeds is under this application name.
const QString app = QStringLiteral("Brackwell Larkspan 2.0 Engine");

TEST(InstallCourse, WritesTheFourValuesOfABuiltCourse) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        rt::IniSettings settings(file);
        EXPECT_EQ(InstallCourse(settings, QStringLiteral("KTN1"), QStringLiteral(LK_COURSE_DIR "/SAMPLE1")),
                  QString());
    }
    rt::IniSettings settings(file);
    // The key becomes a subsection under the backslash, which is why a key containing one is
    // refused below.
    const QString section = QStringLiteral("Installed Courses\\KTN1");
    const QString folder = QDir(QStringLiteral(LK_COURSE_DIR "/SAMPLE1")).absolutePath();
    EXPECT_EQ(settings.get(app, section, QStringLiteral("Path")), folder + QStringLiteral("/SAMPLE1.mdb"));
    EXPECT_EQ(settings.get(app, section, QStringLiteral("Config")), folder + QStringLiteral("/KTN1.cfg"));
    EXPECT_EQ(settings.get(app, section, QStringLiteral("Tour")), folder + QStringLiteral("/tour"));
    // The PDF folder is the course folder with a trailing slash, unlike the other three values,
    // which name files.
    EXPECT_EQ(settings.get(app, section, QStringLiteral("PDFDir")), folder + u'/');
}

TEST(InstallCourse, RefusesWhatIsNoBuiltCourseAndWritesNothing) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("FAKE"));
    QFile text(dir.filePath(QStringLiteral("FAKE/FAKE.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    const struct {
        const char* key;
        QString folder;
    } cases[] = {
        {"SAMPLE1", dir.filePath(QStringLiteral("missing"))}, // no folder
        {"FAKE", dir.filePath(QStringLiteral("FAKE"))},       // no database in it
        {"NOCFG", QStringLiteral(LK_COURSE_DIR "/SAMPLE1")},  // no configuration of that key
        {"A\\B", QStringLiteral(LK_COURSE_DIR "/SAMPLE1")},   // a key that would split the section
        {"", QStringLiteral(LK_COURSE_DIR "/SAMPLE1")},
    };
    for (const auto& c : cases) {
        // A fresh in-memory store for each case, so an empty writes list shows that this case's
        // refusal wrote nothing.
        rt::MemorySettings settings;
        EXPECT_FALSE(InstallCourse(settings, QString::fromLatin1(c.key), c.folder).isEmpty()) << c.key;
        EXPECT_TRUE(settings.writes.isEmpty()) << c.key;
    }
}

TEST(InstallCourse, TheToolSaysWhenTheSettingsCannotBeWritten) {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    // A folder at the settings path makes the file impossible to write; the tool must exit 1 with
    // this exact message and leave the folder empty.
    ASSERT_TRUE(QDir().mkdir(settings));
    QProcess tool;
    tool.start(QStringLiteral(LK_INSTALL_COURSE),
               {settings, QStringLiteral("SAMPLE1"), QStringLiteral(LK_COURSE_DIR "/SAMPLE1")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardError()),
              "lk_install_course: Path/File access error: the settings file " + settings +
                  " cannot be written\n");
    EXPECT_TRUE(QDir(settings).isEmpty());
}

// A class file given too joins the recently used classes, first; run again, the tool leaves the list as it
// stands.
TEST(InstallCourse, TheToolPutsAWorkedClassFirstAmongTheRecentlyUsedOnce) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    const QString worked = dir.filePath(QStringLiteral("sample1.lkc"));
    {
        rt::IniSettings settings(file);
        // One entry is seeded first, with its display name under MRU and its path under MRUFiles,
        // so the result shows the worked class placed ahead of it.
        settings.set(app, QStringLiteral("MRU"), QStringLiteral("MRU1"), QStringLiteral("other.lkc"));
        settings.set(app, QStringLiteral("MRUFiles"), QStringLiteral("MRUFile1"),
                     QStringLiteral("/c/other.lkc"));
    }
    // The second run finds the class already listed and adds nothing; a second add would have
    // pushed the old entry down.
    for (int run = 1; run <= 2; ++run) {
        QProcess tool;
        tool.start(QStringLiteral(LK_INSTALL_COURSE),
                   {file, QStringLiteral("SAMPLE1"), QStringLiteral(LK_COURSE_DIR "/SAMPLE1"), worked});
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0) << run;
    }
    rt::IniSettings settings(file);
    QStringList recent;
    for (int n = 1; n <= 3; ++n)
        recent << settings.get(app, QStringLiteral("MRU"), QStringLiteral("MRU%1").arg(n)) + u'|' +
                      settings.get(app, QStringLiteral("MRUFiles"), QStringLiteral("MRUFile%1").arg(n));
    // The third slot is empty in both lists, giving "|", which shows exactly two entries after two
    // runs.
    EXPECT_EQ(recent, (QStringList{"sample1.lkc|" + worked, "other.lkc|/c/other.lkc", "|"}));
}

} // namespace
