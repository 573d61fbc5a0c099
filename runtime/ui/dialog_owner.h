#pragma once

class QWidget;

namespace rt {

// The window that asks for a dialog or a message box, which the dialog lies over: the modal window that
// runs, else the active window, else `mainWindow`. A program started without a click may have no active
// window yet, and the window manager activates a window only after the one shown over it has gone.
QWidget* dialogOwner(QWidget* mainWindow);

// Makes `dialog`, a window that its caller owns and so no Qt child of `owner`, a window of `owner` all
// the same: transient for it, so that the window manager keeps it above `owner` without a taskbar entry
// of its own, and centred on it when shown.
void keepOver(QWidget& dialog, QWidget* owner);

} // namespace rt
