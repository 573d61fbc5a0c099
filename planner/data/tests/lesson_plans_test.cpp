/*
 * Tests the lesson-plan data calls against a class file that is attached before each test. The
 * calls add, load, move and delete plans, write special days and copy course lessons into plans.
 * Results are read through the calls themselves or straight from the LessonPlans table with
 * QueryRows. Its rows join fields with '|' and show SQL Null as "Null" and booleans as True or
 * False. The parameterized suite runs each check on a course with item numbers (DBVersion 0101)
 * and on one without (0100). Plan calls take dates as day counts built by jan, while SQL filters
 * use ISO text.
 */
#include "planner/data/course_database.h"
#include "planner/data/lesson_plans.h"
#include "planner/data/testing/course_fixture.h"
#include "planner/data/testing/query_rows.h"
#include "runtime/testing/error_of.h"
#include "runtime/value/date.h"
#include "shared/course_settings.h"
#include "tests/support/case_names.h"

namespace {

// Turns a day of January 2027 into the day count that the plan calls store in LPDate; jan(25) is
// the date that the SQL in these tests writes as '2027-01-25'.
qint32 jan(int day) {
    return rt::daysFromDate(QDate(2027, 1, day));
}

// The date is spliced into the SQL text, so it must be in the ISO form that LPDate compares
// against; ordering by LessonPlanID keeps the result fixed when a day holds two plans.
QStringList plansOn(const QString& isoDate) {
    return QueryRows(
        "SELECT LessonPlanID, TreeID, Title, ItemNumber, blocked FROM LessonPlans WHERE LPDate = '" +
        isoDate + "' ORDER BY LessonPlanID");
}

// A record whose every field differs from what a load would give.
LessonPlanRecord marked() {
    LessonPlanRecord r;
    r.LessonPlanID = 4242;
    r.TreeID = 77;
    r.LPDate = jan(31);
    // The Null Title and Objective2 let a test tell whether a call rewrote them, because a load
    // gives empty text in place of Null.
    r.Title = rt::Value::null();
    r.ItemNumber = "9z";
    r.blocked = true;
    r.Objective1 = "one";
    r.Objective2 = rt::Value::null();
    r.Objective3 = "three";
    r.Objective4 = "four";
    r.Objective5 = "five";
    return r;
}

// Each test starts with sample1.lkc attached, the course with item numbers; a test that needs
// another file detaches the class tables and attaches that file itself.
class LessonPlans : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        attach("sample1.lkc");
    }
};

// Each course: its class fixture, and whether its plans carry item numbers.
struct CourseCase {
    const char* classFile;
    bool itemNumbers;
};

void PrintTo(const CourseCase& c, std::ostream* os) {
    *os << c.classFile;
}

// Attaches the case's class file before each test, so every TEST_P runs once per CourseCase.
class PlansOfEitherCourse : public CourseFixture, public ::testing::WithParamInterface<CourseCase> {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        attach(GetParam().classFile);
    }
};

// The case name comes from the class file name, so a failure reports which course it ran against.
INSTANTIATE_TEST_SUITE_P(Courses, PlansOfEitherCourse,
                         ::testing::Values(CourseCase{"sample1.lkc", true}, CourseCase{"sample0.lkc", false}),
                         [](const auto& info) { return caseName(info.param.classFile); });

