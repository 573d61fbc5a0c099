#include "bench/large_course.h"
#include "report_files_fixture.h"
#include "runtime/dao/engine.h"
#include "runtime/gui/fitted_lines.h"
#include "runtime/report/own_report_engine.h"
#include "runtime/report/report_writer.h"
#include "runtime/testing/fake_printers.h"
#include "runtime/testing/pdf_text.h"
#include "tests/support/case_names.h"

#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPdfDocument>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

const QString program = QStringLiteral(LK_PROGRAM_DIR "/");
const QString classFile = QStringLiteral(LK_COURSE_DIR "/fixtures/sample1.lkc");
const QString courseFile = QStringLiteral(LK_COURSE_DIR "/SAMPLE1/SAMPLE1.mdb");
const QString ellipsis = QStringLiteral("\u2026");

TEST(PrintedLines, KeepWhatFitsAndEndWhatIsCutInAnEllipsis) {
    const QImage device(10, 10, QImage::Format_RGB32); // 96 dots an inch, like a screen
    QFont font;
    font.setPixelSize(10);
    const qreal width = QFontMetricsF(font, &device).horizontalAdvance(QStringLiteral("Measure the wind"));
    // As the printed sheets lay a cell's text.
    const auto printed = [&](const QString& text, int maxLines) {
        return rt::fitLines(text, font, &device, width, maxLines, rt::WideWord::Broken).lines;
    };
    const struct {
        const char* text;
        int maxLines;
        QStringList lines;
    } cases[] = {
        {"Air", 3, {"Air"}},
        {"", 2, {""}},
        {"Air\r\nWind", 3, {"Air", "Wind"}},
        {"Air\nWind\rRain", 2, {"Air", "Wind Rain"}},
        {"Measure the wind Measure the wind", 5, {"Measure the wind", "Measure the wind"}},
        // The filler of an empty month day: blank lines cut away lose nothing, so no ellipsis.
        {"\r\n\r\n\r\n\r\n\r\n.", 3, {"", "", "."}},
        {"\r\n\r\n\r\n\r\n\r\n.", 6, {"", "", "", "", "", "."}},
        {"Anything", 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(printed(QString::fromUtf8(c.text), c.maxLines), c.lines) << c.text;

    // A long text cut: as many lines as allowed, the last within the width and ending in "…".
    QString longText;
    for (int i = 0; i < 40; ++i) longText += QStringLiteral("Measure the wind again. ");
    const QStringList cut = printed(longText, 3);
    ASSERT_EQ(cut.size(), 3);
    EXPECT_TRUE(cut.last().endsWith(ellipsis)) << cut.last().toStdString();
    for (const QString& line : cut)
        EXPECT_LE(QFontMetricsF(font, &device).horizontalAdvance(line), width + 0.5);
    // A word wider than the line is broken inside it.
    const QStringList word = printed(QString(60, u'W'), 10);
    EXPECT_GT(word.size(), 1);
    EXPECT_EQ(word.join(QString()), QString(60, u'W'));
}

// The engine printing to the fake printers' PDF files, on pages of a chosen size.
class Pages : public ReportFilesFixture {
protected:
    // The scratch database with the class row and these cells, each of `text`.
    QString scratch(const QStringList& captions, const QString& text) {
        const QString path = copy(program + "reports.mdb", "reports.mdb");
        QStringList sql{"INSERT INTO Class VALUES ('Ms. Alvarez', 'Science', '3rd period', 'Span')"};
        for (const QString& caption : captions)
            sql << QStringLiteral("INSERT INTO RptData (LessonDate, Title) VALUES (' %1', '%2')")
                       .arg(caption, text);
        run(path, sql);
        return path;
    }
    // Prints the report on pages of `size` and gives back its PDF file.
    QString print(const QString& reportFile, const QString& data, const QString& formula = {},
                  QPageSize::PageSizeId size = QPageSize::A4) {
        return print(reportFile, {data, data, data, data, data}, formula, size);
    }
    QString print(const QString& reportFile, const std::array<QString, 5>& data, const QString& formula,
                  QPageSize::PageSizeId size = QPageSize::A4) {
        printers.printer().setPageSize(QPageSize(size));
        engine.setReportFile(program + reportFile);
        for (int i = 0; i < 5; ++i) engine.setDataFile(i, data[size_t(i)]);
        engine.setSelectionFormula(formula);
        engine.start();
        return printers.printedFiles().last();
    }
    static QString longText(int sentences) {
        QString text;
        for (int i = 1; i <= sentences; ++i)
            text += QStringLiteral("Measure the wind again and write it down %1. ").arg(i);
        return text;
    }

    rt::FakePrinters printers;
    rt::OwnReportEngine engine{printers};
};

// The lines of each page as a reader gets them (ligatures as their letters), without the page number
// at the foot.
QList<QStringList> pageLines(const QString& pdf) {
    QList<QStringList> pages;
    static const QRegularExpression ends(QStringLiteral("[\r\n]+"));
    for (const QString& text : rt::pdfPageTexts(pdf)) {
        QStringList lines;
        for (const QString& line : text.split(ends))
            if (!line.trimmed().isEmpty()) lines << line.normalized(QString::NormalizationForm_KC).trimmed();
        if (!lines.isEmpty() && lines.last() == QString::number(pages.size() + 1)) lines.removeLast();
        pages << lines;
    }
    return pages;
}

// The headings that a layout writes into its document.
QSet<QString> headingsOf(const rt::ReportJob& job) {
    QSet<QString> headings;
    const rt::Report report = rt::buildReport(job);
    for (QTextBlock b = report.document->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().hasProperty(rt::report_block::HeadingLevel)) headings.insert(b.text().trimmed());
    return headings;
}

QSizeF pageSize(const QString& pdf) {
    QPdfDocument doc;
    doc.load(pdf);
    return doc.pageCount() == 1 ? doc.pagePointSize(0) : QSizeF();
}

TEST_F(Pages, AMonthOfLongTextsIsOneLandscapePageWithEveryDayAndItsTextsCut) {
    QStringList days;
    for (int i = 0; i < 42; ++i) days << QString::number(i % 31 + 1);
    const QString data = scratch(days, longText(30));
    for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
        const QString pdf = print("monthvw.rpt", data, {}, size);
        const QSizeF page = pageSize(pdf);
        ASSERT_TRUE(page.isValid()) << rt::pdfPageTexts(pdf).size() << " pages";
        EXPECT_GT(page.width(), page.height());
        const QString text = rt::pdfPageTexts(pdf).join(u'\n');
        EXPECT_EQ(text.count(ellipsis), 42);
        EXPECT_GE(text.count("Measure the wind"), 42);
        EXPECT_FALSE(text.contains("down 30."));
        for (const char* day : {"Sunday", "Saturday", "31"}) EXPECT_TRUE(text.contains(day)) << day;
    }
}

TEST_F(Pages, AWeekOfLongTextsIsOnePortraitPage) {
    const QString data =
        scratch({"Monday, January 4", "Tuesday, January 5", "Wednesday, January 6", "Thursday, January 7",
                 "Friday, January 8", "Saturday/Sunday, January 9-10"},
                longText(80));
    for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
        const QString pdf = print("weekvw.rpt", data, {}, size);
        const QSizeF page = pageSize(pdf);
        ASSERT_TRUE(page.isValid()) << rt::pdfPageTexts(pdf).size() << " pages";
        EXPECT_LT(page.width(), page.height());
        const QString text = rt::pdfPageTexts(pdf).join(u'\n');
        EXPECT_EQ(text.count(ellipsis), 6);
        EXPECT_TRUE(text.contains("Saturday/Sunday, January 9-10"));
    }
}

