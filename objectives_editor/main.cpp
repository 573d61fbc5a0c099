// The objectives editor TRD: its one argument is the key of an installed course.
#include "editor_state.h"
#include "menu_window.h"
#include "runtime/com/component_registry.h"
#include "runtime/event_loop.h"
#include "runtime/pdf/qt_pdf_reader.h"
#include "runtime/settings.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/qt_common_dialog.h"
#include "runtime/ui/qt_cursor.h"
#include "runtime/ui/qt_message_box.h"
#include "runtime/ui/qt_printers.h"
#include "runtime/ui/single_instance.h"
#include "runtime/ui/window_report.h"
#include "start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRD"));
    if (qEnvironmentVariableIsSet(rt::WindowReport::variable)) new rt::WindowReport(&app);
    rt::QtMessageBox msg;
    rt::IniSettings settings;
    rt::QtCommonDialog dialogs;
    // Help documents that no desktop program opens show in the program's own reader.
    rt::QtPdfReader pdf;
    rt::LinuxShell shell(pdf);
    rt::QtEventLoop loop;
    rt::QtCursor cursor;
    rt::ComponentRegistry components(settings);
    rt::QtPrinters printers;
    bool ended = false;
    Editor editor{msg, settings, dialogs, shell, loop, cursor, components, printers, [&] {
                      ended = true;
                      QApplication::exit(0);
                  }};
    rt::SingleInstance instance(QStringLiteral("TRD"));
    Main(editor, instance);
    // Boxes and file dialogs that no other window asks for lie over the menu window.
    msg.setOwner(frmMenu::instance());
    dialogs.setOwner(frmMenu::instance());
    pdf.setOwner(frmMenu::instance());
    return ended ? 0 : QApplication::exec();
}
