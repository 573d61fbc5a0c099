#pragma once

#include "../message_box.h"

#include <QPointer>
#include <QWidget>

namespace rt {

// Message boxes as QMessageBox, each owned by the window that asks (dialogOwner).
class QtMessageBox : public MessageBox {
public:
    MbAnswer show(const MbRequest& request) override;
    void beep() override;
    // The program's main window, which owns a box that no other window asks for.
    void setOwner(QWidget* mainWindow) { mainWindow_ = mainWindow; }

private:
    QPointer<QWidget> mainWindow_;
};

} // namespace rt
