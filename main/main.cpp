// Program entry: the application, the main window, and the message loop.
#include "uMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
