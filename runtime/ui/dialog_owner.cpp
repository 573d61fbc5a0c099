/*
 * Picks the window that owns a dialog, and makes a dialog that is owned elsewhere transient for
 * that window, creating both native windows first because windowHandle is null until they exist.
 */
#include "dialog_owner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace rt {

QWidget* dialogOwner(QWidget* mainWindow) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return mainWindow;
}

void keepOver(QWidget& dialog, QWidget* owner) {
    if (!owner) return;
    dialog.createWinId();
    owner->window()->createWinId();
    dialog.windowHandle()->setTransientParent(owner->window()->windowHandle());
}

} // namespace rt
