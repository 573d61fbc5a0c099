// Every engine condition that the programs branch on, with the number it surfaces as.
#include "fixture.h"
#include "io_fault_vfs.h"
#include "runtime/dao/dao_errors.h"

#include <QFile>
#include <sqlite3.h>

namespace daotest {
namespace {

using namespace rt::dao_error;

// Creates or truncates the file and writes the bytes; ASSERT_TRUE only stops this helper, not the
// calling test.
void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class EngineErrors : public DaoTest {};

TEST_F(EngineErrors, EachConditionHasItsNumber) {
    const QString course = makeCourse(QStringLiteral("course.mdb"));
    const QString cls = makeClassFile(QStringLiteral("class.lkc"));
    const QString noVersion =
        makeDb(QStringLiteral("old.lkc"), QStringLiteral("CREATE TABLE Class (Teacher TEXT);"));
    // These three files exist but none is a SQLite database, so opening them must give
    // NotADatabase and not FileNotFound.
    const QString empty = path(QStringLiteral("empty.mdb")), random = path(QStringLiteral("random.mdb")),
                  textFile = path(QStringLiteral("notes.mdb"));
    writeFile(empty, {});
    QByteArray noise(4096, 0);
    // A fixed, repeatable pattern, so every run tests the same bytes.
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
    writeFile(random, noise);
    writeFile(textFile, "LKAPPNAME|Weather Watchers\r\nSUBJECT|Science\r\n");
    // A valid header over pages of rubbish.
    const QString corrupt = makeDb(QStringLiteral("corrupt.mdb"),
                                   QStringLiteral("CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x');"));
    {
        // Keeps SQLite's 100-byte file header and overwrites the rest of the first page, at the
        // default 4096-byte page size, so the open succeeds and the first read fails.
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(100);
        f.write(QByteArray(4096 - 100, char(0xA5)));
    }

    // holder lives until the lambda returns, so the second open finds the file held exclusively.
    const auto openHeld = [&](bool exclusive) {
        rt::Database holder = ws().openDatabase(cls, true);
        ws().openDatabase(cls, exclusive);
    };
    // Each case gets a course of its own, without the links of the cases before.
    const auto course_ = [&] { return ws().openDatabase(makeCourse(QStringLiteral("course.mdb"))); };

    // Each case names its condition, the call that must fail and the error number it must surface
    // as.
    const struct {
        const char* condition;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"open a file that is not there", [&] { ws().openDatabase(path(QStringLiteral("none.mdb"))); },
         FileNotFound},
        {"open read-only a file that is not there",
         [&] { ws().openDatabase(path(QStringLiteral("none.mdb")), false, true); }, FileNotFound},
        {"open a zero-length file", [&] { ws().openDatabase(empty); }, NotADatabase},
        {"open random bytes", [&] { ws().openDatabase(random); }, NotADatabase},
        {"open a text file", [&] { ws().openDatabase(textFile); }, NotADatabase},
        {"read a corrupt file", [&] { ws().openDatabase(corrupt).openTable(QStringLiteral("t")).eof(); },
         NotADatabase},
        {"open shared a file held exclusively", [&] { openHeld(false); }, FileInUse},
        {"open exclusively a file held exclusively", [&] { openHeld(true); }, FileInUse},
        {"read a file that another opener has held exclusively since",
         [&] {
             // The shared opener is made first, so the exclusive open after it succeeds; the
             // failure shows on the shared opener's next read.
             rt::Database first = ws().openDatabase(cls);
             rt::Database second = ws().openDatabase(cls, true);
             first.openTable(QStringLiteral("Version")).eof();
         },
         DatabaseLocked},
        {"open a table that is not there",
         [&] { ws().openDatabase(noVersion).openTable(QStringLiteral("Version")); }, TableNotFound},
        {"SQL on a table that is not there",
         [&] { course_().openSql(QStringLiteral("SELECT * FROM Version")); }, TableNotFound},
        {"a saved query that is not there", [&] { course_().queryDef(QStringLiteral("qNoSuchQuery")); },
         NotInCollection},
        {"a field that is not there",
         [&] { course_().openTable(QStringLiteral("Resources")).field("PDFSpanish"); }, NotInCollection},
        {"a parameter beyond the query's",
         [&] {
             // Index 1 lies past the last parameter that qLessonResources declares.
             course_().queryDef(QStringLiteral("qLessonResources")).setParameter(1, rt::Value::longInt(1));
         },
         NotInCollection},
        {"a named parameter the query does not declare",
         [&] { course_().queryDef(QStringLiteral("qResource")).setParameter("key", rt::Value::longInt(1)); },
         NotInCollection},
        {"delete a table definition that is not there",
         [&] { course_().deleteTableDef(QStringLiteral("LessonPlans")); }, NotInCollection},
        {"add a field to a table that is not there",
         [&] { course_().appendField(QStringLiteral("Nothing"), QStringLiteral("x"), rt::FieldType::Long); },
         NotInCollection},
        {"link a name that exists",
         [&] {
             // The second call repeats a name already in links_, which appendLink compares without
             // regard to case.
             rt::Database db = course_();
             db.appendLink(QStringLiteral("Class"), QStringLiteral("Class"), connectTo(cls));
             db.appendLink(QStringLiteral("Class"), QStringLiteral("Class"), connectTo(cls));
         },
         ObjectExists},
        {"link a name of one of its tables",
         [&] { course_().appendLink(QStringLiteral("resources"), QStringLiteral("Class"), connectTo(cls)); },
         ObjectExists},
        {"a connect string without a database",
         [&] {
             // The only part, "PWD=x", is not DATABASE=, so connectPath returns empty.
             course_().appendLink(QStringLiteral("Class"), QStringLiteral("Class"),
                                  QStringLiteral(";PWD=x;"));
         },
         BadConnect},
        // Read whole or not at all: the rest of a path that held ";" must not leave a link to its start.
        {"a connect string of a path that holds a semicolon",
         [&] {
             // The part after the path, "b.lkc", has no '=', so connectPath rejects the whole
             // string instead of linking to the path before it.
             course_().appendLink(QStringLiteral("Class"), QStringLiteral("Class"),
                                  QStringLiteral(";DATABASE=") + cls + QStringLiteral(";b.lkc;"));
         },
         BadConnect},
        {"a connect string naming two databases",
         [&] {
             // The second DATABASE= part comes after one is already named, which connectPath
             // rejects.
             course_().appendLink(QStringLiteral("Class"), QStringLiteral("Class"),
                                  connectTo(cls) + QStringLiteral("DATABASE=") + cls + u';');
         },
         BadConnect},
        {"create a table that exists",
         [&] { course_().execute(QStringLiteral("CREATE TABLE Resources (a)")); }, ObjectExists},
        {"add a field that is there",
         [&] {
             // The case expects FieldExists, so the class file already has this column.
             ws().openDatabase(cls).appendField(QStringLiteral("LessonResources"),
                                                QStringLiteral("SortIndex"), rt::FieldType::Integer);
         },
         FieldExists},
        {"use a link to a class file that is not there",
         [&] {
             rt::Database db = course_();
             // appendLink checks only the connect string, so this succeeds; the missing file turns
             // up when ensureLinks runs for the select and records it in missing_.
             db.appendLink(QStringLiteral("LessonPlans"), QStringLiteral("LessonPlans"),
                           connectTo(path(QStringLiteral("gone.lkc"))));
             db.openSql(QStringLiteral("SELECT * FROM LessonPlans"));
         },
         FileNotFound},
        {"open a saved query with a parameter unset",
         [&] { course_().queryDef(QStringLiteral("qLessonResources")).open(); }, TooFewParameters},
        {"execute a select", [&] { course_().execute(QStringLiteral("SELECT * FROM Resources")); },
         CannotExecuteSelect},
        {"write to a read-only database",
         [&] { ws().openDatabase(course, false, true).execute(QStringLiteral("DELETE FROM Resources")); },
         ReadOnly},
        {"add to a read-only recordset",
         [&] {
             // A snapshot recordset cannot be written, even over a table that could be.
             course_()
                 .openSql(QStringLiteral("SELECT * FROM Resources"), rt::RecordsetType::Snapshot)
                 .addNew();
         },
         ReadOnly},
        {"read past the end",
         [&] {
             // WHERE 0 matches no row, so there is no current record to read from.
             rt::Recordset rs = course_().openSql(QStringLiteral("SELECT * FROM Resources WHERE 0"));
             rs.field("Title");
         },
         NoCurrentRecord},
        {"update without edit", [&] { course_().openTable(QStringLiteral("Resources")).update(); },
         UpdateWithoutEdit},
        {"commit without a transaction", [&] { ws().commitTrans(); }, NoTransaction},
        {"a workspace but the default", [&] { rt::DBEngine::instance().workspace(1); }, NotInCollection},
        {"use a closed database",
         [&] {
             // The handle still exists, but using it after close() must fail.
             rt::Database db = course_();
             db.close();
             db.openTable(QStringLiteral("Resources"));
         },
         ObjectClosed},
        {"a syntax error", [&] { course_().execute(QStringLiteral("DELETE Resources WHERE")); }, EngineError},
    };
    // Closing the workspace after each case releases locks and open files, so one case cannot
    // leave its files in use for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(errorOf(c.call), c.number);
        ws().close();
    }
}