TEST_F(Pages, EachPrintedDocumentIsTitledByItsOwnReport) {
    const QString data = scratch({"Monday, January 4"}, "Air");
    engine.setWindowTitle("Month View Report");
    const struct {
        const char* report;
        const char* title;
    } cases[] = {{"monthvw.rpt", "Monthly Lesson Plans"},
                 {"weekvw.rpt", "Weekly Lesson Plans"},
                 {"WW01.rpt", "Lesson Plan"},
                 {"TRDWW01.rpt", "Local Objectives Report"}};
    for (const auto& c : cases) {
        const QString pdf = QString(c.report) == "WW01.rpt"
                                ? print(c.report, {classFile, classFile, classFile, courseFile, courseFile},
                                        "{LessonPlans.LessonPlanID}=1")
                                : print(c.report, QString(c.report).startsWith("TRD") ? courseFile : data);
        QPdfDocument doc;
        doc.load(pdf);
        EXPECT_EQ(doc.metaData(QPdfDocument::MetaDataField::Title).toString(), c.title) << c.report;
    }
}

// No page ends in a heading, and a lesson with its objectives is never split when it fits on a page.
TEST_F(Pages, ObjectivesKeepEachLessonWholeOnAPage) {
    const rt::ReportJob job{program + "TRDWW01.rpt", {courseFile, courseFile, courseFile}, {}, {}};
    const QSet<QString> headings = headingsOf(job);
    ASSERT_TRUE(headings.contains("3 Weather Journal Kickoff"));
    for (const auto size : {QPageSize::A4, QPageSize::Letter, QPageSize::A5}) {
        const QList<QStringList> pages = pageLines(print("TRDWW01.rpt", courseFile, {}, size));
        ASSERT_GE(pages.size(), 2);
        for (qsizetype p = 0; p < pages.size(); ++p) {
            ASSERT_FALSE(pages[p].isEmpty());
            if (p + 1 < pages.size()) {
                EXPECT_FALSE(headings.contains(pages[p].last()))
                    << "page " << p + 1 << " ends in " << pages[p].last().toStdString();
            }
            EXPECT_TRUE(headings.contains(pages[p].first()))
                << "page " << p + 1 << " starts with " << pages[p].first().toStdString();
        }
    }
}

