// The build tool that gives the Windows installer the game's own words: each language's NSIS strings from its .qm.
//
// usage: zenkle_installer_texts <out.nsh> <NSIS language>[=<zenkle_<code>.qm>]...
// The first language is English, from the texts below as they stand; every other one reads its
// translation, where a text without one stays English, as in the game.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace {

struct InstallerText {
    const char* nsisName;
    const char* source;
};

// The context the .ts files keep them in; lupdate reads them from here.
constexpr const char* Context = "Installer";

constexpr InstallerText Texts[] = {
    //: The game's name as the installer, the Start menu and the list of apps show it.
    {"ZenkleName", QT_TRANSLATE_NOOP("Installer", "Zenkle")},
    //: The check box on the installer's last page that starts the game; & marks the key that ticks it.
    {"ZenkleRunText", QT_TRANSLATE_NOOP("Installer", "&Play Zenkle now")},
    //: Shown by the installer and the uninstaller while the game runs from the folder they would change.
    {"ZenkleRunning",
     QT_TRANSLATE_NOOP("Installer", "Zenkle is running. Close Zenkle, then choose Retry. Cancel leaves everything "
                                    "as it is.")},
};

// NSIS reads "$" as the start of a variable and "\"" as the end of the string.
QString NsisQuoted(const QString& text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == QLatin1Char('$'))
            quoted += QLatin1String("$$");
        else if (c == QLatin1Char('"'))
            quoted += QLatin1String("$\\\"");
        else if (c == QLatin1Char('\n'))
            quoted += QLatin1String("$\\r$\\n");
        else
            quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: zenkle_installer_texts out.nsh English German=zenkle_de.qm ...\n");
        return 2;
    }
    QString nsh;
    QTextStream out(&nsh);
    out << "; Made by zenkle_installer_texts from the game's translations; the first language is the default.\n";
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString language = arguments[i].section(QLatin1Char('='), 0, 0);
        const QString qm = arguments[i].section(QLatin1Char('='), 1);
        QTranslator translator;
        if (!qm.isEmpty() && !translator.load(qm)) {
            std::fprintf(stderr, "zenkle_installer_texts: cannot read %s\n", qPrintable(qm));
            return 1;
        }
        out << "!insertmacro MUI_LANGUAGE \"" << language << "\"\n";
        for (const InstallerText& text : Texts) {
            const QString translated = translator.translate(Context, text.source);
            out << "LangString " << text.nsisName << " ${LANG_" << language.toUpper() << "} "
                << NsisQuoted(translated.isEmpty() ? QString::fromUtf8(text.source) : translated) << '\n';
        }
    }
    out.flush();
    QFile file(arguments[1]);
    // With its byte order mark, makensis reads the file as UTF-8 whatever the build machine's locale.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("\xEF\xBB\xBF") != 3 ||
        file.write(nsh.toUtf8()) < 0) {
        std::fprintf(stderr, "zenkle_installer_texts: cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
