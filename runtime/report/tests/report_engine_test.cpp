/*
 * Tests that report files are read, that jobs are built into the expected documents and calendar
 * sheets, and that OwnReportEngine prints to a fake printer, a PDF file and a preview window.
 * Failures are checked by the engine error number that errorOf returns, and the tests take 0 as
 * success. Reports adds scratch copies of the program's reports database filled with chosen cells.
 * Engine adds an engine over FakePrinters and loads a job into it with set().
 */
#include "report_files_fixture.h"
#include "runtime/dao/engine.h"
#include "runtime/error.h"
#include "runtime/report/own_report_engine.h"
#include "runtime/report/report_document.h"
#include "runtime/report/report_file.h"
#include "runtime/testing/error_of.h"
#include "runtime/testing/fake_printers.h"
#include "runtime/testing/in_order.h"
#include "runtime/testing/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

const QString program = QStringLiteral(LK_PROGRAM_DIR "/");
const QString classFile = QStringLiteral(LK_COURSE_DIR "/fixtures/sample1.lkc");
const QString courseFile = QStringLiteral(LK_COURSE_DIR "/SAMPLE1/SAMPLE1.mdb");

// The WW01 lesson plan layout, with the class file as data files 0 to 2 and the course database as
// 3 and 4. Its title becomes the document's title.
rt::ReportJob lessonPlanJob(const QString& formula, const QString& classPath = classFile) {
    return {program + "WW01.rpt",
            {classPath, classPath, classPath, courseFile, courseFile},
            formula,
            "Lesson Plan"};
}

using rt::errorOf;

class Reports : public ReportFilesFixture {
protected:
    // The scratch database as the fills leave it, with these cells.
    QString scratch(const QStringList& cells, const QString& comments) {
        // Works on the copy that copy() returns. It gets one Class row, whose last value is
        // comments, and one RptData row per cell.
        const QString path = copy(program + "reports.mdb", "reports.mdb");
        QStringList sql{
            QStringLiteral("INSERT INTO Class VALUES ('Ms. Alvarez', 'Science', '3rd period', '%1')")
                .arg(comments)};
        for (const QString& cell : cells)
            sql << QStringLiteral("INSERT INTO RptData (LessonDate, Title) VALUES (%1)").arg(cell);
        run(path, sql);
        return path;
    }
};

TEST_F(Reports, AReportFileIsFoundWithoutCaseAndMustNameALayout) {
    QFile bare(dir.filePath("Bare.rpt"));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    // A heading line with no layout line, which must give 20525.
    bare.write("HEADING|No layout here\r\n");
    bare.close();
    // Both the upper-case and the lower-case names of installed files are found.
    EXPECT_EQ(rt::readReportFile(program + "WEEKVW.RPT").layout, "week");
    EXPECT_EQ(rt::readReportFile(program + "lkmath.rpt").caption("objective1"), "Math Objectives");
    EXPECT_EQ(errorOf([&] { rt::readReportFile(program + "NOSUCH.rpt"); }), 20507);
    // An empty path counts as a missing file, 20507.
    EXPECT_EQ(errorOf([&] { rt::readReportFile({}); }), 20507);
    // Asked for in lower case although it was written as Bare.rpt, so this also checks the
    // case-blind lookup before the missing layout fails.
    EXPECT_EQ(errorOf([&] { rt::readReportFile(dir.filePath("bare.rpt")); }), 20525);

    // Every report file beside the program names its layout.
    const QStringList installed = QDir(program).entryList({"*.rpt"}, QDir::Files);
    // Keeps an empty folder from passing the loop below with nothing checked.
    EXPECT_GE(installed.size(), 10);
    for (const QString& name : installed)
        EXPECT_EQ(errorOf([&] { rt::readReportFile(program + name); }), 0) << name.toStdString();
}

TEST_F(Reports, TheFormulaIsEmptyOrOneFieldOfTheMainTableEqualToAnInteger) {
    // Spaces around the parts, the table name's case and a negative integer are all accepted. Any
    // other operator, an extra clause, a value that is no integer, another table or an unknown
    // field gives 20515.
    const struct {
        const char* formula;
        int error;
    } cases[] = {
        {"", 0},
        {"{LessonPlans.LessonPlanID}=3", 0},
        {" {lessonplans.LessonPlanID} = 3 ", 0},
        {"{LessonPlans.TreeID}=-666", 0},
        {"{LessonPlans.LessonPlanID}=x", 20515},
        {"LessonPlanID=3", 20515},
        {"{LessonPlans.LessonPlanID}>3", 20515},
        {"{LessonPlans.LessonPlanID}=3 OR 1=1", 20515},
        {"{Class.Teacher}=1", 20515},
        {"{LessonPlans.NoSuchField}=1", 20515},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { rt::buildReport(lessonPlanJob(c.formula)); }), c.error) << c.formula;
}