TEST_P(PlansOfEitherCourse, AddedPlanLoadsBackWithItemNumberOnlyIn0101) {
    // Checks the case table first: if itemNumbers did not match the attached file's DBVersion,
    // every expectation below would be judged against the wrong course.
    ASSERT_EQ(CourseSettings.DBVersion, GetParam().itemNumbers ? "0101" : "0100");
    LessonPlanRecord rec = marked();
    rec.LPDate = jan(25);
    rec.Title = "Pasted plan";
    AddLessonPlan(rec);

    // In a 0100 course the added row's ItemNumber stays Null, even though the record carried "9z".
    const QString item = GetParam().itemNumbers ? "9z" : "Null";
    EXPECT_EQ(plansOn("2027-01-25").size(), 1);
    EXPECT_EQ(QueryRows("SELECT TreeID, Title, ItemNumber, blocked, Objective1, Objective2, Objective5 "
                        "FROM LessonPlans WHERE LPDate = '2027-01-25'"),
              QStringList{"77|Pasted plan|" + item + "|True|one|Null|five"});

    LessonPlanRecord loaded;
    ASSERT_TRUE(GetLessonPlanForDate(jan(25), loaded));
    LessonPlanRecord expected = rec;
    // The add assigns its own id, so the expected record takes the loaded one; the check at the
    // end shows that the marked 4242 was not kept.
    expected.LessonPlanID = loaded.LessonPlanID;
    expected.Objective2 = QString(); // a stored Null loads as the empty text
    // A 0100 plan loads its Null item number as empty text.
    expected.ItemNumber = GetParam().itemNumbers ? "9z" : "";
    EXPECT_EQ(loaded, expected);
    EXPECT_NE(loaded.LessonPlanID, rec.LessonPlanID);
}

TEST_P(PlansOfEitherCourse, StoredItemNumberIsReadOnlyIn0101) {
    // Both fixtures hold item number "1" on their January 4 plan.
    LessonPlanRecord rec;
    ASSERT_TRUE(GetLessonPlanForDate(jan(4), rec));
    EXPECT_EQ(rec.ItemNumber, GetParam().itemNumbers ? "1" : "");
}

TEST_P(PlansOfEitherCourse, CourseLessonBecomesAPlan) {
    const bool item = GetParam().itemNumbers;
    // SAMPLE1's lesson 13 and SAMPLE0's lesson 4 each have Null objectives beside texts.
    const qint32 lesson = item ? 13 : 4;
    // AddCourseLesson returns the date it was given. The new row takes TreeID from the lesson
    // number and blocked as False, and keeps Null objectives Null while copying texts, including
    // SAMPLE0's empty Objective3.
    EXPECT_EQ(AddCourseLesson(lesson, jan(26)), jan(26));
    EXPECT_EQ(QueryRows("SELECT TreeID, Title, ItemNumber, blocked, Objective2, Objective3 FROM LessonPlans "
                        "WHERE LPDate = '2027-01-26'"),
              QStringList{item ? "13|Air Has Weight|2|False|Null|Draw and label a balance."
                               : "4|Reading Two-Digit Numbers|Null|False|Null|"});

    // A lesson number that is not in the course still returns the date but writes no plan.
    EXPECT_EQ(AddCourseLesson(9999, jan(27)), jan(27));
    EXPECT_TRUE(plansOn("2027-01-27").isEmpty());
}

TEST_F(LessonPlans, DateWithoutPlanLeavesTheRecordExactlyAsItWas) {
    LessonPlanRecord rec = marked();
    // With no plan on January 10 the load returns false and must leave every field of the record
    // it was given untouched.
    EXPECT_FALSE(GetLessonPlanForDate(jan(10), rec));
    EXPECT_EQ(rec, marked());
}

TEST_F(LessonPlans, LoadTurnsNullTextsIntoEmptyOnes) {
    LessonPlanRecord rec;
    // January 7 holds plan 4, a blocked day with TreeID -666; its item number and Objective1 come
    // back as empty text.
    ASSERT_TRUE(GetLessonPlanForDate(jan(7), rec));
    EXPECT_EQ(rec.LessonPlanID, 4);
    EXPECT_EQ(rec.TreeID, -666);
    EXPECT_TRUE(rec.blocked);
    EXPECT_EQ(rec.ItemNumber, "");
    EXPECT_EQ(rec.Objective1, rt::Value(QString()));
    EXPECT_EQ(rec.LPDate, jan(7));
}

