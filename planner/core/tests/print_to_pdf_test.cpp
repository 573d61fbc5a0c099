/*
 * Prints the worked class's day, week and month, lesson plans and the course's objectives report
 * through the report engine to fake printers that write each job to a PDF file, then reads the
 * files back as page text, page counts, page sizes and titles. The print options set before each
 * PrintClass call pick the layout and whether each plan of the period follows it.
 * LargeCourseMonths does the same for every month of a large course's school year, on a fresh
 * class file of that course.
 */
#include "printed_month.h"
#include "printing_fixture.h"

#include "bench/large_course.h"
#include "planner/data/course_database.h"

#include "planner/core/printing.h"
#include "runtime/report/own_report_engine.h"
#include "runtime/testing/in_order.h"
#include "runtime/testing/pdf_text.h"

#include <QPdfDocument>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

namespace {

// The real engine prints each job to a PDF file of the fake printers; the files are read back.
class PrintToPdf : public PrintingFixture {
protected:
    // One entry per printed job, in print order, its pages' texts joined.
    QStringList jobTexts() {
        QStringList texts;
        for (const QString& file : printers.printedFiles()) texts << rt::pdfPageTexts(file).join(u'\n');
        return texts;
    }
    // The pages of the engine's last report as its preview window shows them.
    int previewPages() {
        // Gives -1 when the engine has shown no preview.
        QPrintPreviewDialog* window = CrystalReport1.previewWindow();
        if (!window) return -1;
        auto* preview = window->findChild<QPrintPreviewWidget*>();
        // The preview is updated first so the count is of the report now in it.
        preview->updatePreview();
        return preview->pageCount();
    }

