/*
 * Tests attaching, checking, upgrading, detaching and creating class files, using the
 * CourseFixture's temporary folder, its installed course SAMPLE1, its class-file copies and its
 * platform doubles. The results live in globals (CourseSettings, CourseDB, LoadedCourse,
 * ClassTablesAttached) that carry over from one call to the next within a test, so tests close or
 * detach between steps before they open files directly. The helpers reopen a class file afterwards
 * to read back its stored version, its columns or its raw bytes. The bytes show whether anything
 * was written.
 */
#include "planner/data/course_database.h"
#include "planner/data/testing/course_fixture.h"
#include "runtime/command_line.h"
#include "runtime/dao/engine.h"
#include "runtime/dao/recordset.h"
#include "runtime/program_folder.h"
#include "shared/course_settings.h"
#include "tests/support/case_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The value is read as stored, not trimmed, so blanks and letter case written in the file show in
// the comparison.
QString versionOf(const QString& classFile) {
    rt::Database db = rt::DBEngine::instance().workspace().openDatabase(classFile, false, true);
    rt::Recordset rs = db.openTable("Version");
    rs.moveFirst();
    return rs.field("DBVersion").toString();
}

// The column name must match "SortIndex" exactly, letter case included.
bool hasSortIndex(const QString& classFile) {
    rt::Database db = rt::DBEngine::instance().workspace().openDatabase(classFile, false, true);
    rt::Recordset rs = db.openSql("SELECT * FROM LessonResources");
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (rs.fieldName(i) == "SortIndex") return true;
    return false;
}

// A file that cannot be opened gives an empty array, so a missing file compares equal before and
// after.
QByteArray bytesOf(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The title is set to "Planner" so that messages built from it are predictable; a successful
// attach reads the course's configuration and replaces it.
class ClassFiles : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        CourseSettings.AppTitle = "Planner";
    }
    // Joins the shown texts for failure output.
    QStringList texts() const {
        QStringList out;
        for (const auto& r : msg.shown) out << r.text;
        return out;
    }
};

// One class fixture, whether it attaches, the DBVersion stored in it after the detach, and whether
// LessonResources then has SortIndex.
struct VersionCase {
    const char* fixture;
    bool opens;
    const char* storedVersion; // after the attach
    bool sortIndex;
};

// Names each case by its fixture in gtest output.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.fixture;
}

class ClassFileVersions : public ClassFiles, public ::testing::WithParamInterface<VersionCase> {};

// Every fixture attaches without a message. Only a stored "LK2-0.0.2" is rewritten, and it gains
// SortIndex. A version that differs in blanks, letter case or number still goes through
// UpgradeClassFile, which leaves it as it was and reports success.
TEST_P(ClassFileVersions, AreCheckedAndUpgraded) {
    const VersionCase& c = GetParam();
    const QString file = classFixture(c.fixture);
    EXPECT_EQ(AttachClassTables(platform, file), c.opens);
    EXPECT_EQ(ClassTablesAttached, c.opens);
    EXPECT_TRUE(msg.shown.isEmpty()) << texts().join(" | ").toStdString();
    // Detaching closes the course before the file is reopened for reading.
    DetachClassTables();
    EXPECT_EQ(versionOf(file), c.storedVersion);
    EXPECT_EQ(hasSortIndex(file), c.sortIndex);
}

// caseName turns each fixture's file name into the test's name.
INSTANTIATE_TEST_SUITE_P(Table, ClassFileVersions,
                         ::testing::Values(VersionCase{"sample1.lkc", true, "LK2-0.0.3", true},
                                           VersionCase{"v002.lkc", true, "LK2-0.0.3", true},
                                           VersionCase{"v002_sortindex.lkc", true, "LK2-0.0.3", true},
                                           VersionCase{"version_blanks.lkc", true, " LK2-0.0.3 ", true},
                                           VersionCase{"version_lower.lkc", true, "lk2-0.0.3", true},
                                           VersionCase{"version_future.lkc", true, "LK2-0.0.9", true},
                                           VersionCase{"version_blanks_name.lkc", true, "LK2-0.0.3", true}),
                         [](const auto& info) { return caseName(info.param.fixture); });

