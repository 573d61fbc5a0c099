/*
 * Tests the lesson-resource calls on sample1.lkc. They copy a course lesson's core resources or a
 * single course resource into a plan, and add the teacher's own resources with ids counting down
 * from zero. They also sum a plan's minutes, swap and extend sort order, and read a plan's
 * resources into a list and write a list back. Rows are checked with QueryRows, and resourcesOf
 * lists them in the order a plan shows them. edge.lkc supplies the Null and out-of-range values.
 * The copy-and-paste suite loads one plan, adds a copy and saves the list under the copy's new id.
 */
#include "planner/data/course_database.h"
#include "planner/data/lesson_plans.h"
#include "planner/data/lesson_resources.h"
#include "planner/data/testing/course_fixture.h"
#include "planner/data/testing/query_rows.h"
#include "runtime/testing/error_of.h"
#include "runtime/value/date.h"
#include "tests/support/case_names.h"

namespace {

// Day count of a January 2027 date, in the form that the plan calls take.
qint32 jan(int day) {
    return rt::daysFromDate(QDate(2027, 1, day));
}

// A plan's rows as "ResourceID|SortOrder|Title", in plan order.
QStringList resourcesOf(qint32 lessonPlanID) {
    // LessonItemID breaks ties, so rows that share a SortOrder still list in a fixed order.
    return QueryRows(
        QStringLiteral("SELECT ResourceID, SortOrder, Title FROM LessonResources WHERE LessonPlanID = "
                       "%1 ORDER BY SortOrder, LessonItemID")
            .arg(lessonPlanID));
}

class LessonResources : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        attach("sample1.lkc");
    }
};

TEST_F(LessonResources, CoreResourcesKeepTheCourseOrder) {
    LessonPlanRecord rec;
    rec.LessonPlanID = 3; // a plan without resources
    rec.TreeID = 14;
    // Lesson 14's core resources are appended in course order with SortOrder 1 upward, and titles
    // keep their spaces. Resource 8 is a heading, so it is stored with Duration -1, Header True
    // and a Null description.
    AddCoreResources(rec);
    EXPECT_EQ(resourcesOf(3), (QStringList{"8|1|Wind Warm-Up", "6|2|  Wind Vane Build  ", "5|3|Pinwheel Test",
                                           "7|4|Wind Quiz"}));
    EXPECT_EQ(
        QueryRows("SELECT Duration, Header, Descript, TypeID FROM LessonResources WHERE LessonPlanID = 3 "
                  "AND ResourceID = 8"),
        QStringList{"-1|True|Null|1"});

    rec.TreeID = 16; // only resources that are not core
    AddCoreResources(rec);
    rec.TreeID = 13; // no resources at all
    AddCoreResources(rec);
    // Neither lesson 16, whose resources are not core, nor lesson 13, which has none, adds a row,
    // so plan 3 still has four.
    EXPECT_EQ(resourcesOf(3).size(), 4);
}

TEST_F(LessonResources, OneCourseResourceGoesToTheEnd) {
    // Course resource 9 goes after plan 2's five rows with SortOrder 6, and it becomes SortOrder 1
    // on the empty plan 3.
    AddResourceToLesson(2, 9);
    EXPECT_EQ(resourcesOf(2).last(), "9|6|Extra: Air Cannon");
    AddResourceToLesson(3, 9);
    EXPECT_EQ(resourcesOf(3), QStringList{"9|1|Extra: Air Cannon"});
    // Ids 999 and 0 name no course resource, so nothing is added.
    AddResourceToLesson(3, 999);
    AddResourceToLesson(3, 0);
    EXPECT_EQ(resourcesOf(3).size(), 1);
}

// One NextResourceID case: the only ResourceID left in the table and the id expected next.
struct NextIdCase {
    const char* smallest; // the one ResourceID left in the table; "" for an empty table
    qint32 next;
};

void PrintTo(const NextIdCase& c, std::ostream* os) {
    *os << '"' << c.smallest << '"';
}

class NextOwnId : public LessonResources, public ::testing::WithParamInterface<NextIdCase> {};

