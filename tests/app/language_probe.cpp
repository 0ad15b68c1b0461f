// Starts as the program does and prints the language it chose from the environment, then the Game menu's
// title in that language, one a line.
#include "Translations.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    out << InstallTranslations(application) << '\n' << QCoreApplication::translate("TfrmMain", "&Game") << '\n';
    return 0;
}