TEST_F(Reports, ALessonPlanShowsClassDateTitleResourcesWithMinutesAndObjectives) {
    // Plan 2 only. Its document's title metadata comes from the job's title.
    const auto doc = rt::buildReport(lessonPlanJob("{LessonPlans.LessonPlanID}=2")).document;
    EXPECT_EQ(doc->metaInformation(QTextDocument::DocumentTitle), "Lesson Plan");
    // These pieces must appear in this order, through each resources row with its minutes.
    EXPECT_IN_ORDER(doc->toPlainText(), {"Lesson Plan",
                                         "Ms. Alvarez, Science, 3rd period",
                                         "Tuesday January 5, 2027",
                                         "3 Moving Air Is Wind",
                                         "Teaching Resources",
                                         "Resource",
                                         "Type",
                                         "Minutes",
                                         "Wind Warm-Up",
                                         "Wind Vane Build",
                                         "Activity Sheet",
                                         "20",
                                         "Wind Quiz",
                                         "Five questions on wind.",
                                         "Assessment",
                                         "10",
                                         "Wind sock video",
                                         "Video",
                                         "5",
                                         "Science Goals",
                                         "Describe wind as moving air."});
    // Plan 2's second objective is empty, so its caption is not printed.
    EXPECT_FALSE(doc->toPlainText().contains("Skills"));
}

// A plan's date line shows its day however the date was stored, with a time of day too (the worked
// class's plan 11 is); text that is no date is printed as it stands.
TEST_F(Reports, APlansDateLineShowsItsDayWithOrWithoutATimeOfDay) {
    // A copy, so the updates below leave the shared class file as it is. The null case comes first
    // and so reads plan 11's date before any update.
    const QString plans = copy(classFile, "dates.lkc");
    const struct {
        const char* stored; // null: as the worked class has it
        const char* printed;
    } cases[] = {
        {nullptr, "Thursday January 14, 2027"},
        {"2027-01-14", "Thursday January 14, 2027"},
        {"2027-01-14T10:30", "Thursday January 14, 2027"},
        {"1/14/2027 10:30:00 AM", "Thursday January 14, 2027"},
        {"2027-01-14 lunch", "2027-01-14 lunch"},
        {"next week", "next week"},
    };
    for (const auto& c : cases) {
        if (c.stored)
            run(plans, {QStringLiteral("UPDATE LessonPlans SET LPDate = '%1' WHERE LessonPlanID = 11")
                            .arg(c.stored)});
        const auto doc = rt::buildReport(lessonPlanJob("{LessonPlans.LessonPlanID}=11", plans)).document;
        // The date line is the text's third line, after the title and the class line. The value is
        // an empty string if the text is shorter.
        EXPECT_EQ(doc->toPlainText().split(u'\n').value(2), QString(c.printed))
            << (c.stored ? c.stored : "as stored");
    }
}

TEST_F(Reports, WithoutAFormulaEveryPlanPrintsOnAPageOfItsOwnInDateOrder) {
    const auto doc = rt::buildReport(lessonPlanJob({})).document;
    int pageBreaks = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        pageBreaks += b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? 1 : 0;
    // The first plan starts the document and needs no break.
    EXPECT_EQ(pageBreaks, 10); // eleven plans
    EXPECT_IN_ORDER(doc->toPlainText(),
                    {"Air Takes Up Space", "Moving Air Is Wind", "Air Has Weight", "Field Trip",
                     "How Clouds Form", "Weekend Weather Watch", "Cloud Types", "Reading a Thermometer"});
}

