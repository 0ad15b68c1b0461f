// Build tool: turns a form description and the files it names into the form's stored properties.
#include "FormDescription.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Wrong usage exits with 2; a failure to read, parse or write exits with 1.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: zenkle_formstream <description> <form stream>\n");
        return 2;
    }
    const QString descriptionName = arguments[1];
    QFile description(descriptionName);
    if (!description.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(descriptionName));
        return 1;
    }
    try {
        // Wave files are looked up beside the description, whatever the working directory. The
        // output is opened only after parsing succeeds, so a bad description leaves an earlier
        // result in place.
        const TStoredComponent form =
            ReadFormDescription(QString::fromUtf8(description.readAll()), QFileInfo(descriptionName).absolutePath());
        QSaveFile out(arguments[2]);
        // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
        // write does not leave a half-written form stream.
        if (!out.open(QIODevice::WriteOnly) || out.write(WriteFormStream(form)) < 0 || !out.commit()) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(arguments[2]));
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(descriptionName), error.what());
        return 1;
    }
    return 0;
}
