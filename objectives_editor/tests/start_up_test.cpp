/*
 * Tests of the editor's start-up. They cover opening the command line's course and showing the
 * menu, and each failure ending the program with one message and no database open. They also check
 * that a second copy hands over to the running one through a shared SingleInstance name, and that
 * broken class-file links in the course database do not stop start-up.
 */
#include "editor_fixture.h"
#include "objectives_editor/course_database.h"
#include "objectives_editor/menu_window.h"
#include "objectives_editor/start_up.h"
#include "runtime/command_line.h"
#include "runtime/dao/engine.h"
#include "runtime/strings.h"
#include "runtime/ui/single_instance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

class StartUp : public EditorFixture {};

TEST_F(StartUp, OpensTheCommandLinesCourseAndShowsTheMenu) {
    ASSERT_TRUE(start(QStringLiteral("SAMPLE1")));
    EXPECT_EQ(frmMenu::instance()->windowTitle(), "Tallyreed  Science");
    EXPECT_TRUE(frmMenu::instance()->isVisible());
    EXPECT_EQ(CourseDBVersion, "0110"); // the database's own, not the configuration's 0101
    EXPECT_EQ(CourseDatabasePath, db);
    EXPECT_TRUE(EditorCourseDB.isOpen());
    EXPECT_FALSE(LocalObjectiveDirty);
    EXPECT_EQ(EditingTreeID, "");
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(rt::StringTable::get(1001),
              "Brackwell "); // the editor's own entry; the planner's is "Larkspan"
}

// Each case arranges one failure, then expects start() to fail, the program to end once, the
// database to be closed and exactly one message. An empty expected message checks only the prefix
// of error 3024.
TEST_F(StartUp, EachFailureEndsTheProgramWithNoDatabaseOpen) {
    struct Case {
        const char* name;
        QString key;
        std::function<void(StartUp&)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"blanks round the key",
         QStringLiteral(" SAMPLE1"),
         {},
         "Command line course  SAMPLE1 is not installed. | (none)"},
        {"an empty command line", QString(), {}, "Command line course  is not installed. | (none)"},
        {"no DBInformation", QStringLiteral("SAMPLE1"),
         [](StartUp& t) { t.courseSql("DELETE FROM _queries WHERE name = 'DBInformation'"); },
         "Run-time error '3265':\r\n\r\nItem 'DBInformation' not found in this collection. | (none)"},
        {"a missing course database", QStringLiteral("SAMPLE1"), [](StartUp& t) { QFile::remove(t.db); },
         QString()},
        // Every course reads as not installed from a settings file that cannot be read: it is named.
        {"a settings file that is a folder", QStringLiteral("SAMPLE1"),
         [](StartUp& t) {
             QFile::remove(t.settingsFile);
             // A folder under the settings file's name makes the file unreadable without removing
             // its path.
             QDir().mkdir(t.settingsFile);
         },
         "The settings file " + settingsFile + " cannot be read: it is a folder. | (none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        msg.shown.clear();
        // The fixture persists across the loop, so messages and the end count are reset for each
        // case.
        ended = 0;
        if (c.arrange) c.arrange(*this);
        EXPECT_FALSE(start(c.key));
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(EditorCourseDB.isOpen());
        ASSERT_EQ(msg.shown.size(), 1);
        if (!c.message.isEmpty())
            EXPECT_EQ(messages(), c.message);
        else
            EXPECT_TRUE(msg.shown[0].text.startsWith("Run-time error '3024':"));
    }
}

TEST_F(StartUp, ASecondStartBringsTheRunningEditorForward) {
    rt::setCommandLine(QStringLiteral("SAMPLE1"));
    // The process id makes the name unique, so test runs in parallel do not reach each other's
    // first instance.
    const QString name = QStringLiteral("TRD-second-%1").arg(QCoreApplication::applicationPid());
    rt::SingleInstance first(name);
    Main(editor, first);
    ASSERT_NE(frmMenu::instance(), nullptr);
    QSignalSpy activated(&first, &rt::SingleInstance::activateRequested);

    // Closing the first copy's database first lets the check below show that the second copy
    // opened nothing.
    CloseDatabase();
    rt::SingleInstance second(name);
    Main(editor, second);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(EditorCourseDB.isOpen()); // the second copy opened nothing
    // The first instance must receive the second copy's activation request within five seconds.
    EXPECT_TRUE(activated.wait(5000));
}

TEST_F(StartUp, LinksToAClassFileMissingOrHeldElsewhereChangeNothing) {
    // The planner linked a class file into the course database; one is gone, the other held exclusively.
    const QString held = dir.filePath(QStringLiteral("held.lkc"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LK_COURSE_DIR "/fixtures/sample1.lkc"), held));
    QFile::setPermissions(held, QFile::ReadOwner | QFile::WriteOwner);
    {
        rt::Database course = rt::DBEngine::instance().workspace().openDatabase(db);
        course.appendLink("LessonPlans", "LessonPlans", ";DATABASE=" + held + ";");
        course.appendLink("Class", "Class", ";DATABASE=" + dir.filePath(QStringLiteral("gone.lkc")) + ";");
        // Closed before start(), so only the planner's exclusive hold on the held file stands in
        // the editor's way.
        course.close();
    }
    rt::Database planner = rt::DBEngine::instance().workspace().openDatabase(held, true);
    ASSERT_TRUE(start());
    EXPECT_EQ(CourseDBVersion, "0110");
    EXPECT_EQ(messages(), "");
    planner.close();
}

} // namespace