// Hundreds of pages, with a break before most of them: every lesson is printed, each page starts with
// a heading, none ends in one.
TEST_F(Pages, ALargeCoursesObjectivesKeepEveryLessonInPlace) {
    const LargeCourse course;
    const rt::ReportJob job{
        program + "TRDWW01.rpt", {course.database, course.database, course.database}, {}, {}};
    const QSet<QString> headings = headingsOf(job);
    ASSERT_GT(headings.size(), 4000);
    const QList<QStringList> pages = pageLines(print("TRDWW01.rpt", course.database));
    ASSERT_GT(pages.size(), 100);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        ASSERT_TRUE(headings.contains(pages[p].first())) << "page " << p + 1;
        if (p + 1 < pages.size()) {
            ASSERT_FALSE(headings.contains(pages[p].last())) << "page " << p + 1;
        }
    }
    // A reader may join a heading to the line before it, so each is looked for in the whole text.
    QString text;
    for (const QStringList& page : pages) text += page.join(u'\n') + u'\n';
    int missing = 0;
    for (const QString& heading : headings) missing += text.contains(heading) ? 0 : 1;
    EXPECT_EQ(missing, 0);
}

// A plan whose first objective grows word by word: the next objective's caption moves with its text.
TEST_F(Pages, ALessonPlanNeverLeavesACaptionAloneAtAPageFoot) {
    const QString plans = copy(classFile, "long.lkc");
    const rt::ReportJob job{program + "WW01.rpt",
                            {plans, plans, plans, courseFile, courseFile},
                            "{LessonPlans.LessonPlanID}=1",
                            {}};
    const QSet<QString> headings = headingsOf(job);
    ASSERT_TRUE(headings.contains("Skills"));
    const QStringList words = longText(100).split(u' ');
    for (qsizetype count = 700; count <= 800; count += 4) {
        run(plans, {QStringLiteral("UPDATE LessonPlans SET Objective1 = '%1' WHERE LessonPlanID = 1")
                        .arg(words.first(count).join(u' '))});
        const QList<QStringList> pages =
            pageLines(print("WW01.rpt", job.dataFiles, job.formula, QPageSize::A5));
        for (qsizetype p = 0; p + 1 < pages.size(); ++p) {
            EXPECT_FALSE(headings.contains(pages[p].last()))
                << count << " words: page " << p + 1 << " ends in " << pages[p].last().toStdString();
        }
    }
}

// Plans of 1 to 60 resources, each of one to four lines and every seventh a section row, all in one job
// on pages of each size. Every printed token is found on its page: a heading (the lesson's, a section
// row) shares its page with the first row after it, a row's lines share one page, and no page ends in a
// heading.
class LessonPlanPages : public Pages, public ::testing::WithParamInterface<QPageSize::PageSizeId> {};

