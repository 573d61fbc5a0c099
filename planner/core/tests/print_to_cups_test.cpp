// Printing through Qt's printing to a CUPS server of the test's own (tests/support/cups_server.h), whose
// queues write each job to a file that is read back; and jobs that the print path refuses.
#include "printed_month.h"
#include "printing_fixture.h"

#include "planner/core/printing.h"
#include "planner/core/resource_documents.h"
#include "planner/data/resource_lookups.h"
#include "runtime/pdf/qt_pdf_reader.h"
#include "runtime/report/own_report_engine.h"
#include "runtime/testing/error_of.h"
#include "runtime/testing/in_order.h"
#include "runtime/testing/pdf_text.h"
#include "runtime/ui/qt_printers.h"
#include "runtime/ui/session_printer.h"
#include "shared/course_settings.h"
#include "tests/support/cups_server.h"

#include <QPdfDocument>
#include <QPrinter>
#include <cups/cups.h>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QString noPrinter = "There are no printers installed,\r\nInstall a printer and try again.";
const QString refused =
    "Error 20541 occured while printing.  Make sure the printer is connected and try again.";

// The worked class printed on the server's queues, with the real report engine, the real printers and
// the real PDF viewer; the messages and dialogs recorded.
class PrintServer : public PrintingFixture {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<CupsServer>(std::vector<std::string>{"Larkspan", "Refusing", "Gone"});
        environment.emplace();
        environment->set("CUPS_SERVER", server->address());
        environment->unset("LARKSPAN_PRINT_TO_PDF");
    }
    static void TearDownTestSuite() {
        server.reset();
        environment.reset();
    }
    void SetUp() override {
        PrintingFixture::SetUp();
        ASSERT_TRUE(server->failure().empty()) << server->failure();
        plannerDialogs.languageResults = {1, 1, 1};
    }

    // Sends the session printer's jobs to the queue, as the printer dialog does.
    static void choose(const QString& queue) {
        rt::sessionPrinter().setPrinterName(queue);
        ASSERT_EQ(rt::sessionPrinter().printerName(), queue);
    }
    // The PDF document that the queue's device holds once the server has finished one more job.
    QString printedAfter(const std::function<void()>& print, const std::string& queue) {
        const int jobs = server->completedJobs();
        print();
        EXPECT_TRUE(msg.shown.isEmpty()) << msg.shown.first().text.toStdString();
        EXPECT_TRUE(server->waitForCompletedJobs(jobs + 1)) << server->log();
        return QString::fromStdString(server->device(queue).string());
    }
    // Every job the server knows of, done or not.
    static int serverJobs() {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(count, jobs);
        return count;
    }
    ResourceRecord document(qint32 resourceID) {
        ResourceRecord res;
        GetResourceDetails(resourceID, res);
        return res;
    }

    static inline std::unique_ptr<CupsServer> server;
    static inline std::optional<EnvironmentGuard> environment;
    rt::QtPrinters queues;
    rt::QtPdfReader reader;
    rt::Platform real{msg, settings, dialogs, clipboard, shell, reader, queues, loop, cursor};
    Planner printing{real, plannerDialogs, &window, {}};
    rt::OwnReportEngine CrystalReport1{queues};
};

// The day, the week and the month of the worked class, and the pages of a resource's document.
TEST_F(PrintServer, EachJobReachesTheQueueWithItsPages) {
    EXPECT_EQ(queues.installedCount(), 3);
    choose("Larkspan");
    const auto printClass = [&](qint16 choice) {
        return [this, choice] {
            plannerDialogs.printOptions = {1, choice, {0, 0, 0}};
            PrintClass(printing, CrystalReport1);
        };
    };

    const QString day = printedAfter(printClass(0), "Larkspan");
    const QStringList dayPages = rt::pdfPageTexts(day);
    ASSERT_EQ(dayPages.size(), 1);
    EXPECT_IN_ORDER(dayPages[0], {"Lesson Plan", "Monday January 4, 2027", "1 Air Takes Up Space",
                                  "Teaching Resources", "Cup in a Tub", "Local Objective"});

    const QString week = printedAfter(printClass(1), "Larkspan");
    const QStringList weekPages = rt::pdfPageTexts(week);
    ASSERT_EQ(weekPages.size(), 1);
    QPdfDocument weekDocument;
    weekDocument.load(week);
    EXPECT_LT(weekDocument.pagePointSize(0).width(), weekDocument.pagePointSize(0).height());
    EXPECT_IN_ORDER(weekPages[0], {"Weekly Lesson Plans", "January 4-10, 2027", "Monday, January 4",
                                   "1-2-1 Air Takes Up Space", "Saturday/Sunday, January 9-10"});

    const QString month = printedAfter(printClass(2), "Larkspan");
    expectOneMonthPage(month, QDate(2027, 1, 1));
    EXPECT_IN_ORDER(rt::pdfPageTexts(month).join(u'\n'),
                    {"Monthly Lesson Plans", "January 2027", "Field Trip"});

    // Pages 3 to 5 of the course's shared document.
    const QString pages = printedAfter([&] { PrintResource(printing, document(1)); }, "Larkspan");
    QPdfDocument printed;
    ASSERT_EQ(printed.load(pages), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), 3);
}

// A queue that accepts no jobs, a queue gone since it was chosen, a server gone: each job is told and
// none is taken for done. The server goes last.
TEST_F(PrintServer, AJobThatThePrintPathRefusesIsToldAndNeverTakenForDone) {
    const struct {
        const char* name;
        const char* queue;
        std::function<void()> refuse;
        QString message;
        rt::MbIcon icon;
        bool serverThere = true;
    } cases[] = {
        {"not accepting", "Refusing",
         [] { ASSERT_TRUE(server->command("/usr/sbin/cupsreject", {"Refusing"})) << server->log(); }, refused,
         rt::MbIcon::Critical},
        {"queue gone", "Gone",
         [] {
             ASSERT_TRUE(server->command("/usr/sbin/lpadmin", {"-x", "Gone"})) << server->log();
         },
         refused, rt::MbIcon::Critical},
        // The printers are asked for before the job: with no server there are none.
        {"server gone", "Refusing", [] { server->stop(); }, noPrinter, rt::MbIcon::None, false},
    };
    const QString documentFile = QStringLiteral(LK_COURSE_DIR "/SAMPLE1/pdf/airsky.pdf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.queue);
        c.refuse();
        const int jobs = c.serverThere ? serverJobs() : 0;
        msg.shown.clear();
        plannerDialogs.printOptions = {1, 0, {1, 0, 0}};
        PrintClass(printing, CrystalReport1);
        ASSERT_EQ(msg.shown.size(), 1);
        EXPECT_EQ(msg.shown[0].text, c.message);
        EXPECT_EQ(msg.shown[0].title, CourseSettings.AppTitle);
        EXPECT_EQ(msg.shown[0].icon, c.icon);
        EXPECT_TRUE(window.enabled);
        EXPECT_EQ(window.mousePointer, rt::Pointer::Default);
        // A document's page is refused alike.
        rt::PdfDoc& doc = reader.create().activeDoc();
        doc.open(documentFile, "Air and Sky");
        EXPECT_EQ(rt::errorOf([&] { doc.printPagesSilent(0, 0, 1, true, true); }), rt::printerError);
        if (c.serverThere) {
            EXPECT_EQ(serverJobs(), jobs);
        }
    }
}

} // namespace
