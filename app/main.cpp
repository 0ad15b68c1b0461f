// Program entry: the application, the main window, and the message loop.
#include "DialogLook.h"
#include "GameAccessibility.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DialogLook::UseScriptOf(InstallTranslations(application));
    InstallGameAccessibility();
    CloseWindowsOnTerminationSignals();
    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
