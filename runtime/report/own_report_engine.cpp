/*
 * Runs a report job whose data files, destination and file name are set beforehand. start builds
 * the Report and sends it to a preview window, a PDF file or the chosen printer. status_ reads 0
 * while the job runs and becomes 1 only when it returns without throwing. For the preview, the
 * report, the printer and the dialog are kept as members, because the dialog asks for pages again
 * whenever it repaints.
 */
#include "own_report_engine.h"

#include "runtime/error.h"
#include "runtime/print/print_job.h"
#include "runtime/printers.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace rt {

namespace {

// Each job sets the pages up for its own report, whatever the job before it left.
void setUpPages(QPagedPaintDevice& device, const Report& report) {
    device.setPageOrientation(report.orientation);
    // The margins are 15 mm on every side.
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

} // namespace

OwnReportEngine::OwnReportEngine(Printers& printers) : printers_(printers) {}

OwnReportEngine::~OwnReportEngine() = default;

void OwnReportEngine::setDataFile(int index, const QString& path) {
    // The index must name one of the job's existing data file slots; otherwise error 9 is raised.
    if (index < 0 || index >= int(job_.dataFiles.size()))
        throw RuntimeError(9, QStringLiteral("Subscript out of range"));
    job_.dataFiles[size_t(index)] = path;
}

void OwnReportEngine::setDestination(int destination) {
    // Error 380 is raised for any value outside Window through File.
    if (destination < report_destination::Window || destination > report_destination::File)
        throw RuntimeError(380, QStringLiteral("Invalid property value"));
    destination_ = destination;
}

void OwnReportEngine::start() {
    // An exception from buildReport or from the output leaves status_ at 0.
    status_ = 0;
    Report report = buildReport(job_);
    switch (destination_) {
    case report_destination::Window: showPreview(std::move(report)); break;
    case report_destination::File: writePdf(report); break;
    // Every destination in range other than Window and File goes to the printer.
    default: print(report);
    }
    status_ = 1;
}

void OwnReportEngine::print(const Report& report) {
    QPrinter& printer = printers_.printer();
    printer.setDocName(report.title);
    setUpPages(printer, report);
    report.print(printer);
    // The job is checked right after it ends, while libcups's last answer still belongs to it.
    const QString refusal = jobRefusal(printer);
    if (!refusal.isEmpty())
        throw RuntimeError(report_error::PrinterError,
                           QStringLiteral("The report could not be sent to the printer: ") + refusal);
}

void OwnReportEngine::writePdf(const Report& report) {
    // The file is written anew, so a file left from an earlier job cannot pass for this one.
    QFile::remove(printFileName_);
    {
        // The writer is scoped so that destroying it finishes the file before its size is checked.
        QPdfWriter writer(printFileName_);
        writer.setTitle(report.title);
        setUpPages(writer, report);
        report.print(writer);
    }
    // An empty file name or an empty file both count as failure.
    if (printFileName_.isEmpty() || QFileInfo(printFileName_).size() == 0)
        throw RuntimeError(report_error::PrinterError,
                           QStringLiteral("The report could not be written to '%1'.").arg(printFileName_));
}

void OwnReportEngine::showPreview(Report report) {
    // The old dialog goes first, because its paint handler points at the report that is replaced
    // next.
    preview_.reset();
    previewReport_ = std::make_unique<Report>(std::move(report));
    if (!previewPrinter_) previewPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    previewPrinter_->setDocName(previewReport_->title);
    setUpPages(*previewPrinter_, *previewReport_);
    preview_ = std::make_unique<QPrintPreviewDialog>(previewPrinter_.get());
    preview_->setWindowTitle(job_.title.isEmpty() ? previewReport_->title : job_.title);
    // The handler keeps a plain pointer, which stays valid because previewReport_ is replaced only
    // after the dialog holding the handler has been destroyed.
    const Report* shown = previewReport_.get();
    QObject::connect(preview_.get(), &QPrintPreviewDialog::paintRequested, preview_.get(),
                     [shown](QPrinter* printer) { shown->print(*printer); });
    preview_->show();
}

} // namespace rt
