/*
 * Tests the QtPdf viewer only through the PdfApp and PdfDoc interfaces: the reused window, its
 * caption, tool bar paging and zoom, goTo clamping, silent printing of page ranges, shrink to fit,
 * whole-document printing and load errors. The printer output is checked by rendering each printed
 * page as a small grey thumbnail and matching it to the nearest source page, so page order is
 * verified without reading text. Each test gets its own temporary directory with a five-page
 * numbered source, and SetUp points the shared session printer at a PDF file in it.
 */
#include "numbered_pdf.h"
#include "runtime/error.h"
#include "runtime/pdf/qt_pdf_reader.h"
#include "runtime/testing/error_of.h"
#include "runtime/ui/session_printer.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using pdftest::pageCount;
using pdftest::writeNumberedPdf;

// A small grey picture of the page, for telling pages apart by their look.
QImage thumbnail(QPdfDocument& doc, int page) {
    const QSize size(42, 60);
    // White under the rendering, as in renderPage, since the paper comes back transparent; 42 by
    // 60 is close to the A4 shape of the pages compared.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, doc.render(page, size));
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Sums the per-pixel difference in brightness; both images come from thumbnail, so they share one
// size and the total is at most 42 × 60 × 255.
qint64 distance(const QImage& a, const QImage& b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(a.pixelColor(x, y).value() - b.pixelColor(x, y).value());
    return sum;
}

// For each page of the printed file, the number (from 1) of the original page it looks most like. Each
// page is rendered once.
QList<int> originalsOf(const QString& printed, const QString& original) {
    QPdfDocument out, in;
    out.load(printed);
    in.load(original);
    QList<QImage> originals;
    // Source pages are rendered once up front, so matching n printed pages costs n renders of the
    // printed file plus one per source page.
    for (int q = 0; q < in.pageCount(); ++q) originals.append(thumbnail(in, q));
    QList<int> numbers;
    for (int p = 0; p < out.pageCount(); ++p) {
        const QImage look = thumbnail(out, p);
        const auto closer = [&](const QImage& a, const QImage& b) {
            return distance(look, a) < distance(look, b);
        };
        // The index of the closest source page, plus 1, gives the number from 1; on a tie the
        // first closest page wins.
        numbers.append(int(std::min_element(originals.begin(), originals.end(), closer) - originals.begin()) +
                       1);
    }
    return numbers;
}

class QtPdfReaderTest : public ::testing::Test {
protected:
    // The session printer is shared by every test, so each SetUp sends it to this test's own file.
    // Full-page mode makes the printer's page rectangle the whole A4 sheet.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeNumberedPdf(source, 5);
        QPrinter& printer = rt::sessionPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        // The printed pages are told apart by their look, which needs no printer's resolution: at 72 dpi
        // a page is rendered, written and read back in a small part of the time that 300 dpi takes.
        printer.setResolution(72);
    }

    // Throws std::bad_cast if the app is not a main window.
    static QMainWindow& windowOf(rt::PdfApp& app) { return dynamic_cast<QMainWindow&>(app); }
    static int currentPage(rt::PdfApp& app) {
        return windowOf(app).findChild<QPdfView*>()->pageNavigator()->currentPage();
    }

    // Declared before source and printed, which are initialised in declaration order from dir's
    // path.
    QTemporaryDir dir;
    const QString source = dir.filePath("course.pdf"), printed = dir.filePath("printed.pdf");
    rt::QtPdfReader reader;
};

TEST_F(QtPdfReaderTest, OpenTitlesTheOneWindowShowRaisesItExitClosesIt) {
    rt::PdfApp& app = reader.create();
    app.activeDoc().open(source, "Kitbright Math");
    QMainWindow& window = windowOf(app);
    EXPECT_EQ(window.windowTitle(), "course.pdf - Kitbright Math");
    EXPECT_FALSE(window.isVisible());
    app.show();
    EXPECT_TRUE(window.isVisible());
    app.exit();
    EXPECT_FALSE(window.isVisible());
    // The same window comes back from a second creation.
    EXPECT_EQ(&reader.create(), &app);
}

