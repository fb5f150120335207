#include "quillon_app.h"

#include "program_info.h"
#include "quillon_dlg.h"
#include "shell.h"
#include "translations.h"

namespace tessaro {

CQuillonApp::CQuillonApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("tessaro"));
    setApplicationVersion(VersionText());
    // Lets the desktop match the window to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral(TESSARO_APP_ID));
    setWindowIcon(ProgramIcon());
    m_translations = std::make_unique<Translations>(QLocale::system());
}

CQuillonApp::~CQuillonApp() = default;

bool CQuillonApp::InitInstance(const std::optional<QString>& keyfile) {
    DesktopShell shell;
    CQuillonDlg dialog(shell);
    if (keyfile) dialog.OpenKeyfile(*keyfile);
    dialog.exec();
    return false;
}

}  // namespace tessaro