// The course name comes from the class file's Version.DBName, and the teacher, period and comments
// from its Class table.
TEST_F(ClassFiles, AttachReadsTheClassAndLinksTheTables) {
    attach();
    EXPECT_EQ(LoadedCourse, "SAMPLE1");
    EXPECT_EQ(ClassTeacher, "Ms. Alvarez");
    EXPECT_EQ(ClassPeriod, "3rd period");
    EXPECT_EQ(ClassComments, "Room 12, Maple School");
    for (const char* link : {"Class", "LessonPlans", "LessonResources", "ClassVersion"})
        EXPECT_TRUE(TableExists(link));
    // Link names are found only with their exact letter case.
    EXPECT_FALSE(TableExists("lessonplans"));
    rt::Recordset rs = CourseDB.openSql("SELECT DBName FROM ClassVersion");
    EXPECT_EQ(rs.field("DBName").toString(), "SAMPLE1");
    // The attach yields to the loop exactly once, after opening the course.
    EXPECT_EQ(loop.count, 1);
    EXPECT_EQ(CourseSettings.AppTitle, "Weather Watchers Planner"); // the course's configuration, read again
}

// CloseCourseDatabase leaves the links in the course file. The next attach deletes them first and
// links the new file, so Class then reads the second file's teacher.
TEST_F(ClassFiles, LinksLeftByAnEarlierRunAreReplaced) {
    attach();
    CloseCourseDatabase(); // as a run that ended without detaching: the links stay in the course file
    {
        rt::Database course = rt::DBEngine::instance().workspace().openDatabase(path("SAMPLE1.mdb"));
        EXPECT_TRUE(course.tableDefExists("LessonPlans"));
    }
    // On its own this fixture fails to attach because of its Null comments; the update gives them
    // a value first.
    const QString other = classFixture("null_comments.lkc", "second.lkc");
    {
        rt::Database db = rt::DBEngine::instance().workspace().openDatabase(other);
        db.execute("UPDATE Class SET Comments = 'second', Teacher = 'Mr. Second'");
    }
    ASSERT_TRUE(AttachClassTables(platform, other));
    rt::Recordset rs = CourseDB.openSql("SELECT Teacher FROM Class");
    EXPECT_EQ(rs.field("Teacher").toString(), "Mr. Second");
}

// An attach keeps the course database already open on the course's file: its connection, and what
// lives only in it, stays.
TEST_F(ClassFiles, AttachKeepsTheOpenCourseDatabase) {
    // A TEMP table exists only on the connection that made it, so finding it after the attach
    // shows the connection was kept rather than reopened.
    OpenCourseDatabase(platform, "SAMPLE1");
    CourseDB.execute("CREATE TEMP TABLE marker (x INTEGER)");
    attach();
    EXPECT_NO_THROW(CourseDB.openSql("SELECT x FROM temp.marker"));
    rt::Recordset rs = CourseDB.openSql("SELECT Teacher FROM Class");
    EXPECT_FALSE(rs.eof());
}

