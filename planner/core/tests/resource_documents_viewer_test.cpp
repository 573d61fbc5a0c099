// Resource documents in the project's own PDF viewer, offscreen, printing into a PDF file.
#include "planner/core/resource_documents.h"
#include "planner/core/testing/scripted_dialogs.h"
#include "planner/data/course_database.h"
#include "planner/data/testing/course_fixture.h"
#include "runtime/pdf/qt_pdf_reader.h"
#include "runtime/pdf/tests/numbered_pdf.h"
#include "runtime/strings.h"
#include "runtime/ui/session_printer.h"
#include "shared/course_settings.h"

#include <QDir>
#include <QMainWindow>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrinter>

namespace {

// A course whose document folder holds one generated five-page document, shown in the real viewer.
class DocumentsInTheViewer : public CourseFixture {
protected:
    // Points the course's document root at "pdf/" under the course folder "cd/", writes a
    // five-page numbered document there and stores that folder as the course's PDFDir setting. It
    // also sends the session printer's output to printed.pdf, so a print can be checked by
    // counting that file's pages. The resource asks for pages 3 to 5 of unit.pdf.
    void SetUp() override {
        CourseFixture::SetUp();
        CourseSettings.AppTitle = "Weather Watchers Planner";
        CourseSettings.ResPDFRootPath = "pdf/";
        QDir().mkpath(path("cd/pdf"));
        pdftest::writeNumberedPdf(path("cd/pdf/unit.pdf"), 5);
        settings.set(rt::StringTable::get(100), rt::StringTable::get(104) + "\\SAMPLE1", "PDFDir",
                     path("cd/"));
        QPrinter& printer = rt::sessionPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        res.Title = "Air Takes Up Space";
        res.PDFFile = "unit.pdf";
        res.pdfpagestart = 3;
        res.pdfpageend = 5;
    }

    // Every check calls this again, so the assertions rely on create() handing back the same
    // window each time; a window that is not a QMainWindow throws std::bad_cast.
    QMainWindow& viewer() { return dynamic_cast<QMainWindow&>(reader.create()); }
    // The navigator counts pages from zero, so page 3 of the file reads as 2.
    int shownPage() { return viewer().findChild<QPdfView*>()->pageNavigator()->currentPage(); }

    const QString printed = path("printed.pdf");
    ResourceRecord res;
    rt::QtPdfReader reader;
    // The real Qt reader is the only live part; the other members are the fixture's doubles.
    rt::Platform viewing{msg, settings, dialogs, clipboard, shell, reader, printers, loop, cursor};
    ScriptedDialogs plannerDialogs;
    Planner planner{viewing, plannerDialogs, nullptr, {}};
};

// With MultiPagePDF the range 3 to 5 is cut from the shared file: the viewer opens at index 2 and
// the print holds three pages.
TEST_F(DocumentsInTheViewer, PagesThreeToFiveOfASharedFileShowPageTwoAndPrintThreePages) {
    CourseSettings.MultiPagePDF = true;
    ViewResource(planner, res);
    EXPECT_TRUE(viewer().isVisible());
    EXPECT_EQ(viewer().windowTitle(), "unit.pdf - " + CourseSettings.AppTitle);
    EXPECT_EQ(shownPage(), 2);

    PrintResource(planner, res);
    EXPECT_EQ(pdftest::pageCount(printed), 3);
    // Printing leaves the viewer hidden, and no message is shown on the way.
    EXPECT_FALSE(viewer().isVisible());
    EXPECT_TRUE(msg.shown.isEmpty());
}

// Without MultiPagePDF the range 3 to 5 is ignored: all five pages are printed, and exactly one
// shell call is recorded.
TEST_F(DocumentsInTheViewer, ASingleFileIsPrintedWhole) {
    CourseSettings.MultiPagePDF = false;
    PrintResource(planner, res);
    EXPECT_EQ(pdftest::pageCount(printed), 5);
    EXPECT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(msg.shown.isEmpty());
}

} // namespace