TEST_F(EngineErrors, OtherSqliteErrorsKeepSqlitesMessage) {
    rt::Database db = ws().openDatabase(makeCourse(QStringLiteral("course.mdb")));
    try {
        // ResourceID 7 is already in the course's Resources table.
        db.execute(QStringLiteral("INSERT INTO Resources (ResourceID, Title) VALUES (7, 'twice')"));
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number, EngineError);
        // A SQLite error with no number of its own keeps SQLite's message word for word.
        EXPECT_EQ(e.description, QStringLiteral("UNIQUE constraint failed: Resources.ResourceID"));
    }
}

TEST_F(EngineErrors, DiskFailuresAreDiskErrors) {
    const QString course = makeCourse(QStringLiteral("course.mdb"));
    IoFaultVfs vfs;
    // Reads fail from the first, so the open itself fails.
    vfs.fail(IoFaultVfs::Fail::Reads);
    EXPECT_EQ(errorOf([&] { ws().openDatabase(course); }), DiskError);

    vfs.fail(IoFaultVfs::Fail::Nothing);
    rt::Database db = ws().openDatabase(course);
    // The connection opened with the disk working; only the DELETE meets the write failure.
    vfs.fail(IoFaultVfs::Fail::Writes);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("DELETE FROM Resources")); }), DiskError);
    vfs.fail(IoFaultVfs::Fail::Nothing);
    rt::Recordset rs = db.openTable(QStringLiteral("Resources"));
    // The failed DELETE removed none of the four rows.
    EXPECT_EQ(rs.recordCount(), 4); // nothing was lost
}