    rt::OwnReportEngine CrystalReport1{printers};
};

TEST_F(PrintToPdf, AWeekPrintsTheWeekViewThenEachPlanOfItsSchoolDays) {
    // With the second flag of the triple set, each plan of the week's school days follows the week
    // view: six jobs in all.
    plannerDialogs.printOptions = {1, 1, {0, 1, 0}};
    PrintClass(planner, CrystalReport1);
    ASSERT_TRUE(msg.shown.isEmpty()) << msg.shown.first().text.toStdString();
    const QStringList jobs = jobTexts();
    ASSERT_EQ(jobs.size(), 6);
    EXPECT_IN_ORDER(jobs[0],
                    {"Weekly Lesson Plans", "January 4-10, 2027", "Ms. Alvarez, Science, 3rd period",
                     "Monday, January 4", "1-2-1 Air Takes Up Space", "Tuesday, January 5",
                     "1-2-3 Moving Air Is Wind", "Wednesday, January 6", "Thursday, January 7", "Field Trip",
                     "Friday, January 8", "1-1-1 How Clouds Form", "Saturday/Sunday, January 9-10"});
    // One plan per school day, in print order, the field trip on Thursday.
    const char* titles[] = {"1 Air Takes Up Space", "3 Moving Air Is Wind", "2 Air Has Weight", "Field Trip",
                            "1 How Clouds Form"};
    for (int i = 0; i < 5; ++i) EXPECT_IN_ORDER(jobs[i + 1], {"Lesson Plan", titles[i]});
}

TEST_F(PrintToPdf, AMonthIsOneLandscapePageOfSixWeeksAndThePreviewToo) {
    plannerDialogs.printOptions = {1, 2, {}};
    PrintClass(planner, CrystalReport1);
    ASSERT_EQ(printers.printedFiles().size(), 1);
    const QString pdf = printers.printedFiles().first();
    expectOneMonthPage(pdf, QDate(2027, 1, 1));
    EXPECT_IN_ORDER(rt::pdfPageTexts(pdf).join(u'\n'),
                    {"Monthly Lesson Plans", "January 2027", "Sunday", "Monday", "Tuesday", "Wednesday",
                     "Thursday", "Friday", "Saturday", "1.2.1 Air Takes Up", "Field Trip",
                     "1.1.2 Cloud Types"});
    // The field trip's long text is cut in its cell.
    EXPECT_TRUE(rt::pdfPageTexts(pdf).join(u'\n').contains(u'\u2026'));

    // The same report started again into its preview window, which must also come to one page.
    CrystalReport1.setDestination(rt::report_destination::Window);
    CrystalReport1.start();
    EXPECT_EQ(previewPages(), 1);
}

TEST_F(PrintToPdf, AWeekOfLongTextsIsOnePage) {
    // Sixty sentences, far more than a day's cell holds, for each weekday's title.
    QString text;
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("Measure the wind again and write it down %1. ").arg(i);
    CourseDB.execute("UPDATE LessonPlans SET Title = '" + text +
                     "' WHERE LPDate BETWEEN '2027-01-04' AND '2027-01-08'");
    plannerDialogs.printOptions = {1, 1, {0, 0, 0}};
    PrintClass(planner, CrystalReport1);
    ASSERT_EQ(printers.printedFiles().size(), 1);
    const QStringList pages = rt::pdfPageTexts(printers.printedFiles().first());
    ASSERT_EQ(pages.size(), 1);
    // Each day's text is cut with an ellipsis so the week stays one page.
    EXPECT_IN_ORDER(pages.first(), {"Monday, January 4", "Measure the wind", "\u2026", "Friday, January 8",
                                    "Measure the wind", "\u2026", "Saturday/Sunday, January 9-10"});
}

TEST_F(PrintToPdf, EachJobIsTitledByItsOwnReportAfterAMonth) {
    // From the last day of the month, the month's plans and then the week are printed; each file
    // must carry its own report's title, not the title of the job before.
    setCurrentDate(rt::day(2027, 1, 31));
    plannerDialogs.printOptions = {1, 2, {0, 0, 1}};
    PrintClass(planner, CrystalReport1);
    plannerDialogs.printOptions = {1, 1, {}};
    PrintClass(planner, CrystalReport1);
    QStringList titles;
    for (const QString& file : printers.printedFiles()) {
        QPdfDocument pdf;
        pdf.load(file);
        titles << pdf.metaData(QPdfDocument::MetaDataField::Title).toString();
    }
    ASSERT_EQ(titles.size(), 13); // the month, its eleven plans, the week
    EXPECT_EQ(titles.first(), "Monthly Lesson Plans");
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(titles[i], "Lesson Plan") << i;
    EXPECT_EQ(titles.last(), "Weekly Lesson Plans");
}

TEST_F(PrintToPdf, APlanShowsItsResourcesWithMinutesAndItsObjectivesRunOverPages) {
    plannerDialogs.printOptions = {1, 0, {}};
    // The first job is the day's plan as it stands.
    PrintClass(planner, CrystalReport1);
    QString objective;
    // Three hundred sentences, to run the objective over more than one page, ending in a marker.
    for (int i = 1; i <= 300; ++i)
        objective += QStringLiteral("Weigh balloon %1 and write the weight down. ").arg(i);
    CourseDB.execute("UPDATE LessonPlans SET Objective1 = '" + objective +
                     "The end.' WHERE LessonPlanID = 3");
    setCurrentDate(rt::day(2027, 1, 6));
    PrintClass(planner, CrystalReport1);

    ASSERT_EQ(printers.printedFiles().size(), 2);
    EXPECT_IN_ORDER(jobTexts()[0],
                    {"Lesson Plan", "Ms. Alvarez, Science, 3rd period", "Monday January 4, 2027",
                     "1 Air Takes Up Space", "Teaching Resources", "Minutes", "Cup in a Tub", "15",
                     "Science Goals", "Skills", "Predict, observe and explain.", "Local Objective"});
    const QStringList long_ = rt::pdfPageTexts(printers.printedFiles()[1]);
    ASSERT_GE(long_.size(), 2);
    // The long plan's title opens the first page and its marker ends the last.
    EXPECT_TRUE(long_.first().contains("2 Air Has Weight"));
    EXPECT_TRUE(long_.last().contains("The end."));
}

TEST_F(PrintToPdf, TheObjectivesLayoutPrintsTheCoursesLessonTree) {
    const QString course = CourseDB.name();
    // The first three data files of the report are pointed at the course database, and the
    // objectives report file is set directly.
    for (int i = 0; i < 3; ++i) CrystalReport1.setDataFile(i, course);
    CrystalReport1.setReportFile(LK_PROGRAM_DIR "/TRDWW01.rpt");
    CrystalReport1.setWindowTitle("Local Objectives Report");
    CrystalReport1.start();
    ASSERT_EQ(printers.printedFiles().size(), 1);
    EXPECT_IN_ORDER(jobTexts()[0],
                    {"Local Objectives Report", "Weather Tools", "1 Thermometers", "1 Reading a Thermometer",
                     "1 Air and Sky", "1 Clouds", "1 How Clouds Form", "Science Goals: Explain that clouds",
                     "Local Objective: Cloud walk on Friday.", "2 What Is Air?", "2 Water on the Move",
                     "1 The Water Cycle", "1 Evaporation", "3 Weather Journal Kickoff",
                     "4 Storm Safety Review", "5 Seasons"});
}

// Every month of the large course's school year, with its longest texts: one page each.
class LargeCourseMonths : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        // The data folder is set before the install so the large course is installed under the
        // test's own folder.
        environment.set("XDG_DATA_HOME", path("data").toStdString());
        course.install(settings);
        ClassFilePath = course.freshClassFile();
        // The fresh class file is attached directly, without the open flow.
        ASSERT_TRUE(AttachClassTables(platform, ClassFilePath));
    }
    void TearDown() override {
        // Clears the global lesson state this suite set, so it does not reach the next test.
        ResetLessonState();
        CourseFixture::TearDown();
    }

    LargeCourse course;
    EnvironmentGuard environment;
    ScriptedDialogs plannerDialogs;
    RecordingMainWindow window;
    Planner planner{platform, plannerDialogs, &window, {}};
    rt::OwnReportEngine CrystalReport1{printers};
};

