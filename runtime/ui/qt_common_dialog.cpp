/*
 * Shows the open, save and printer dialogs through Qt, each owned by the window that dialogOwner
 * picks. File requests go through run, which turns the request's flags, filter text, default
 * extension, folder and file name into QFileDialog settings and shows the dialog again until the
 * choice is acceptable. The printer dialog edits the shared session printer.
 */
#include "qt_common_dialog.h"

#include "dialog_owner.h"
#include "qt_printers.h"
#include "session_printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>

namespace rt {

// Parts alternate between description and pattern, and an odd last part is dropped. "Text
// (*.txt)|*.txt|Docs|*.doc;*.rtf" gives "Text (*.txt)" and "Docs (*.doc *.rtf)": a description
// with "(" is kept as it is, and the others get their pattern with ";" turned into blanks.
QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(u';', u' ');
        filters << (parts[i].contains(u'(') ? parts[i] : parts[i] + " (" + pattern + ")");
    }
    return filters;
}

namespace {

FileDialogResult run(const FileDialogRequest& r, QFileDialog::AcceptMode mode, QWidget* owner) {
    for (;;) {
        QFileDialog dialog(owner, r.title);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen && (r.flags & cdl::FileMustExist)
                               ? QFileDialog::ExistingFile
                               : QFileDialog::AnyFile);
        if (!(r.flags & cdl::OverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = qtNameFilters(r.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // filterIndex counts from 1; 0 or an index out of range selects the first filter.
            dialog.selectNameFilter(filters.value(r.filterIndex - 1, filters.first()));
        }
        QString ext = r.defaultExt;
        // A leading dot is dropped, so ".txt" becomes "txt".
        if (ext.startsWith(u'.')) ext.remove(0, 1);
        if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
        if (!r.initDir.isEmpty()) dialog.setDirectory(r.initDir);
        if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
        // Cancel, or no file selected, gives an empty result.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        const QString path = dialog.selectedFiles().first();
        // A read-only target is refused and the dialog shown again.
        if ((r.flags & cdl::NoReadOnlyReturn) && QFileInfo::exists(path) && !QFileInfo(path).isWritable())
            continue;
        // The full path and, apart from it, the file name alone.
        return {false, path, QFileInfo(path).fileName()};
    }
}

} // namespace

FileDialogResult QtCommonDialog::showOpen(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptOpen, dialogOwner(mainWindow_));
}

FileDialogResult QtCommonDialog::showSave(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptSave, dialogOwner(mainWindow_));
}

PrinterSetup QtCommonDialog::showPrinter(const QString& title, quint32 flags) {
    // Without a default printer, the dialog is not shown at all.
    if (!QtPrinters().hasDefault()) return PrinterSetup::NoDefaultPrinter;
    QPrintDialog dialog(&sessionPrinter(), dialogOwner(mainWindow_));
    dialog.setWindowTitle(title);
    if (flags & cdl::PrinterNoSelection) dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted ? PrinterSetup::Accepted : PrinterSetup::Cancelled;
}

} // namespace rt