TEST_P(LessonPlanPages, KeepEachHeadingWithItsFirstRowAndEachRowOnOnePage) {
    const QString plans = copy(classFile, "plans.lkc");
    QStringList sql{"DELETE FROM LessonPlans", "DELETE FROM LessonResources"};
    struct Plan {
        QString title;
        QList<QStringList> rows; // the tokens of each row, one a line
        QList<bool> sections;
    };
    QList<Plan> written;
    for (int p = 1; p <= 60; ++p) {
        const QString id = QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0'));
        Plan plan{id + "T", {}, {}};
        sql << QStringLiteral("INSERT INTO LessonPlans (LessonPlanID, TreeID, LPDate, Title, Objective1, "
                              "Objective5) VALUES (%1, %1, '%2', '%3', '%4O1 Measure the wind.', '%4O5 Write "
                              "it down.')")
                   .arg(p)
                   .arg(QDate(2027, 1, 1).addDays(p).toString(Qt::ISODate), plan.title, id);
        for (int k = 1; k <= p; ++k) {
            const bool section = k % 7 == 0;
            const int lines = section ? 1 : 1 + (p + k) % 4;
            QStringList tokens;
            for (int line = 0; line < lines; ++line)
                tokens << id + (section ? "S" : "R") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) +
                              QChar(u'a' + line);
            plan.rows << tokens;
            plan.sections << section;
            sql << QStringLiteral(
                       "INSERT INTO LessonResources (LessonPlanID, ResourceID, TypeID, Title, "
                       "Duration, SortOrder, Descript, Header) VALUES (%1, 0, 2, '%2', 10, %3, '%4', "
                       "%5)")
                       .arg(p)
                       .arg(tokens.first())
                       .arg(k)
                       .arg(QStringList(tokens.mid(1)).join("\r\n"))
                       .arg(section ? 1 : 0);
        }
        written << plan;
    }
    sql.prepend("BEGIN");
    sql << "COMMIT";
    run(plans, sql);
    const rt::ReportJob job{program + "WW01.rpt", {plans, plans, plans, courseFile, courseFile}, {}, {}};
    const QSet<QString> headings = headingsOf(job);
    static const QRegularExpression token(QStringLiteral("P\\d\\d[TRS]\\d*[a-d]?"));

    const QList<QStringList> pages = pageLines(print("WW01.rpt", job.dataFiles, {}, GetParam()));
    QHash<QString, int> pageOf;
    for (qsizetype p = 0; p < pages.size(); ++p)
        for (const auto& m : token.globalMatch(pages[p].join(u' '))) pageOf.insert(m.captured(), int(p));
    QStringList faults;
    const auto page = [&](const QString& t) {
        if (!pageOf.contains(t)) faults << t + " is not printed";
        return pageOf.value(t, -1);
    };
    for (const Plan& plan : written) {
        if (page(plan.title) != page(plan.rows.first().first()))
            faults << plan.title + " is not on the page of its first row";
        for (qsizetype k = 0; k < plan.rows.size(); ++k) {
            const QStringList& row = plan.rows[k];
            if (page(row.first()) != page(row.last())) faults << row.first() + " is split";
            if (plan.sections[k] && k + 1 < plan.rows.size() &&
                page(row.first()) != page(plan.rows[k + 1].first()))
                faults << row.first() + " is not on the page of the row after it";
        }
    }
    for (qsizetype p = 0; p + 1 < pages.size(); ++p)
        if (!pages[p].isEmpty() && headings.contains(pages[p].last()))
            faults << QStringLiteral("page %1 ends in %2").arg(p + 1).arg(pages[p].last());
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " faults: " << faults.mid(0, 12).join("; ").toStdString();
}

// One case a paper size: each prints the whole job on its pages.
INSTANTIATE_TEST_SUITE_P(Sizes, LessonPlanPages,
                         ::testing::Values(QPageSize::A4, QPageSize::Letter, QPageSize::A5),
                         [](const auto& info) {
                             return caseName(QPageSize(info.param).key().toStdString());
                         });

