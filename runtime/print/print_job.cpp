#include "print_job.h"

#include <QFileInfo>
#include <QPrinter>
#include <cups/cups.h>

namespace rt {

QString jobRefusal(const QPrinter& printer) {
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer could not start the job.");
    // A job to a file, in either format, is written there and not sent to a queue.
    if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) {
        if (QFileInfo(printer.outputFileName()).size() > 0) return {};
        return QStringLiteral("'%1' was not written.").arg(printer.outputFileName());
    }
    if (printer.printerName().isEmpty()) return QStringLiteral("No printer was chosen.");
    // Qt's print engine sends the job through libcups when the painter ends and drops the answer; it is
    // still libcups's last answer on this thread, since nothing has asked the server anything after it.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
    return QString::fromLocal8Bit(cupsLastErrorString());
}

} // namespace rt
