// Opening, links and transactions against real files.
#include "fixture.h"
#include "io_fault_vfs.h"
#include "runtime/dao/dao_errors.h"
#include "runtime/dao/detail/connection.h"
#include "runtime/dao/in_one_transaction.h"

#include <QFileInfo>
#include <functional>

namespace daotest {
namespace {

using namespace rt::dao_error;
using rt::Value;

class Opening : public DaoTest {};

TEST_F(Opening, NeverCreatesAFile) {
    // Connection's constructor never creates its file, so each of the four opens below must fail
    // before anything is written, whatever the exclusive and read-only flags.
    const QString missing = path(QStringLiteral("none.lkc"));
    for (bool exclusive : {false, true})
        for (bool readOnly : {false, true})
            EXPECT_EQ(errorOf([&] { ws().openDatabase(missing, exclusive, readOnly); }), FileNotFound);
    // Checked after all four calls: a failed open must not leave an empty file behind either.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(Opening, ReadOnlyReadsButNeverWrites) {
    // The third argument opens the file read-only.
    rt::Database db = ws().openDatabase(makeCourse(QStringLiteral("course.mdb")), false, true);
    rt::Recordset rs = db.openTable(QStringLiteral("Resources"));
    EXPECT_EQ(rs.recordCount(), 4);
    // A read-only connection hands out no updatable recordsets, so edit() is refused at once
    // rather than when the row is written back.
    EXPECT_FALSE(rs.updatable());
    EXPECT_EQ(errorOf([&] { rs.edit(); }), ReadOnly);
}

TEST_F(Opening, ExclusiveHoldsTheLockUntilClose) {
    const QString cls = makeClassFile(QStringLiteral("class.lkc"));
    // The holder keeps its exclusive lock while it stays open, and reading Version shows the lock
    // is really taken.
    rt::Database holder = ws().openDatabase(cls, true);
    rt::Recordset rs = holder.openTable(QStringLiteral("Version"));
    EXPECT_EQ(rs.field("DBName").toString(), QStringLiteral("COURSE"));
    const int waits = rt::detail::Connection::busyWaits();
    // Connection::busyWaits is process-wide, so taking it before the call isolates the wait made
    // by this one open.
    EXPECT_EQ(errorOf([&] { ws().openDatabase(cls); }), FileInUse);
    EXPECT_GT(rt::detail::Connection::busyWaits(), waits); // the second opener waited for the lock
    // Read-only does not get round the lock: a reader is refused like a writer.
    EXPECT_EQ(errorOf([&] { ws().openDatabase(cls, false, true); }), FileInUse);
    holder.close();
    // errorOf gives 0 when the call throws nothing, so this shows the file is free once the holder
    // has closed.
    EXPECT_EQ(errorOf([&] { ws().openDatabase(cls, true).close(); }), 0);
}

TEST_F(Opening, LastHandleGoneClosesTheFile) {
    const QString cls = makeClassFile(QStringLiteral("class.lkc"));
    { rt::Database held = ws().openDatabase(cls, true); }
    EXPECT_EQ(errorOf([&] { ws().openDatabase(cls, true); }), 0);
}

TEST_F(Opening, SharedOpenersWorkSideBySide) {
    const QString course = makeCourse(QStringLiteral("course.mdb"));
    rt::Database planner = ws().openDatabase(course);
    rt::Database editor = ws().openDatabase(course);
    // Two shared connections to one file: a change made through one must be seen by the other's
    // next read.
    editor.execute(QStringLiteral("UPDATE Resources SET Title = 'Kite kit' WHERE ResourceID = 9"));
    rt::Recordset rs = planner.openSql(QStringLiteral("SELECT Title FROM Resources WHERE ResourceID = 9"));
    // The field is looked up as "title" although the column is Title, so field names are matched
    // without regard to case.
    EXPECT_EQ(rs.field("title").toString(), QStringLiteral("Kite kit"));
    // name() gives back the path exactly as it was passed to openDatabase.
    EXPECT_EQ(planner.name(), course);
}

class Links : public DaoTest {};

TEST_F(Links, LinkNamesReadAndWriteTheClassFile) {
    QString cls;
    // openLinked gives a course database whose links point into a class file and hands back that
    // file's path through cls.
    rt::Database db = openLinked(&cls);
    // Table-type, saved query, action query, SQL text across both files.
    rt::Recordset plans = db.openTable(QStringLiteral("LessonPlans"));
    EXPECT_EQ(plans.recordCount(), 2);
    // A row added through a link's recordset is written into the linked file's table, not into the
    // course file.
    plans.addNew();
    plans.setField("TreeID", Value::longInt(13));
    plans.setField("LPDate", Value::date(46393)); // 2027-01-06
    plans.setField("Title", Value("Rain"));
    plans.update();
    plans.close();

    rt::QueryDef span = db.queryDef(QStringLiteral("qSpan"));
    // Parameters are set by position, from 0.
    span.setParameter(0, Value::date(46392));
    span.setParameter(1, Value::date(46393));
    rt::Recordset rs = span.open();
    // rowsOf joins a row's fields with '|' and the rows with line ends, as the expected strings
    // show.
    EXPECT_EQ(rowsOf(rs), QStringLiteral("2\n3"));

    rt::QueryDef del = db.queryDef(QStringLiteral("qDeletePlan"));
    del.setParameter(0, Value::longInt(2));
    // Deletes the plan with key 2 through the action query; the join below then finds only the
    // plan left from before.
    del.execute();
    rs = db.openSql(QStringLiteral("SELECT p.Title, r.Title AS Resource FROM LessonPlans p "
                                   "LEFT JOIN LessonResources r ON r.LessonPlanID = p.LessonPlanID "
                                   "JOIN Resources c ON c.TreeID = p.TreeID AND c.ResourceID = 7"));
    EXPECT_EQ(rowsOf(rs), QStringLiteral("Air|Balloon"));
    // ClassVersion is read like any table; when a link is named differently from its source,
    // ensureLinks reaches it through a temp view over the attached schema.
    rs = db.openTable(QStringLiteral("ClassVersion"));
    EXPECT_EQ(rs.field("DBVersion").toString(), QStringLiteral("LK2-0.0.3"));
    db.close();

    // The writes are in the class file itself.
    rs =
        ws().openDatabase(cls).openSql(QStringLiteral("SELECT Title FROM LessonPlans ORDER BY LessonPlanID"));
    EXPECT_EQ(rowsOf(rs), QStringLiteral("Air\nRain"));
}

TEST_F(Links, SurviveClosingAndAreAttachedAtOpen) {
    QString cls;
    openLinked(&cls).close();
    // On reopening, loadLinks only reads the _links rows into links_ and marks them pending; the
    // class file is attached later, by ensureLinks.
    rt::Database db = ws().openDatabase(path(QStringLiteral("course.mdb")));
    for (const char* name : {"Class", "LessonPlans", "LessonResources", "ClassVersion"})
        EXPECT_TRUE(db.tableDefExists(QString::fromLatin1(name)));
    // tableDefExists compares the link names with == and matches the main tables with SQL '='
    // without NOCASE, so a name differing only in case is not found.
    EXPECT_FALSE(db.tableDefExists(QStringLiteral("lessonplans"))); // exact name
    // Version is a table of the class file with no link of that name, and tableDefExists looks
    // only at links and at the main schema.
    EXPECT_FALSE(db.tableDefExists(QStringLiteral("Version")));
    rt::Recordset rs = db.openTable(QStringLiteral("Class"));
    EXPECT_EQ(rs.field("Teacher").toString(), QStringLiteral("Ms. Reed"));
}

TEST_F(Links, DeletedLinksAreGoneForGood) {
    rt::Database db = openLinked();
    // Reading through the link once attaches the class file before the deletions.
    EXPECT_EQ(db.openTable(QStringLiteral("LessonPlans")).recordCount(), 2);
    for (const char* name : {"ClassVersion", "LessonPlans", "LessonResources", "Class"})
        db.deleteTableDef(QString::fromLatin1(name));
    EXPECT_FALSE(db.tableDefExists(QStringLiteral("LessonPlans")));
    EXPECT_EQ(errorOf([&] { db.openTable(QStringLiteral("LessonPlans")); }), TableNotFound);
    EXPECT_EQ(errorOf([&] { db.openTable(QStringLiteral("ClassVersion")); }), TableNotFound);
    db.close();
    // Reopening runs loadLinks again, which finds no rows left in _links.
    db = ws().openDatabase(path(QStringLiteral("course.mdb")));
    EXPECT_FALSE(db.tableDefExists(QStringLiteral("Class")));
}

TEST_F(Links, ReplacedLinkPointsAtTheNewFile) {
    rt::Database db = openLinked();
    const QString other = makeDb(QStringLiteral("other.lkc"),
                                 QStringLiteral("CREATE TABLE LessonPlans (LessonPlanID INTEGER PRIMARY KEY, "
                                                "Title TEXT); INSERT INTO LessonPlans VALUES (5, 'Other');"));
    // After this deletion the other links still name the class file, so detachUnused leaves it
    // attached.
    db.deleteTableDef(QStringLiteral("LessonPlans"));
    // The new link's file is attached as the next free schema; "class" is taken, so attach's loop
    // picks "class2".
    db.appendLink(QStringLiteral("LessonPlans"), QStringLiteral("LessonPlans"), connectTo(other));
    // The class file, attached earlier, also has a LessonPlans table and would win an unqualified
    // name; shadowed() sees that, and ensureLinks puts a temp view over class2 in its place.
    rt::Recordset rs = db.openSql(QStringLiteral("SELECT Title FROM LessonPlans"));
    EXPECT_EQ(rowsOf(rs), QStringLiteral("Other"));
    rs = db.openTable(QStringLiteral("Class")); // the other links still reach the first file
    EXPECT_EQ(rs.field("Teacher").toString(), QStringLiteral("Ms. Reed"));
}

TEST_F(Links, MakingALinkDoesNotReadTheHeldFile) {
    // The class file stays held by its own exclusive opener while the links are made.
    const QString cls = makeClassFile(QStringLiteral("class.lkc"));
    // An exclusive opener in this process stands for another program holding the class file.
    rt::Database held = ws().openDatabase(cls, true);
    rt::Database course = ws().openDatabase(makeCourse(QStringLiteral("course.mdb")));
    const int waits = rt::detail::Connection::busyWaits();
    for (const char* name : {"Class", "LessonPlans"}) {
        const QString n = QString::fromLatin1(name);
        // appendLink refuses a name that is already a main table, so the course's own table of
        // that name must go first.
        if (course.tableDefExists(n)) course.deleteTableDef(n);
        // appendLink only checks the connect string, writes the _links row and marks links
        // pending; it does not open the linked file.
        course.appendLink(n, n, connectTo(cls));
    }
    // Any attempt to read the held file would have waited on its lock and raised the count.
    EXPECT_EQ(rt::detail::Connection::busyWaits(), waits); // never waited on the held lock
    held.close();
    // Once the lock is gone, the first statement runs ensureLinks, which attaches the file and
    // reaches the table through the new link.
    EXPECT_EQ(course.openTable(QStringLiteral("LessonPlans")).recordCount(), 2);
}

TEST_F(Links, StatementsThatNameNoLinkLeaveTheLinkedFileAlone) {
    // Another program holds the linked class file exclusively; the course's own tables stay usable, and
    // a link is reached once the file is free.
    QString cls;
    // Makes the links and closes at once, so the course file keeps them in _links for the next
    // open.
    openLinked(&cls).close();
    rt::Database held = ws().openDatabase(cls, true);
    rt::Database course = ws().openDatabase(path(QStringLiteral("course.mdb")));
    // This read and the update below touch only the course's own Resources table, while the class
    // file is still held.
    rt::Recordset rs = course.openSql(QStringLiteral("SELECT Title FROM Resources WHERE ResourceID = 9"));
    EXPECT_EQ(rs.recordCount(), 1);
    course.execute(QStringLiteral("UPDATE Resources SET Title = 'Kite kit' WHERE ResourceID = 9"));
    held.close();
    // With the class file free, reading a link works on the same connection.
    EXPECT_EQ(course.openTable(QStringLiteral("LessonPlans")).recordCount(), 2);
}

TEST_F(Links, FieldAppendedIsReadBySelectsPreparedBefore) {
    const QString cls =
        makeDb(QStringLiteral("old.lkc"),
               QStringLiteral("CREATE TABLE LessonResources (LessonItemID INTEGER PRIMARY KEY, Title TEXT); "
                              "INSERT INTO LessonResources VALUES (1, 'a');"));
    // Opened directly, so LessonResources is a table of this file and not a link.
    rt::Database db = ws().openDatabase(cls, true);
    // This select is prepared and cached here under its SQL text.
    EXPECT_EQ(db.openTable(QStringLiteral("LessonResources")).fieldCount(), 2);
    // Changing the schema clears the statement cache; without that, the same SQL text would find
    // the cached statement and its field list of two columns.
    db.appendField(QStringLiteral("LessonResources"), QStringLiteral("SortIndex"), rt::FieldType::Integer);
    rt::Recordset rs = db.openTable(QStringLiteral("LessonResources"));
    ASSERT_EQ(rs.fieldCount(), 3);
    // Rows that were there before the column was added read it as Null.
    EXPECT_TRUE(rs.field("SortIndex").isNull());
    EXPECT_EQ(errorOf([&] {
                  // The name differs only in case from the field just added, and is still refused.
                  db.appendField(QStringLiteral("LessonResources"), QStringLiteral("sortindex"),
                                 rt::FieldType::Integer);
              }),
              FieldExists);
}

class Transactions : public DaoTest {
protected:
    // The next transaction stands on its own: its work reaches the file, as another opener sees.
    void expectTheNextTransactionStored(rt::Database& db, const QString& course) {
        // DELETE removes one of the course's four Resources rows, which leaves 3.
        rt::inOneTransaction(
            [&] { db.execute(QStringLiteral("DELETE FROM Resources WHERE ResourceID = 7")); });
        rt::DBEngine::instance().idle();
        // A second, separate connection reads the file, so the count shows what was committed and
        // not what this connection sees of its own work.
        EXPECT_EQ(ws().openDatabase(course).openTable(QStringLiteral("Resources")).recordCount(), 3);
    }
};

TEST_F(Transactions, CommitCoversCourseAndClassFile) {
    QString cls;
    rt::Database db = openLinked(&cls);
    // One transaction covers both the course file and the attached class file; the commit must
    // write both schemas, or neither.
    ws().beginTrans();
    db.execute(QStringLiteral("DELETE FROM LessonResources"));
    db.execute(QStringLiteral("UPDATE Resources SET Title = 'Changed'"));
    ws().commitTrans();
    // The link reads back the class file's table emptied by the committed DELETE.
    EXPECT_EQ(db.openTable(QStringLiteral("LessonResources")).recordCount(), 0);
    rt::Recordset rs = db.openSql(QStringLiteral("SELECT DISTINCT Title FROM Resources"));
    EXPECT_EQ(rowsOf(rs), QStringLiteral("Changed"));
}

TEST_F(Transactions, RollbackUndoesBothFiles) {
    rt::Database db = openLinked();
    ws().beginTrans();
    db.execute(QStringLiteral("DELETE FROM LessonPlans"));
    db.execute(QStringLiteral("DELETE FROM Resources"));
    rt::Recordset rs = db.openTable(QStringLiteral("LessonPlans"));
    // Inside the transaction, this connection's own reads already see its uncommitted deletes.
    EXPECT_EQ(rs.recordCount(), 0);
    ws().rollback();
    EXPECT_EQ(db.openTable(QStringLiteral("LessonPlans")).recordCount(), 2);
    // 4 is the course's full Resources count, so the rollback undid the DELETE in the course file
    // as well as the one in the class file.
    EXPECT_EQ(db.openTable(QStringLiteral("Resources")).recordCount(), 4);
    // The rollback above ended the only level, so a second one finds no transaction.
    EXPECT_EQ(errorOf([&] { ws().rollback(); }), NoTransaction);
}

// A commit that the disk refuses stores nothing and leaves no transaction open, so the next piece of
// work starts afresh instead of joining a half-ended one.
TEST_F(Transactions, ACommitTheDiskRefusesStoresNothingAndEndsTheTransaction) {
    const QString course = makeCourse(QStringLiteral("course.mdb"));
    IoFaultVfs vfs;
    rt::Database db = ws().openDatabase(course);
    EXPECT_EQ(errorOf([&] {
                  rt::inOneTransaction([&] {
                      db.execute(QStringLiteral("DELETE FROM Resources"));
                      // Writes fail from here on, so the DELETE itself has run and it is the
                      // commit made as inOneTransaction ends that the disk refuses.
                      vfs.fail(IoFaultVfs::Fail::Writes);
                  });
              }),
              DiskError);
    vfs.fail(IoFaultVfs::Fail::Nothing);
    // The failed commit must have closed its level already: a rollback now finds no transaction.
    EXPECT_EQ(errorOf([&] { ws().rollback(); }), NoTransaction);
    // All four rows are still there, so nothing of the refused commit was stored.
    EXPECT_EQ(db.openTable(QStringLiteral("Resources")).recordCount(), 4);
    expectTheNextTransactionStored(db, course);
}

// On a full disk SQLite may end the whole transaction itself, every level of it: the disk's error is the
// one told, no level is left open, and the next transaction stores its work.
TEST_F(Transactions, AWriteTheFullDiskRefusesIsToldAndLeavesNoLevelOpen) {
    const QString course = makeCourse(QStringLiteral("course.mdb"));
    IoFaultVfs vfs;
    rt::Database db = ws().openDatabase(course);
    const auto write = [&] {
        vfs.fail(IoFaultVfs::Fail::DiskFull);
        db.execute(QStringLiteral("INSERT INTO Resources VALUES (20, 12, 'Kite', 5, 3, 0)"));
    };
    // Nesting is built outward: for levels 3, work becomes
    // inOneTransaction(inOneTransaction(write)), and the call in the try adds the third level.
    for (const int levels : {1, 2, 3}) {
        std::function<void()> work = write;
        // work is captured by value, so each new lambda wraps the one before it instead of calling
        // itself.
        for (int level = 1; level < levels; ++level) work = [work] { rt::inOneTransaction(work); };
        try {
            rt::inOneTransaction(work);
            ADD_FAILURE() << levels;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number, DiskError) << levels;
            // The description must carry SQLite's own full-disk message, not an error raised later
            // while the levels unwind.
            EXPECT_TRUE(e.description.contains(QStringLiteral("full"))) << e.description.toStdString();
        }
        vfs.fail(IoFaultVfs::Fail::Nothing);
        // Whatever the depth, no level is left open after the error.
        EXPECT_EQ(errorOf([&] { ws().rollback(); }), NoTransaction) << levels;
        EXPECT_EQ(db.openTable(QStringLiteral("Resources")).recordCount(), 4) << levels;
    }
    expectTheNextTransactionStored(db, course);
}

// Once SQLite has ended a transaction by itself (a full disk), every level of it fails until the
// outermost ends it: an outer level that catches the error and goes on writing stores nothing outside a
// transaction, and its commit is refused.
TEST_F(Transactions, AfterSqliteEndsATransactionEveryLevelFailsUntilTheOutermostEnds) {
    const QString course = makeCourse(QStringLiteral("course.mdb"));
    IoFaultVfs vfs;
    rt::Database db = ws().openDatabase(course);
    // The explicit outer level is the outermost one; the inOneTransaction below nests inside it.
    ws().beginTrans();
    EXPECT_EQ(errorOf([&] {
                  rt::inOneTransaction([&] {
                      vfs.fail(IoFaultVfs::Fail::DiskFull);
                      // The full disk makes SQLite end the whole transaction, and the connection
                      // keeps that error in ended_.
                      db.execute(QStringLiteral("INSERT INTO Resources VALUES (20, 12, 'Kite', 5, 3, 0)"));
                  });
              }),
              DiskError);
    vfs.fail(IoFaultVfs::Fail::Nothing);
    // The disk works again, yet this write still fails with the stored DiskError, because the
    // outer level has not ended.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("DELETE FROM Resources WHERE ResourceID = 7")); }),
              DiskError);
    // A new nested level, even one that writes nothing, fails the same way.
    EXPECT_EQ(errorOf([&] { rt::inOneTransaction([] {}); }), DiskError);
    // The commit is refused, and it ends the outermost level, which clears the stored error.
    EXPECT_EQ(errorOf([&] { ws().commitTrans(); }), DiskError);
    EXPECT_EQ(errorOf([&] { ws().rollback(); }), NoTransaction);
    rt::DBEngine::instance().idle();
    // Neither the insert nor the later delete reached the file: a fresh connection still counts
    // the four original rows.
    EXPECT_EQ(ws().openDatabase(course).openTable(QStringLiteral("Resources")).recordCount(), 4);
    expectTheNextTransactionStored(db, course);
}