TEST_F(LessonPlans, ScheduledAndBlockedOfEachKindOfDay) {
    // January 4 is an ordinary plan, January 7 a blocked one, and January 10 has none.
    struct {
        qint32 date;
        bool scheduled, blocked;
    } cases[] = {{jan(4), true, false}, {jan(7), true, true}, {jan(10), false, false}};
    for (const auto& c : cases) {
        // Each output starts as the opposite of its expected value, so a call that never set a
        // flag fails instead of passing by chance.
        bool scheduled = !c.scheduled, blocked = !c.blocked;
        IsLessonScheduled(c.date, scheduled, blocked);
        EXPECT_EQ(scheduled, c.scheduled) << c.date;
        EXPECT_EQ(blocked, c.blocked) << c.date;
    }
}

TEST_F(LessonPlans, SpecialDayTitleIsCutAt150Characters) {
    // The stored title is the kind, a dash and the text, cut to 150 characters: "Holiday-" takes
    // 8, which leaves 142 of the 200 x's.
    AddSpecialDay(jan(18), "Holiday", QString(200, u'x'));
    // An empty text still gets the dash.
    AddSpecialDay(jan(19), "Snow Day", "");
    const QStringList rows =
        QueryRows("SELECT TreeID, blocked, Title, ItemNumber, Objective1 FROM LessonPlans "
                  "WHERE LPDate IN ('2027-01-18', '2027-01-19') ORDER BY LPDate");
    ASSERT_EQ(rows.size(), 2);
    // A special day is stored with TreeID -666, blocked True, and a Null item number and
    // Objective1.
    EXPECT_EQ(rows[0], "-666|True|Holiday-" + QString(142, u'x') + "|Null|Null");
    EXPECT_EQ(rows[1], "-666|True|Snow Day-|Null|Null");

    bool scheduled = false, blocked = false;
    IsLessonScheduled(jan(18), scheduled, blocked);
    EXPECT_TRUE(scheduled && blocked);
}

TEST_F(LessonPlans, ObjectivesAreSavedToTheirPlanOnly) {
    LessonPlanRecord rec;
    ASSERT_TRUE(GetLessonPlanForDate(jan(5), rec));
    rec.Objective1 = "Wind moves things.";
    rec.Objective3 = rt::Value::null();
    rec.Objective5 = "Kite day";
    // All five objectives are written by LessonPlanID. Plan 2's Objective2 and Objective4 were
    // loaded as empty text and go back as empty text, so a load followed by a save turns Null into
    // empty. The Null Objective3 stays Null, and plan 3's row is left all Null.
    UpdateLessonObjectives(rec);
    EXPECT_EQ(QueryRows("SELECT Objective1, Objective2, Objective3, Objective4, Objective5 FROM LessonPlans "
                        "WHERE LessonPlanID IN (2, 3) ORDER BY LessonPlanID"),
              (QStringList{"Wind moves things.||Null||Kite day", "Null|Null|Null|Null|Null"}));

    rec.LessonPlanID = 999; // no such plan: nothing is written, and no error
    EXPECT_EQ(rt::errorOf([&] { UpdateLessonObjectives(rec); }), 0);
}

TEST_F(LessonPlans, DeleteTakesTheResourcesFirst) {
    const auto counts = [] {
        return QueryRows("SELECT (SELECT COUNT(*) FROM LessonPlans), (SELECT COUNT(*) FROM LessonResources)");
    };
    DeleteLessonPlan(3); // a plan without resources
    EXPECT_EQ(counts(), QStringList{"10|10"});
    // Plan 1 carries three resources, so both counts drop: 10|10 becomes 9|7.
    DeleteLessonPlan(1);
    EXPECT_EQ(counts(), QStringList{"9|7"});
    // An id with no plan changes nothing and does not stop the test.
    DeleteLessonPlan(999);
    EXPECT_EQ(counts(), QStringList{"9|7"});

    // When the plan's own delete fails, its resources are already gone and the error reaches the caller.
    CourseDB.execute("UPDATE _queries SET sql = 'DELETE FROM LessonPlans WHERE NoSuchField = ?1' "
                     "WHERE name = 'qDeleteLessonPlan'");
    // The call reads the rewritten qDeleteLessonPlan SQL from _queries. Plan 2's four resources
    // are still deleted, 7 to 3, while the plan count stays at 9.
    EXPECT_NE(rt::errorOf([] { DeleteLessonPlan(2); }), 0);
    EXPECT_EQ(counts(), QStringList{"9|3"});
}