// A failure on the class file is told with the class file's name, not the course database's through
// which its tables are reached: the disk it lies on is full, it is marked read-only, another program
// holds it locked.
TEST_F(EngineErrors, AFailureOnALinkedFileNamesThatFile) {
    IoFaultVfs vfs;
    const auto insertPlan = [](rt::Database& db) {
        // The insert goes through the LessonPlans link, so it writes the class file.
        db.execute(QStringLiteral("INSERT INTO LessonPlans (TreeID, LPDate, Title, blocked) "
                                  "VALUES (13, '2027-01-06', 'Wind', 0)"));
    };
    sqlite3* other = nullptr;
    // Once its tables have been read, another program takes the class file and keeps it.
    const auto holdClassFile = [&](const QString& cls, rt::Database& db) {
        // Reading first runs ensureLinks, which attaches the class file before the other
        // connection locks it.
        db.openSql(QStringLiteral("SELECT * FROM LessonPlans"));
        // A raw SQLite connection outside the runtime plays the other program; BEGIN EXCLUSIVE
        // keeps its lock until it is closed.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(cls).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    };
    const struct {
        const char* condition;
        std::function<void(const QString& cls, rt::Database&)> arrange;
        std::function<void(rt::Database&)> act;
        int number;
        const char* text;
    } cases[] = {
        {"a write on a full disk",
         [&](const QString& cls, rt::Database&) { vfs.fail(IoFaultVfs::Fail::DiskFull, cls); }, insertPlan,
         DiskError, "Disk or network error on '%1' (database or disk is full)."},
        {"a commit on a full disk", [](const QString&, rt::Database&) {},
         [&](rt::Database& db) {
             ws().beginTrans();
             insertPlan(db);
             // Only the class file's disk fails, and only after the insert, so it is the commit
             // that meets the full disk.
             vfs.fail(IoFaultVfs::Fail::DiskFull, path(QStringLiteral("class.lkc")));
             ws().commitTrans();
         },
         DiskError, "Disk or network error on '%1' (database or disk is full)."},
        {"a write to a file marked read-only",
         [&](const QString& cls, rt::Database&) {
             // Owner and group may only read; the insert then fails on the class file alone.
             QFile::setPermissions(cls, QFile::ReadOwner | QFile::ReadGroup);
         },
         insertPlan, ReadOnly, "Cannot update: the database '%1' is read-only."},
        {"a read of both files while another program holds the class file", holdClassFile,
         [](rt::Database& db) {
             // The join reads both files, and the error must name the class file, the one that is
             // locked.
             db.openSql(QStringLiteral("SELECT r.Title FROM Resources r JOIN LessonResources l "
                                       "ON l.ResourceID = r.ResourceID"));
         },
         DatabaseLocked, "The database '%1' is locked by another user."},
        {"a write while another program holds the class file", holdClassFile, insertPlan, DatabaseLocked,
         "The database '%1' is locked by another user."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        QString cls;
        rt::Database db = openLinked(&cls);
        c.arrange(cls, db);
        try {
            c.act(db);
            ADD_FAILURE() << "no error";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number, c.number);
            // Each description must name the class file, whatever error it reports.
            EXPECT_EQ(e.description, QString::fromUtf8(c.text).arg(cls));
        }
        vfs.fail(IoFaultVfs::Fail::Nothing);
        // other is null in the cases that never held the file; closing a null handle does nothing
        // in SQLite.
        sqlite3_close(other);
        other = nullptr;
        ws().close();
    }
}

} // namespace
} // namespace daotest