TEST_F(Reports, MissingOrUnreadableDataFilesAreEngineErrors) {
    QFile text(dir.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    rt::ReportJob noCourse = lessonPlanJob("{LessonPlans.LessonPlanID}=2");
    // Data file 4, the course database, is given as an empty path, which gives 20507 like a
    // missing file.
    noCourse.dataFiles[4].clear();
    rt::ReportJob notADatabase = lessonPlanJob({});
    notADatabase.dataFiles[0] = text.fileName();
    rt::ReportJob missing = lessonPlanJob({});
    missing.dataFiles[0] = dir.filePath("gone.lkc");
    // The week layout with only the course database as data, which cannot give that layout what it
    // reads, so 20532.
    rt::ReportJob noTables{program + "weekvw.rpt", {courseFile}, {}, {}};
    EXPECT_EQ(errorOf([&] { rt::buildReport(noCourse); }), 20507);
    EXPECT_EQ(errorOf([&] { rt::buildReport(missing); }), 20507);
    EXPECT_EQ(errorOf([&] { rt::buildReport(notADatabase); }), 20532);
    EXPECT_EQ(errorOf([&] { rt::buildReport(noTables); }), 20532);
}

TEST_F(Reports, TheWeekShowsItsSixCellsTwoARow) {
    // Six days, two of them without a title, under the span stored as the class comments.
    const QString reports = scratch({"'Monday, January 4', 'Air'", "'Tuesday, January 5', ''",
                                     "'Wednesday, January 6', 'Weight'", "'Thursday, January 7', 'Trip'",
                                     "'Friday, January 8', 'Clouds'", "'Saturday/Sunday, January 9-10', ''"},
                                    "January 4-10, 2027");
    const rt::Report report = rt::buildReport({program + "weekvw.rpt", {reports}, {}, {}});
    EXPECT_EQ(report.orientation, QPageLayout::Portrait);
    EXPECT_EQ(report.title, "Weekly Lesson Plans");
    ASSERT_TRUE(report.sheet);
    const rt::CalendarSheet& sheet = *report.sheet;
    EXPECT_EQ(QStringList({sheet.heading, sheet.span, sheet.classLine}),
              QStringList({"Weekly Lesson Plans", "January 4-10, 2027", "Ms. Alvarez, Science, 3rd period"}));
    // Six cells at two a row make three rows. The week has no column names.
    EXPECT_EQ(sheet.columns, 2);
    EXPECT_EQ(sheet.rows(), 3);
    EXPECT_TRUE(sheet.columnNames.isEmpty());
    QStringList cells;
    for (const auto& cell : sheet.cells) cells << cell.caption + " | " + cell.text;
    EXPECT_EQ(cells, QStringList({"Monday, January 4 | Air", "Tuesday, January 5 | ",
                                  "Wednesday, January 6 | Weight", "Thursday, January 7 | Trip",
                                  "Friday, January 8 | Clouds", "Saturday/Sunday, January 9-10 | "}));
}

TEST_F(Reports, TheMonthIsSixWeeksUnderWeekdayNamesOnALandscapePage) {
    QStringList cells;
    // Forty-two cells make six weeks of seven. The captions run from " 1" to " 31" and start
    // again, each with a leading blank.
    for (int i = 0; i < 42; ++i) cells << QStringLiteral("' %1', 'Cell %2'").arg(i % 31 + 1).arg(i);
    const QString reports = scratch(cells, "January 2027");
    // The month layout takes the scratch database as two data files.
    const rt::Report report = rt::buildReport({program + "monthvw.rpt", {reports, reports}, {}, {}});
    EXPECT_EQ(report.orientation, QPageLayout::Landscape);
    EXPECT_EQ(report.title, "Monthly Lesson Plans");
    ASSERT_TRUE(report.sheet);
    const rt::CalendarSheet& sheet = *report.sheet;
    EXPECT_EQ(sheet.span, "January 2027");
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.rows(), 6);
    EXPECT_EQ(sheet.columnNames,
              QStringList({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}));
    ASSERT_EQ(sheet.cells.size(), 42);
    EXPECT_EQ(sheet.cells[0].caption, "1"); // the leading blank is not printed
    EXPECT_EQ(sheet.cells[41].text, "Cell 41");
}

TEST_F(Reports, TheObjectivesLayoutPrintsTheLessonTreeInOrderOrTheSelectedSubtree) {
    // The objectives layout over the course database alone and without a formula prints the whole
    // lesson tree.
    const rt::ReportJob all{
        program + "TRDWW01.rpt", {courseFile, courseFile, courseFile}, {}, "Local Objectives Report"};
    EXPECT_IN_ORDER(rt::buildReport(all).document->toPlainText(),
                    {"Local Objectives Report", "Weather Tools", "1 Thermometers", "1 Reading a Thermometer",
                     "Science Goals: Read a thermometer to the nearest degree.", "2 Hot and Cold Days",
                     "1 Air and Sky", "Science Goals: Air is all around us.", "1 Clouds", "1 How Clouds Form",
                     "Local Objective: Cloud walk on Friday.", "2 What Is Air?", "1 Air Takes Up Space",
                     "2 Water on the Move", "3 Weather Journal Kickoff", "5 Seasons"});
    rt::ReportJob one = all;
    // Only tree node 11's subtree, so the Clouds branch printed above is left out.
    one.formula = "{LessonTree.TreeID}=11";
    const QString text = rt::buildReport(one).document->toPlainText();
    EXPECT_IN_ORDER(text,
                    {"2 What Is Air?", "1 Air Takes Up Space", "2 Air Has Weight", "3 Moving Air Is Wind"});
    EXPECT_FALSE(text.contains("Clouds"));
}