TEST_F(LessonPlans, CourseLessonInfo) {
    LessonPlanRecord rec = marked();
    rec.TreeID = 12;
    // Fills the title, item number and objectives from course lesson 12 and keeps TreeID; a Null
    // objective stays Null and an empty one is empty text, unlike a plan load.
    GetCourseLessonInfo(rec);
    EXPECT_EQ(rec.Title, rt::Value("Air Takes Up Space"));
    EXPECT_EQ(rec.ItemNumber, "1");
    EXPECT_TRUE(rec.Objective3.isNull());
    EXPECT_EQ(rec.Objective4, rt::Value(QString()));
    EXPECT_EQ(rec.Objective5, rt::Value("Use the rain barrel by the school garden."));
    EXPECT_EQ(rec.TreeID, 12);

    LessonPlanRecord unknown = marked();
    unknown.TreeID = 9999;
    // An unknown lesson changes only TreeID, to -999, and leaves every other field as marked.
    GetCourseLessonInfo(unknown);
    LessonPlanRecord expected = marked();
    expected.TreeID = -999;
    EXPECT_EQ(unknown, expected);

    LessonPlanRecord unit = marked();
    unit.TreeID = 50; // a unit without an item number
    // A unit with no item number raises error 94 instead of returning.
    EXPECT_EQ(rt::errorOf([&] { GetCourseLessonInfo(unit); }), 94);
}

TEST_F(LessonPlans, TwoPlansOnOneDateMoveAndLoadLowestIdFirst) {
    LessonPlanRecord rec;
    ASSERT_TRUE(GetLessonPlanForDate(jan(13), rec));
    EXPECT_EQ(rec.LessonPlanID, 9);
    // January 13 holds plans 9 and 10, and the load picks 9; only plan 9 moves, and plan 10 stays
    // on January 13.
    MoveLessonPlan(rec, jan(15));
    EXPECT_EQ(plansOn("2027-01-13"), QStringList{"10|34|Precipitation|3|False"});
    EXPECT_EQ(plansOn("2027-01-15"), QStringList{"9|33|Condensation|2|False"});

    // Moving onto a day with a plan leaves both there; the lower id is the one loaded.
    ASSERT_TRUE(GetLessonPlanForDate(jan(4), rec));
    MoveLessonPlan(rec, jan(5));
    EXPECT_EQ(plansOn("2027-01-05").size(), 2);
    ASSERT_TRUE(GetLessonPlanForDate(jan(5), rec));
    EXPECT_EQ(rec.LessonPlanID, 1);
    // The moved plan keeps its three resources, which follow its id rather than its date.
    EXPECT_EQ(QueryRows("SELECT COUNT(*) FROM LessonResources WHERE LessonPlanID = 1"), QStringList{"3"});

    rec.LPDate = jan(10); // no plan there: nothing moves
    // The record still names plan 1, yet nothing moves, because no plan sits on the record's date.
    MoveLessonPlan(rec, jan(20));
    EXPECT_TRUE(plansOn("2027-01-20").isEmpty());
}

TEST_F(LessonPlans, NullBlockedIsScheduledButNoPlan) {
    // edge.lkc holds a January 4 plan whose blocked field is Null.
    DetachClassTables();
    attach("edge.lkc");
    // blocked starts true so that the check shows the call clearing it.
    bool scheduled = false, blocked = true;
    IsLessonScheduled(jan(4), scheduled, blocked);
    EXPECT_TRUE(scheduled);
    EXPECT_FALSE(blocked);
    LessonPlanRecord rec = marked();
    EXPECT_FALSE(GetLessonPlanForDate(jan(4), rec));
    EXPECT_EQ(rec, marked()); // blocked is read first
}

} // namespace
