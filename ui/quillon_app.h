// The program: one application object that runs the main window as its only window and ends
// when that window closes.
#pragma once

#include <QApplication>
#include <QString>
#include <optional>

namespace tessaro {

class CQuillonApp : public QApplication {
    Q_OBJECT

public:
    CQuillonApp(int& argc, char** argv);

    // Runs the main window until it closes, with `keyfile` (the one the command line named)
    // chosen once it is up. Always false: there is nothing to run afterwards.
    bool InitInstance(const std::optional<QString>& keyfile);
};

}  // namespace tessaro
