// What the Qt plug-ins share: the owner of their dialogs.
#pragma once

#include <QApplication>
#include <QWidget>

namespace emberloom::plugins {

// Dialogs are modal over the program's active window, when the toolkit knows one.
inline QWidget* dialogParent() { return QApplication::activeWindow(); }

}  // namespace emberloom::plugins