// As a desktop reader: its caption names the document; it fits the screen's free area; its tool bar
// pages (next, previous, a page typed) and zooms (in, out, fit width), showing the page number and the
// page count; Esc closes it.
TEST_F(QtPdfReaderTest, TheViewerPagesZoomsFitsTheScreenAndClosesByEsc) {
    rt::PdfApp& app = reader.create();
    app.activeDoc().open(source, "Kitbright Math");
    app.show();
    QMainWindow& window = windowOf(app);
    EXPECT_EQ(window.windowTitle(), "course.pdf - Kitbright Math");
    // fitToScreen allows for the window frame, so the whole frame lies in the free area.
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));

    auto* pageNumber = window.findChild<QSpinBox*>("pageNumber");
    auto* pageCount = window.findChild<QLabel*>("pageCount");
    ASSERT_TRUE(pageNumber && pageCount);
    EXPECT_EQ(pageCount->text().trimmed(), "of 5");
    QPdfView* view = window.findChild<QPdfView*>();
    const auto act = [&window](const char* name) {
        if (auto* a = window.findChild<QAction*>(name))
            a->trigger();
        else
            ADD_FAILURE() << "no " << name;
    };
    // Steps run in order from page 0 after open. A typed 5 is page 4 from 0, and next on the last
    // page stays there because showPage clamps.
    const struct {
        const char* step;
        std::function<void()> take;
        int page0;
    } paging[] = {
        {"next", [&] { act("nextPage"); }, 1},
        {"next again", [&] { act("nextPage"); }, 2},
        {"previous", [&] { act("previousPage"); }, 1},
        {"page 5 typed", [&] { pageNumber->setValue(5); }, 4},
        {"next on the last", [&] { act("nextPage"); }, 4},
        {"previous", [&] { act("previousPage"); }, 3},
    };
    for (const auto& c : paging) {
        SCOPED_TRACE(c.step);
        c.take();
        EXPECT_EQ(currentPage(app), c.page0);
        EXPECT_EQ(pageNumber->value(), c.page0 + 1);
    }

    EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    // Zoomed, the page shown stays in view: the pages above it grow, and the view scrolls on with them.
    const int top = view->verticalScrollBar()->value();
    // From fit width, zoom in switches to a custom factor of the fit-width scale × 1.25, and
    // zoomKeepingPlace scales the scroll value by the same ratio.
    act("zoomIn");
    EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::Custom);
    EXPECT_EQ(currentPage(app), 3);
    EXPECT_GT(view->verticalScrollBar()->value(), top) << "the page shown moved out of view";
    const qreal in = view->zoomFactor();
    act("zoomIn");
    EXPECT_GT(view->zoomFactor(), in);
    // After two ins and two outs the factor is in × 1.25 / 1.25 / 1.25 = in / 1.25, below in.
    act("zoomOut");
    act("zoomOut");
    EXPECT_LT(view->zoomFactor(), in);
    act("fitWidth");
    EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    EXPECT_EQ(currentPage(app), 3) << "the page shown stays";
    EXPECT_EQ(pageNumber->value(), 4);

    // Sent to the spin box, which leaves Esc to the window's keyPressEvent.
    QTest::keyClick(pageNumber, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtPdfReaderTest, GoToShowsThePageCountedFromZeroWithinTheDocument) {
    rt::PdfApp& app = reader.create();
    app.show();
    app.activeDoc().open(source, "Course");
    // With five pages, -1 clamps to page 0 and 9 to page 4.
    const struct { int page0, shown; } cases[] = {{2, 2}, {0, 0}, {4, 4}, {-1, 0}, {9, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page0);
        app.activeDoc().goTo(c.page0);
        EXPECT_EQ(currentPage(app), c.shown);
    }
}

