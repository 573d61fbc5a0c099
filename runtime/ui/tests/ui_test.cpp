#include "runtime/ui/qt_common_dialog.h"
#include "runtime/ui/qt_message_box.h"
#include "runtime/ui/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(QtNameFilters, FromBarSeparatedFilters) {
    EXPECT_EQ(rt::qtNameFilters("Larkspan Class Files (*.lkc)|*.lkc|All Files (*.*)|*.*"),
              (QStringList{"Larkspan Class Files (*.lkc)", "All Files (*.*)"}));
    EXPECT_EQ(rt::qtNameFilters("Objectives|*.lko;*.txt"), (QStringList{"Objectives (*.lko *.txt)"}));
    EXPECT_TRUE(rt::qtNameFilters("").isEmpty());
}

TEST(SingleInstance, SecondCopyActivatesTheFirst) {
    const QString name = QStringLiteral("lk-test-%1").arg(QCoreApplication::applicationPid());
    rt::SingleInstance first(name);
    ASSERT_FALSE(first.anotherIsRunning());
    QSignalSpy activated(&first, &rt::SingleInstance::activateRequested);
    rt::SingleInstance second(name);
    EXPECT_TRUE(second.anotherIsRunning());
    EXPECT_TRUE(activated.wait(2000));
}

// A box or file dialog that no window asks for lies over the program's main window: until the window
// manager makes a window active, the main window is the one it belongs to.
TEST(DialogOwner, ABoxOrFileDialogThatNoWindowAsksForLiesOverTheMainWindow) {
    QWidget mainWindow;
    rt::QtMessageBox msg;
    msg.setOwner(&mainWindow);
    rt::QtCommonDialog dialogs;
    dialogs.setOwner(&mainWindow);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    const std::pair<const char*, std::function<void()>> shows[] = {
        {"message box",
         [&] {
             msg.show({QStringLiteral("Text"), std::nullopt});
         }},
        {"open dialog", [&] { dialogs.showOpen({}); }},
        {"save dialog", [&] { dialogs.showSave({}); }},
    };
    for (const auto& [what, show] : shows) {
        SCOPED_TRACE(what);
        QWidget* owner = nullptr;
        // Runs inside the dialog's modal loop, once it is shown, and closes it.
        QTimer::singleShot(0, [&owner] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                owner = dialog->parentWidget();
                dialog->done(0);
            }
        });
        show();
        EXPECT_EQ(owner, &mainWindow);
    }
}

// A box shows the icon its type asks for, drawn by the style, and none when it asks for none.
TEST(QtMessageBoxIcons, EachTypeShowsItsIcon) {
    const struct {
        int type;
        QMessageBox::Icon icon;
    } cases[] = {{0, QMessageBox::NoIcon},
                 {16, QMessageBox::Critical},
                 {32, QMessageBox::Question},
                 {48, QMessageBox::Warning},
                 {64, QMessageBox::Information}};
    rt::QtMessageBox msg;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        bool drawn = false;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->icon();
                drawn = !box->iconPixmap().isNull();
                box->done(0);
            }
        });
        msg.show(rt::fromType(QStringLiteral("Text"), std::nullopt, c.type));
        EXPECT_EQ(shown, c.icon);
        EXPECT_EQ(drawn, c.icon != QMessageBox::NoIcon);
    }
}

} // namespace