class Engine : public Reports {
protected:
    // A copy of the class file whose plan 3 has an objective of several pages.
    QString longObjectives() {
        // 400 numbered steps make Objective1 run over several pages, and "The end." marks where it
        // stops.
        const QString path = copy(classFile, "long.lkc");
        QString objective;
        for (int i = 1; i <= 400; ++i)
            objective += QStringLiteral("Step %1: weigh the balloon again and write it down. ").arg(i);
        run(path, {QStringLiteral("UPDATE LessonPlans SET Objective1 = '%1 The end.' WHERE LessonPlanID = 3")
                       .arg(objective)});
        return path;
    }
    // Loads every part of a job except the destination, which each test sets itself.
    void set(rt::ReportEngine& engine, const rt::ReportJob& job) {
        engine.setReportFile(job.reportFile);
        for (int i = 0; i < 5; ++i) engine.setDataFile(i, job.dataFiles[size_t(i)]);
        engine.setSelectionFormula(job.formula);
        engine.setWindowTitle(job.title);
    }

    // Declared before engine, which is built over it, so it is constructed first and destroyed
    // last.
    rt::FakePrinters printers;
    rt::OwnReportEngine engine{printers};
};

TEST_F(Engine, StartPrintsBeforeItReturnsAndTheTitleNamesTheJob) {
    EXPECT_EQ(engine.status(), 0);
    set(engine, lessonPlanJob("{LessonPlans.LessonPlanID}=1"));
    engine.setDestination(rt::report_destination::Printer);
    engine.start();
    // start has finished printing by the time it returns, so the status is set and the printed
    // file is already there.
    EXPECT_NE(engine.status(), 0);
    ASSERT_EQ(printers.printedFiles().size(), 1);
    QPdfDocument pdf;
    pdf.load(printers.printedFiles().first());
    // The PDF's title metadata carries the window title.
    EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), "Lesson Plan");
    EXPECT_IN_ORDER(rt::pdfPageTexts(printers.printedFiles().first()).join(u'\n'),
                    {"Lesson Plan", "Monday January 4, 2027", "1 Air Takes Up Space",
                     "Air Takes Up Space: Teacher Notes", "Teacher Guide", "10", "Cup in a Tub", "15",
                     "My balloon worksheet", "Science Goals", "Show that air takes up space",
                     "Local Objective", "Use the rain barrel"});

    // A failing start leaves the status at 0 and prints nothing.
    engine.setSelectionFormula("LessonPlanID=1");
    // A formula without braces is rejected with 20515 before anything prints.
    EXPECT_EQ(errorOf([&] { engine.start(); }), 20515);
    EXPECT_EQ(engine.status(), 0);
    EXPECT_EQ(printers.printedFiles().size(), 1);
}

TEST_F(Engine, OnlyFiveDataFilesAndThreeDestinationsExist) {
    // Data file indexes run from 0 to 4 and destinations from 0 to 2. Anything else is rejected
    // with the numbers below.
    EXPECT_EQ(errorOf([&] { engine.setDataFile(5, classFile); }), 9);
    EXPECT_EQ(errorOf([&] { engine.setDataFile(-1, classFile); }), 9);
    EXPECT_EQ(errorOf([&] { engine.setDestination(3); }), 380);
}

TEST_F(Engine, ObjectivesRunOverPagesAlikeInThePdfFileAndThePreview) {
    set(engine, lessonPlanJob("{LessonPlans.LessonPlanID}=3", longObjectives()));
    engine.setDestination(rt::report_destination::File);
    const QString file = dir.filePath("plan.pdf");
    // A file destination writes to the path set here.
    engine.setPrintFileName(file);
    engine.start();
    const QStringList pages = rt::pdfPageTexts(file);
    // At least three pages, so the first-page and last-page checks cover a run over pages.
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages.first().contains("Air Has Weight"));
    EXPECT_TRUE(pages.last().contains("The end."));

    engine.setDestination(rt::report_destination::Window);
    engine.start();
    ASSERT_NE(engine.previewWindow(), nullptr);
    EXPECT_EQ(engine.previewWindow()->windowTitle(), "Lesson Plan");
    auto* preview = engine.previewWindow()->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // Lays the preview out before its pages are counted. The count must equal the PDF file's.
    preview->updatePreview();
    EXPECT_EQ(preview->pageCount(), pages.size());
}

TEST_F(Engine, APdfFileThatCannotBeWrittenIsAnEngineError) {
    set(engine, lessonPlanJob("{LessonPlans.LessonPlanID}=1"));
    engine.setDestination(rt::report_destination::File);
    // A folder that does not exist leaves the file unwritable, which is reported as 20541.
    engine.setPrintFileName(dir.filePath("no/such/folder/plan.pdf"));
    EXPECT_EQ(errorOf([&] { engine.start(); }), 20541);
}

} // namespace
