// The program: one application object that runs the main window as its only window and ends
// when that window closes.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>
#include <optional>

namespace tessaro {

class Translations;

class CQuillonApp : public QApplication {
    Q_OBJECT

public:
    CQuillonApp(int& argc, char** argv);
    ~CQuillonApp() override;

    // Runs the main window until it closes, with `keyfile` (the one the command line named)
    // chosen once it is up. Always false: there is nothing to run afterwards.
    bool InitInstance(const std::optional<QString>& keyfile);

private:
    std::unique_ptr<Translations> m_translations;  // the desktop's language, while the app runs
};

}  // namespace tessaro
