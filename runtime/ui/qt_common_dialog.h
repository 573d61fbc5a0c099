#pragma once

#include "../common_dialog.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace rt {

// The open and save dialogs on QFileDialog, the printer dialog on QPrintDialog, each owned by the window
// that asks (dialogOwner).
class QtCommonDialog : public CommonDialog {
public:
    FileDialogResult showOpen(const FileDialogRequest& request) override;
    FileDialogResult showSave(const FileDialogRequest& request) override;
    PrinterSetup showPrinter(const QString& title, quint32 flags) override;
    // The program's main window, which owns a dialog that no other window asks for.
    void setOwner(QWidget* mainWindow) { mainWindow_ = mainWindow; }

private:
    QPointer<QWidget> mainWindow_;
};

// "Desc (*.x)|*.x|All (*.*)|*.*" as Qt's name filters, the pattern added where the text lacks it.
QStringList qtNameFilters(const QString& filter);

} // namespace rt
