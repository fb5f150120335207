// The busy cursor over the whole program while a long piece of work blocks the window.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace tessaro {

// Restores the normal cursor however the scope is left. Keep message boxes outside the scope, so
// the user is never shown a busy cursor over a box that waits for them.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace tessaro