// A resource of more lines than a page holds, its lines broken by the teacher, is cut by the pages; the
// rows after it follow in order, each whole on one page.
TEST_F(Pages, ARowTallerThanAPageIsFollowedByEveryRowInOrder) {
    const QString plans = copy(classFile, "tall.lkc");
    QStringList tall, expected;
    for (int line = 1; line <= 90; ++line) tall << QStringLiteral("T%1").arg(line, 2, 10, QLatin1Char('0'));
    expected = tall;
    QStringList sql{
        "DELETE FROM LessonResources WHERE LessonPlanID = 1",
        QStringLiteral("INSERT INTO LessonResources (LessonPlanID, ResourceID, TypeID, Title, "
                       "Duration, SortOrder, Descript, Header) VALUES (1, 0, 2, 'Tall', 10, 1, '%1', 0)")
            .arg(QStringList(tall.mid(1)).join("\r\n"))};
    sql[1].replace("'Tall'", "'T01'");
    for (int k = 2; k <= 40; ++k) {
        const QString row = QStringLiteral("R%1").arg(k, 2, 10, QLatin1Char('0'));
        expected << row + "a" << row + "b";
        sql << QStringLiteral(
                   "INSERT INTO LessonResources (LessonPlanID, ResourceID, TypeID, Title, Duration, "
                   "SortOrder, Descript, Header) VALUES (1, 0, 2, '%1a', 10, %2, '%1b', 0)")
                   .arg(row)
                   .arg(k);
    }
    run(plans, sql);
    const std::array<QString, 5> data{plans, plans, plans, courseFile, courseFile};
    static const QRegularExpression token(QStringLiteral("\\b(T\\d\\d|R\\d\\d[ab])\\b"));
    for (const auto size : {QPageSize::A4, QPageSize::A5}) {
        const QList<QStringList> pages =
            pageLines(print("WW01.rpt", data, "{LessonPlans.LessonPlanID}=1", size));
        QStringList printed;
        QHash<QString, int> pageOf;
        for (qsizetype p = 0; p < pages.size(); ++p)
            for (const auto& m : token.globalMatch(pages[p].join(u'\n'))) {
                // The line that a page's foot cuts is read from the next page again, clipped away there.
                if (printed.isEmpty() || printed.last() != m.captured()) printed << m.captured();
                if (!pageOf.contains(m.captured())) pageOf.insert(m.captured(), int(p));
            }
        const std::string name = QPageSize(size).name().toStdString();
        EXPECT_EQ(printed, expected) << name;
        EXPECT_GT(pageOf.value("T90"), pageOf.value("T01")) << name;
        for (int k = 2; k <= 40; ++k) {
            const QString row = QStringLiteral("R%1").arg(k, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(pageOf.value(row + "a"), pageOf.value(row + "b")) << name << ": " << row.toStdString();
        }
    }
}

// The resources table's columns are as wide as their header's longest word and their rows' widest
// number, on narrow pages too: neither is broken over two lines.
TEST_F(Pages, ResourceColumnsKeepTheirHeaderWordsAndNumbersWhole) {
    const QString plans = copy(classFile, "numbers.lkc");
    run(plans, {"UPDATE LessonResources SET Duration = 123456789 WHERE LessonItemID = 2"});
    const std::array<QString, 5> data{plans, plans, plans, courseFile, courseFile};
    for (const auto size : {QPageSize::A4, QPageSize::Letter, QPageSize::A5}) {
        QStringList words;
        for (const QString& line :
             pageLines(print("WW01.rpt", data, "{LessonPlans.LessonPlanID}=1", size)).value(0))
            words << line.split(u' ', Qt::SkipEmptyParts);
        for (const char* word : {"Resource", "Type", "Minutes", "123456789", "Activity"})
            EXPECT_TRUE(words.contains(word)) << QPageSize(size).name().toStdString() << ": " << word
                                              << " in " << words.join(u' ').toStdString();
    }
}

// The worked class's plans in one job take the pages that they take printed one by one: each kept
// section ends with its own plan.
TEST_F(Pages, PlansPrintedInOneJobTakeThePagesTheyTakeOneByOne) {
    const std::array<QString, 5> data{classFile, classFile, classFile, courseFile, courseFile};
    for (const auto size : {QPageSize::A4, QPageSize::Letter, QPageSize::A5}) {
        int oneByOne = 0;
        for (int id = 1; id <= 11; ++id)
            oneByOne += int(pageLines(print("WW01.rpt", data,
                                            QStringLiteral("{LessonPlans.LessonPlanID}=%1").arg(id), size))
                                .size());
        EXPECT_EQ(pageLines(print("WW01.rpt", data, {}, size)).size(), oneByOne)
            << QPageSize(size).name().toStdString();
    }
}

} // namespace