TEST_F(LargeCourseMonths, EachMonthIsOneLandscapePageWithAllItsDays) {
    const QDate first = LargeCourse::schoolDays().first(), last = LargeCourse::schoolDays().last();
    int months = 0;
    // Each month from the first school day's month up to the last school day's; the loop counts
    // them.
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1), ++months) {
        CurrentLesson = {};
        // The fifteenth of the month, so the printed month is this one.
        CurrentLesson.LPDate = rt::daysFromDate(month.addDays(14));
        plannerDialogs.printOptions = {1, 2, {}};
        PrintClass(planner, CrystalReport1);
        ASSERT_TRUE(msg.shown.isEmpty()) << msg.shown.first().text.toStdString();
        ASSERT_EQ(printers.printedFiles().size(), months + 1);
        expectOneMonthPage(printers.printedFiles().last(), month);
    }
    EXPECT_EQ(months, 10);
}

// The course's own lesson-plan report beside the programs: a month prints whole, with each plan of it.
TEST_F(LargeCourseMonths, AMonthPrintsWithEachOfItsLessonPlans) {
    const QDate october(2027, 10, 1);
    CurrentLesson = {};
    CurrentLesson.LPDate = rt::daysFromDate(october);
    // The third flag of the triple adds each plan of the month after the month view: 1 job for the
    // month and 21 for its school days.
    plannerDialogs.printOptions = {1, 2, {0, 0, 1}};
    PrintClass(planner, CrystalReport1);
    ASSERT_TRUE(msg.shown.isEmpty()) << msg.shown.first().text.toStdString();
    const QStringList jobs = printers.printedFiles();
    ASSERT_EQ(jobs.size(), 1 + 21); // the month and its school days' plans
    expectOneMonthPage(jobs.first(), october);
    for (qsizetype i = 1; i < jobs.size(); ++i)
        EXPECT_TRUE(rt::pdfPageTexts(jobs[i]).join(u'\n').contains("Lesson Plan")) << i;
}

} // namespace