// A rollback that fails itself still ends its level: nothing of the transaction is kept, and the next
// transaction stands on its own and stores its work.
TEST_F(Transactions, ARollbackThatFailsStillEndsItsLevel) {
    const QString course = makeCourse(QStringLiteral("course.mdb"));
    IoFaultVfs vfs;
    rt::Database db = ws().openDatabase(course);
    ws().beginTrans();
    db.execute(QStringLiteral("DELETE FROM Resources"));
    // The DELETE is already pending, so the rollback itself cannot write what it needs and fails.
    vfs.fail(IoFaultVfs::Fail::Writes);
    EXPECT_EQ(errorOf([&] { ws().rollback(); }), DiskError);
    vfs.fail(IoFaultVfs::Fail::Nothing);
    // Even so its level is closed: there is nothing left to roll back.
    EXPECT_EQ(errorOf([&] { ws().rollback(); }), NoTransaction);
    // The DELETE was not kept: the four rows remain.
    EXPECT_EQ(db.openTable(QStringLiteral("Resources")).recordCount(), 4);
    expectTheNextTransactionStored(db, course);
}

TEST_F(Transactions, WorkspaceCloseEndsEverything) {
    rt::Database a = ws().openDatabase(makeCourse(QStringLiteral("course.mdb")));
    // The second file is held exclusively, so a later open of it would fail if close() left it
    // open.
    rt::Database b = ws().openDatabase(makeClassFile(QStringLiteral("class.lkc")), true);
    ws().beginTrans();
    a.execute(QStringLiteral("DELETE FROM Resources"));
    // Closing the workspace with a transaction open ends that transaction without committing and
    // closes every database opened in it.
    ws().close();
    EXPECT_FALSE(a.isOpen());
    EXPECT_FALSE(b.isOpen());
    rt::DBEngine::instance().idle();
    // 4 rows show that the uncommitted DELETE was discarded and not committed at close.
    EXPECT_EQ(ws().openDatabase(path(QStringLiteral("course.mdb")))
                  .openTable(QStringLiteral("Resources"))
                  .recordCount(),
              4);
}

} // namespace
} // namespace daotest