TEST_P(NextOwnId, IsOneBelowTheSmallestAndNeverPositive) {
    CourseDB.execute("DELETE FROM LessonResources");
    if (*GetParam().smallest)
        CourseDB.execute(QStringLiteral("INSERT INTO LessonResources (LessonPlanID, ResourceID, Title) "
                                        "VALUES (1, %1, 'x')")
                             .arg(GetParam().smallest));
    // The next own id is one below the smallest id, but -1 when that would be positive. So 5 and 2
    // give -1, 1 gives 0, 0 gives -1, -7 gives -8, and an empty table gives 0.
    EXPECT_EQ(NextResourceID(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Table, NextOwnId,
                         ::testing::Values(NextIdCase{"5", -1}, NextIdCase{"2", -1}, NextIdCase{"1", 0},
                                           NextIdCase{"0", -1}, NextIdCase{"-7", -8}, NextIdCase{"", 0}),
                         [](const auto& info) {
                             const std::string smallest = info.param.smallest;
                             if (smallest.empty()) return std::string("empty_table");
                             // A leading minus is spelled minus_, since gtest case names allow
                             // only letters, digits and underscores.
                             return "smallest_" +
                                    (smallest[0] == '-' ? "minus_" + smallest.substr(1) : smallest);
                         });

TEST_F(LessonResources, OwnResourcesOfAnEmptyClassFileStartAtZero) {
    CourseDB.execute("DELETE FROM LessonResources");
    // With no rows at all, the first own resource gets id 0 and the next gets -1. SortOrder counts
    // 1 and 2 within plan 3, Header is stored False, and an empty description is stored as empty
    // text rather than Null.
    AddNewResource(3, "My notes", 0, 12, "Read aloud.");
    AddNewResource(3, "My quiz", 4, 8, "");
    EXPECT_EQ(QueryRows("SELECT ResourceID, TypeID, Title, Duration, SortOrder, Descript, Header FROM "
                        "LessonResources ORDER BY LessonItemID"),
              (QStringList{"0|0|My notes|12|1|Read aloud.|False", "-1|4|My quiz|8|2||False"}));
}

TEST_F(LessonResources, LessonTime) {
    // The plan's minutes come back as text.
    EXPECT_EQ(GetLessonTime(1), "35");
    EXPECT_EQ(GetLessonTime(2), "35"); // the heading's -1 does not count
    // A plan without resources gives "0", not empty text.
    EXPECT_EQ(GetLessonTime(3), "0");
}

TEST_F(LessonResources, LessonTimeBeyond16BitsIsShown) {
    DetachClassTables();
    attach("edge.lkc");
    // Plan 4 of edge.lkc totals 40000 minutes, more than a signed 16-bit value holds, and the full
    // sum comes back.
    EXPECT_EQ(GetLessonTime(4), "40000");
}

// One SwapResourceSort case: the plan, two LessonItemIDs, optional setup SQL, the plan's expected
// rows afterwards, and the error number expected from the call, 0 for none.
struct SwapCase {
    const char* name;
    qint32 plan, itemA, itemB;
    const char* before; // SQL run first, or ""
    const char* after;  // "LessonItemID:SortOrder" of the plan's rows, by LessonItemID
    int error;
};

void PrintTo(const SwapCase& c, std::ostream* os) {
    *os << c.name;
}

class SwapSort : public LessonResources, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapSort, ExchangesTheTwoSortOrders) {
    const SwapCase& c = GetParam();
    if (*c.before) CourseDB.execute(c.before);
    // errorOf gives 0 when the call completes.
    EXPECT_EQ(rt::errorOf([&] { SwapResourceSort(c.itemA, c.itemB, c.plan); }), c.error);
    EXPECT_EQ(QueryRows(QStringLiteral("SELECT LessonItemID || ':' || SortOrder FROM LessonResources WHERE "
                                       "LessonPlanID = %1 ORDER BY LessonItemID")
                            .arg(c.plan))
                  .join(' '),
              c.after);
}

// In three_and_seven, item 1 is set to 7 and swapped with item 3's 3. In four_and_four, items 5
// and 6 start tied at 4 and end at 4 and 3. Item 6 belongs to plan 2, so pairing it with plan 1's
// item 1 raises 3021 and changes nothing. Ids with no rows change nothing and raise no error.
INSTANTIATE_TEST_SUITE_P(
    Table, SwapSort,
    ::testing::Values(SwapCase{"three_and_seven", 1, 1, 3,
                               "UPDATE LessonResources SET SortOrder = 7 WHERE LessonItemID = 1",
                               "1:3 2:2 3:7", 0},
                      SwapCase{"four_and_four", 2, 6, 5, "", "4:1 5:4 6:3 7:5", 0},
                      SwapCase{"row_of_another_plan", 1, 1, 6, "", "1:1 2:2 3:3", 3021},
                      SwapCase{"no_rows", 1, 100, 101, "", "1:1 2:2 3:3", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LessonResources, NextSortOrder) {
    // The result is one past the plan's highest SortOrder, which is 5 for plan 2, and 1 for a plan
    // with none.
    EXPECT_EQ(NextSortOrder(3), 1);
    EXPECT_EQ(NextSortOrder(2), 6);
    DetachClassTables();
    attach("edge.lkc");
    EXPECT_EQ(rt::errorOf([] { NextSortOrder(3); }), 6); // after 32767
}

TEST_F(LessonResources, ListOfAPlanInPlanOrder) {
    QList<ResourceRecord> list(3);
    // The list is replaced, not appended to: it starts with three entries and ends holding exactly
    // plan 2's four, in SortOrder, with blank titles and descriptions kept as they are.
    ResourcesToArray(2, list);
    ResourceRecord heading{8, 0, "Wind Warm-Up", -1, false, 1, 1, "", true, "", "", 0, 0};
    ResourceRecord vane{6, 0, "  Wind Vane Build  ", 20, false, 2, 4, "   ", false, "", "", 0, 0};
    ResourceRecord quiz{7, 0, "Wind Quiz", 10, false, 4, 4, "Five questions on wind.", false, "", "", 0, 0};
    ResourceRecord own{-1, 0, "Wind sock video", 5, false, 3, 5, "", false, "", "", 0, 0};
    EXPECT_EQ(list, (QList<ResourceRecord>{heading, vane, quiz, own}));

    // A plan without resources leaves the list empty.
    ResourcesToArray(3, list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(LessonResources, NullTitleAndHeaderReadAsEmptyAndNoHeadingButNullMinutesEndTheList) {
    DetachClassTables();
    attach("edge.lkc");
    QList<ResourceRecord> list(1);
    // Reading stops with error 94 at the quiz row's Null Duration.
    EXPECT_EQ(rt::errorOf([&] { ResourcesToArray(2, list); }), 94); // the quiz's Null Duration

    CourseDB.execute("DELETE FROM LessonResources WHERE LessonPlanID = 2 AND SortOrder > 1");
    CourseDB.execute("UPDATE LessonResources SET Title = NULL WHERE LessonPlanID = 2");
    // Once only the first row remains, its Null Title reads as empty text.
    ResourcesToArray(2, list);
    EXPECT_EQ(list, (QList<ResourceRecord>{{6, 0, "", 20, false, 2, 1, "", false, "", "", 0, 0}}));
}

// Copy Lesson Plan then Paste Lesson Plan onto a free day, as the edit menu pairs them.
class CopyAndPaste : public LessonResources, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CopyAndPaste, GivesThePastedPlanEveryResource) {
    const auto [sourceDay, count] = GetParam();
    LessonPlanRecord copied;
    ASSERT_TRUE(GetLessonPlanForDate(jan(sourceDay), copied));
    QList<ResourceRecord> clipboard;
    // The copy's resources are taken first; the paste adds the plan, reloads it from January 20 to
    // learn its new id, and only then saves the list under that id.
    ResourcesToArray(copied.LessonPlanID, clipboard);
    ASSERT_EQ(clipboard.size(), count);

    LessonPlanRecord pasted = copied;
    pasted.LPDate = jan(20);
    AddLessonPlan(pasted);
    LessonPlanRecord work;
    ASSERT_TRUE(GetLessonPlanForDate(jan(20), work));
    SaveResourceArray(work.LessonPlanID, clipboard);

    EXPECT_NE(work.LessonPlanID, copied.LessonPlanID);
    // The pasted plan gets the same ResourceIDs, sort orders and titles, and reading it back gives
    // the clipboard list field for field.
    EXPECT_EQ(resourcesOf(work.LessonPlanID), resourcesOf(copied.LessonPlanID));
    QList<ResourceRecord> again;
    ResourcesToArray(work.LessonPlanID, again);
    EXPECT_EQ(again, clipboard);
}

// Day 8 has one resource and day 6 none, so saving an empty list is covered too.
INSTANTIATE_TEST_SUITE_P(OneAndNone, CopyAndPaste, ::testing::Values(std::pair{8, 1}, std::pair{6, 0}),
                         [](const auto& info) {
                             return "day_" + std::to_string(info.param.first) + "_with_" +
                                    std::to_string(info.param.second) + "_resources";
                         });

} // namespace