// The four links are stored all or none: a refused third one leaves the course without any, and the
// attach fails with the general message.
TEST_F(ClassFiles, RefusedLinkLeavesNoLinks) {
    {
        // The trigger aborts the insert of LessonResources, the third link. The transaction rolls
        // back the two links before it, and the outer catch gives the not-valid message.
        rt::Database course = rt::DBEngine::instance().workspace().openDatabase(path("SAMPLE1.mdb"));
        course.execute("CREATE TRIGGER refuse BEFORE INSERT ON _links WHEN NEW.name = 'LessonResources' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    const QString file = classFixture("sample1.lkc");
    EXPECT_FALSE(AttachClassTables(platform, file));
    EXPECT_EQ(texts(), QStringList{file + " is not a valid Weather Watchers Planner course."});
    // Closing lets the course file be opened directly to look at what was stored.
    CloseCourseDatabase();
    rt::Database course = rt::DBEngine::instance().workspace().openDatabase(path("SAMPLE1.mdb"));
    for (const char* link : {"Class", "LessonPlans", "LessonResources", "ClassVersion"})
        EXPECT_FALSE(course.tableDefExists(link)) << link;
}

TEST_F(ClassFiles, DetachRemovesTheLinksAndClosesTheCourse) {
    attach();
    DetachClassTables();
    EXPECT_FALSE(ClassTablesAttached);
    EXPECT_FALSE(CourseDB.isOpen());
    rt::Database course = rt::DBEngine::instance().workspace().openDatabase(path("SAMPLE1.mdb"));
    for (const char* link : {"Class", "LessonPlans", "LessonResources", "ClassVersion"})
        EXPECT_FALSE(course.tableDefExists(link));
    // The early return on ClassTablesAttached means CloseCourseDatabase is not run a second time.
    DetachClassTables(); // nothing attached: nothing happens
}

// The fixture names course NOSUCH. The check reports that course, then the attach adds its own
// message and resets LoadedCourse from the command line, replacing "SOMETHING".
TEST_F(ClassFiles, CourseNotInstalledCostsTwoMessages) {
    rt::setCommandLine("SAMPLE1");
    LoadedCourse = "SOMETHING";
    const QString file = classFixture("version_not_installed.lkc");
    EXPECT_FALSE(AttachClassTables(platform, file));
    EXPECT_EQ(texts(), (QStringList{"This class was created using course NOSUCH which is not installed.",
                                    "The class file you selected is either corrupt or for a database that is "
                                    "not installed on this computer."}));
    EXPECT_EQ(msg.shown[1].title, "Invalid Class file");
    EXPECT_EQ(LoadedCourse, "SAMPLE1");
    EXPECT_FALSE(ClassTablesAttached);
}

// The missing table is named by the check, and the attach then adds its "Invalid Class file"
// message.
TEST_F(ClassFiles, FileWithoutVersionTableIsNotACourse) {
    const QString file = classFixture("no_version.lkc");
    EXPECT_FALSE(AttachClassTables(platform, file));
    ASSERT_EQ(msg.shown.size(), 2);
    EXPECT_EQ(msg.shown[0].text, file + " is not a valid Planner course.\r\n\r\nMissing: the table Version.");
    EXPECT_EQ(msg.shown[0].icon, rt::MbIcon::Information);
    EXPECT_EQ(msg.shown[1].title, "Invalid Class file");
}

// Reading the Null Comments field fails inside the attach, and the outer catch turns that into the
// single not-valid message.
TEST_F(ClassFiles, NullCommentsIsTheGeneralError) {
    const QString file = classFixture("null_comments.lkc");
    EXPECT_FALSE(AttachClassTables(platform, file));
    EXPECT_EQ(texts(), QStringList{file + " is not a valid Planner course."});
    EXPECT_FALSE(ClassTablesAttached);
}

// A file that is no class file gets the not-valid message; one that cannot be opened for a reason of its
// own is told that reason. Either way nothing is written.
TEST_F(ClassFiles, BadFilesGetAMessageAndStayAsTheyWere) {
    // Writes the bytes and returns the full path; the file closes when the lambda returns.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path(name);
    };
    // A repeatable 8192-byte pattern that is no database.
    QByteArray noise(8192, 0);
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 31 + 7) % 253);
    const QString readOnly = classFixture("sample1.lkc", "readonly.lkc");
    // Only the owner's read bit is left, so the file cannot be opened for writing.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    const QString locked = classFixture("sample1.lkc", "locked.lkc");
    // The holder keeps locked.lkc open for the rest of the test.
    rt::Database holder = rt::DBEngine::instance().workspace().openDatabase(locked, true);
    // The longest path SQLite takes leaves room for its journal's name beside the file.
    QString deep = dir.path();
    while (deep.size() < 420) deep += "/" + QString(40, 'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    // The file name takes the remaining length, less one for the slash, so the path comes to
    // exactly 505 bytes, one more than the 504 in the expected message; a 430-character folder
    // gets 74 'f's.
    const QString longPath = classFixture("sample1.lkc", deep.mid(dir.path().size() + 1) + "/" +
                                                             QString(505 - deep.size() - 1, 'f'));
    ASSERT_EQ(QFile::encodeName(longPath).size(), 505);
    const QString loop = path("loop.lkc");
    // The two links point at each other, so resolving either one never ends.
    QFile::link(path("loop2.lkc"), loop);
    QFile::link(loop, path("loop2.lkc"));

    // The %1 takes the case's path at the comparison below.
    const QString notValid = "%1 is not a valid Planner course.";
    const struct {
        QString file, text, title;
    } cases[] = {
        {write("random.lkc", noise), notValid, "Planner"},
        {write("empty.lkc", {}), notValid, "Planner"},
        {write("notes.lkc", "LKAPPNAME|x\r\nSUBJECT|y\r\n"), notValid, "Planner"},
        {readOnly, "Class file error: The file '%1' is read-only.", "Operation failed"},
        {locked, "Class file error: The file '%1' is already opened exclusively by another user.",
         "Operation failed"},
        {longPath,
         "Class file error: The file '%1' cannot be opened: its path is longer than the database engine "
         "takes (504 bytes).",
         "Operation failed"},
        {loop, "Class file error: The file '%1' cannot be opened: Too many levels of symbolic links.",
         "Operation failed"},
        {path("gone.lkc"), "Class file error: Could not find file '%1'.", "Operation failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        msg.shown.clear();
        // Each case starts detached and with the same title, so one case's state cannot change the
        // next case's message.
        DetachClassTables();
        CourseSettings.AppTitle = "Planner";
        const QByteArray before = bytesOf(c.file);
        EXPECT_FALSE(AttachClassTables(platform, c.file));
        ASSERT_EQ(msg.shown.size(), 1) << texts().join(" | ").toStdString();
        EXPECT_EQ(msg.shown[0].text, c.text.arg(c.file));
        EXPECT_EQ(msg.shown[0].title, c.title);
        // Unchanged bytes show that nothing was written to the file.
        EXPECT_EQ(bytesOf(c.file), before);
        EXPECT_FALSE(ClassTablesAttached);
    }
}

// A file that lacks a table or field the planner reads or writes is refused when it is opened, naming
// what is missing, and nothing is written: not the upgrade of an older file, not the links.
TEST_F(ClassFiles, AFileLackingAFieldIsRefusedNamingIt) {
    // Each case breaks a fresh copy with SQL, then expects the attach to name what is missing.
    const struct {
        const char* fixture;
        const char* change;
        const char* missing;
    } cases[] = {
        {"sample1.lkc", "DROP INDEX LessonPlans_Date; ALTER TABLE LessonPlans DROP COLUMN LPDate",
         "LessonPlans.LPDate"},
        {"sample1.lkc", "ALTER TABLE LessonPlans DROP COLUMN Title", "LessonPlans.Title"},
        {"sample1.lkc",
         "DROP INDEX LessonResources_Plan; ALTER TABLE LessonResources DROP COLUMN SortOrder; "
         "ALTER TABLE LessonResources DROP COLUMN Duration",
         "LessonResources.Duration, LessonResources.SortOrder"},
        {"sample1.lkc", "ALTER TABLE Class DROP COLUMN Comments", "Class.Comments"},
        {"sample1.lkc", "ALTER TABLE Version DROP COLUMN DBVersion", "Version.DBVersion"},
        {"sample1.lkc", "DROP TABLE LessonResources", "the table LessonResources"},
        {"v002.lkc", "DROP INDEX LessonPlans_Date; ALTER TABLE LessonPlans DROP COLUMN LPDate",
         "LessonPlans.LPDate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const QString file = classFixture(c.fixture);
        {
            rt::Database db = rt::DBEngine::instance().workspace().openDatabase(file, true);
            // Statements are split on "; ". An indexed column is dropped only after its index,
            // which SQLite requires, and missing fields are listed in the order of the class-file
            // table, Duration before SortOrder.
            for (const QString& statement : QString(c.change).split("; ")) db.execute(statement);
            db.close();
        }
        const QByteArray before = bytesOf(file);
        msg.shown.clear();
        EXPECT_FALSE(AttachClassTables(platform, file));
        // value(0) gives an empty request when no message was shown, so the comparison fails
        // instead of reading out of range.
        EXPECT_EQ(msg.shown.value(0),
                  (rt::MbRequest{file + " is not a valid Planner course.\r\n\r\nMissing: " + c.missing + ".",
                                 QString("Planner"), rt::MbButtons::Ok, rt::MbIcon::Information}));
        EXPECT_EQ(msg.shown.value(1).title, "Invalid Class file");
        EXPECT_EQ(msg.shown.size(), 2);
        EXPECT_FALSE(ClassTablesAttached);
        // Equal bytes show that the v002 copy was not upgraded: the check returns before
        // UpgradeClassFile.
        EXPECT_TRUE(bytesOf(file) == before);
        rt::Database course = rt::DBEngine::instance().workspace().openDatabase(path("SAMPLE1.mdb"));
        // No links reach the course file either.
        EXPECT_FALSE(course.tableDefExists("LessonPlans"));
    }
}

// One objective-tab count, the expected labels 2 to 4, and the expected local tab.
struct TabCase {
    int tabs;
    QStringList labels; // 2 to 4 after the read
    int localTab;
};

// For example, 2 tabs keep label 2 as "B", turn labels 3 and 4 into "Local" and place the local
// tab at 3; from 4 tabs on, all labels stay and the local tab is the count plus one.
TEST_F(ClassFiles, LocalObjectiveTabFollowsTheCourseTabs) {
    const TabCase cases[] = {
        {0, {"Local", "Local", "Local"}, 1},
        {1, {"Local", "Local", "Local"}, 2},
        {2, {"B", "Local", "Local"}, 3},
        {3, {"B", "C", "Local"}, 4},
        {4, {"B", "C", "D"}, 5},
        {5, {"B", "C", "D"}, 6},
        {6, {"B", "C", "D"}, 7},
    };
    for (const TabCase& c : cases) {
        const QString cfg = path("tabs.cfg");
        QFile f(cfg);
        f.open(QIODevice::WriteOnly);
        f.write(
            QStringLiteral(
                "NUMOBJECTIVESTAB|%1\r\nLABELOBJECTIVES2|B\r\nLABELOBJECTIVES3|C\r\nLABELOBJECTIVES4|D\r\n")
                .arg(c.tabs)
                .toUtf8());
        f.close();
        install("TABS", "SAMPLE1", cfg);
        // Preset to a different value so the test shows that it is recomputed.
        CourseSettings.LocalTabIndex = 9; // a previous course's value never stays
        LoadedCourse = "TABS";
        OpenCourseDatabase(platform, "TABS");
        EXPECT_TRUE(CourseDB.isOpen());
        EXPECT_EQ((QStringList{CourseSettings.ObjectiveLabel2, CourseSettings.ObjectiveLabel3,
                               CourseSettings.ObjectiveLabel4}),
                  c.labels)
            << c.tabs;
        EXPECT_EQ(CourseSettings.LocalTabIndex, c.localTab) << c.tabs;
        // The configuration names neither value, so UCI takes LoadedCourse and DBVersion keeps the
        // "0100" set before reading.
        EXPECT_EQ(CourseSettings.UCI, "TABS"); // the file names none
        EXPECT_EQ(CourseSettings.DBVersion, "0100");
        CloseCourseDatabase();
    }
}

// Installs course BAD, then replaces its Path setting with the given file and returns the only
// message, or empty text when there are not exactly one.
TEST_F(ClassFiles, CourseDatabaseThatCannotBeOpened) {
    const auto openWithPath = [&](const QString& file) {
        msg.shown.clear();
        install("BAD", "SAMPLE1");
        settings.set("Brackwell Larkspan 2.0 Engine", "Installed Courses\\BAD", "Path", file);
        OpenCourseDatabase(platform, "BAD");
        EXPECT_FALSE(CourseDB.isOpen());
        return msg.shown.size() == 1 ? msg.shown[0].text : QString();
    };
    QFile empty(path("empty.mdb"));
    empty.open(QIODevice::WriteOnly);
    empty.close();
    // An empty file is no database, which gives the corrupt message.
    EXPECT_EQ(openWithPath(path("empty.mdb")), "Class file is corrupt.");
    const QString held = path("SAMPLE0.mdb");
    {
        // While the holder is in scope, the course file is held, which gives the exclusive-access
        // message.
        rt::Database holder = rt::DBEngine::instance().workspace().openDatabase(held, true);
        EXPECT_TRUE(
            openWithPath(held).startsWith("You tried to use a class that is currently open for exclusive "
                                          "access by another user."));
    }
    // A missing file gets the engine's own description, whatever it says.
    EXPECT_FALSE(openWithPath(path("missing.mdb")).isEmpty());
}

// One Version row, and the five Class fields joined together, are checked in a single comparison.
TEST_F(ClassFiles, CreateClassFileFillsTheTemplate) {
    LoadedCourse = "SAMPLE0";
    const QString file = path("new.lkc");
    ASSERT_TRUE(CreateClassFile(platform, file, "T", "S", "P", "C"));
    rt::Database db = rt::DBEngine::instance().workspace().openDatabase(file);
    rt::Recordset v = db.openTable("Version");
    EXPECT_EQ(v.recordCount(), 1);
    EXPECT_EQ(v.field("DBName").toString(), "SAMPLE0");
    EXPECT_EQ(v.field("DBVersion").toString(), "LK2-0.0.3");
    rt::Recordset c = db.openTable("Class");
    EXPECT_EQ(c.field("Teacher").toString() + c.field("Subject").toString() + c.field("Period").toString() +
                  c.field("Comments").toString() + c.field("Version").toString(),
              "TSPCLK2-0.0.3");
    EXPECT_TRUE(msg.shown.isEmpty());
}

// This template already has rows, so editOrAdd overwrites the first row instead of adding one.
// moveLast comes before recordCount so that the count covers every row. DBName is whatever
// LoadedCourse the fixture left.
TEST_F(ClassFiles, TemplateRowsAreOverwrittenNotAdded) {
    const QString folder = path("program");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(LK_COURSE_DIR "/fixtures/template_rows.new", folder + "/CLASS.NEW"));
    rt::setProgramFolder(folder);
    const QString file = path("new.lkc");
    ASSERT_TRUE(CreateClassFile(platform, file, "T", "S", "P", "C"));
    rt::Database db = rt::DBEngine::instance().workspace().openDatabase(file);
    rt::Recordset v = db.openTable("Version");
    v.moveLast();
    EXPECT_EQ(v.recordCount(), 1);
    EXPECT_EQ(v.field("DBName").toString(), "SAMPLE1");
    rt::Recordset c = db.openTable("Class");
    c.moveLast();
    EXPECT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c.field("Teacher").toString(), "T");
}

// Without a template the copy gives an empty path and the creation fails before anything is
// opened, so the existing file keeps its bytes. A target in a missing folder fails too, and the
// two failures give two messages.
TEST_F(ClassFiles, FailedCreationLeavesTheTargetAsItWas) {
    const QString existing = path("keep.lkc");
    {
        QFile f(existing);
        f.open(QIODevice::WriteOnly);
        f.write("precious");
    }
    rt::setProgramFolder(path("no-template-here"));
    EXPECT_FALSE(CreateClassFile(platform, existing, "T", "S", "P", "C"));
    EXPECT_EQ(bytesOf(existing), "precious");
    EXPECT_FALSE(CreateClassFile(platform, path("no-folder/new.lkc"), "T", "S", "P", "C"));
    ASSERT_EQ(msg.shown.size(), 2);
    EXPECT_EQ(msg.shown[0],
              (rt::MbRequest{"An error occurred while creating the class file.  Please check the "
                             "destination and try again.",
                             QString("Unable to create file"), rt::MbButtons::Ok, rt::MbIcon::Critical}));
    // No file whose name contains "keep.lkc." is left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("keep.lkc.").size(), 0);
}

} // namespace