TEST_F(QtPdfReaderTest, PrintsTheChosenPagesCountedFromZeroWithinTheDocument) {
    const struct {
        int first0, last0;
        QList<int> printedNumbers;
    } cases[] = {
        {2, 4, {3, 4, 5}},
        {-1, 1, {1, 2}},
        {3, 99, {4, 5}},
        {1, 1, {2}},
    };
    rt::PdfDoc& doc = reader.create().activeDoc();
    doc.open(source, "Lesson 12");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first0 << " to " << c.last0);
        // Removed first so that a file left by the previous case cannot pass.
        QFile::remove(printed);
        doc.printPagesSilent(c.first0, c.last0, 1, true, true);
        EXPECT_EQ(pageCount(printed), c.printedNumbers.size());
        EXPECT_EQ(originalsOf(printed, source), c.printedNumbers);
    }
    // The job name given to the printer becomes the Title of the last printed file.
    QPdfDocument out;
    out.load(printed);
    EXPECT_EQ(out.metaData(QPdfDocument::MetaDataField::Title).toString(), "Lesson 12");
}

TEST_F(QtPdfReaderTest, NoPageLeftToPrintIsAnErrorAndPrintsNothing) {
    rt::PdfDoc& doc = reader.create().activeDoc();
    doc.open(source, "Course");
    // 5 to 9 clamps to 5 to 4, and 3 to 2 is already empty; both throw before the painter starts,
    // so no file is written.
    EXPECT_EQ(rt::errorOf([&] { doc.printPagesSilent(5, 9, 1, true, true); }), 5);
    EXPECT_EQ(rt::errorOf([&] { doc.printPagesSilent(3, 2, 1, true, true); }), 5);
    EXPECT_FALSE(QFile::exists(printed));
}

// An A3 page printed on A4 at 72 dpi: shrunk by min(1, A4/A3 ≈ 0.71), it keeps the whole page.
// Unshrunk, it is drawn at A3 size and centred, so its edges are cut.
TEST_F(QtPdfReaderTest, ShrinkToFitScalesALargerPageIntoThePaper) {
    const QString large = dir.filePath("large.pdf");
    writeNumberedPdf(large, 1, QPageSize::A3);
    rt::PdfDoc& doc = reader.create().activeDoc();
    doc.open(large, "Poster");
    QPdfDocument in;
    in.load(large);

    doc.printPagesSilent(0, 0, 1, true, true);
    QPdfDocument shrunk;
    shrunk.load(printed);
    const qint64 whole = distance(thumbnail(shrunk, 0), thumbnail(in, 0));

    doc.printPagesSilent(0, 0, 1, true, false);
    QPdfDocument actual;
    actual.load(printed);
    const qint64 cut = distance(thumbnail(actual, 0), thumbnail(in, 0));

    // The shrunk copy must look more than four times as close to the original as the cut one.
    EXPECT_LT(whole * 4, cut);
}

TEST_F(QtPdfReaderTest, PrintingAWholeDocumentPrintsEveryPageAndClosesTheReader) {
    rt::PdfApp& app = reader.create();
    app.show();
    // lastPage clamps to page 4, and exit closes the window that was shown.
    rt::printWholeDocument(reader, source, "Unit 3");
    EXPECT_EQ(originalsOf(printed, source), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(windowOf(app).isVisible());
}

// A missing file gives 53, a file that is not PDF gives 75.
TEST_F(QtPdfReaderTest, AFileThatCannotBeLoadedIsAnErrorWithTheReason) {
    const QString notPdf = dir.filePath("notes.pdf");
    QFile file(notPdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text, no PDF");
    file.close();
    const struct {
        QString path;
        int number;
        QString reason;
    } cases[] = {
        {dir.filePath("missing.pdf"), 53, "File not found"},
        {notPdf, 75, "Invalid file format"},
    };
    rt::PdfDoc& doc = reader.create().activeDoc();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            doc.open(c.path, "Course");
            ADD_FAILURE() << "no error";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_TRUE(e.description.startsWith(c.reason)) << e.description.toStdString();
        }
        // open clears the path before loading, so after a failed open, printing loads an empty
        // path and fails with 53.
        EXPECT_EQ(rt::errorOf([&] { doc.printPagesSilent(0, 0, 1, true, true); }), 53);
    }
    // Every failure throws before the painter starts, so nothing reaches the printer file.
    EXPECT_FALSE(QFile::exists(printed));
}

} // namespace
