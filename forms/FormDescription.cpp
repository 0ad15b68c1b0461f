// Parsing form descriptions: components, their properties and typed values.
#include "FormDescription.h"

#include "UWave.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Being noreturn, it can end ParseValue, which has no value to return there, and callers need no
// return after it.
[[noreturn]] void Fail(int LineNumber, const QString& Message)
{
    throw EDescriptionError(QStringLiteral("line %1: %2").arg(LineNumber).arg(Message).toStdString());
}

TStoredValue WaveValue(const QString& FileName, int LineNumber)
{
    // Through TWaveData itself, so the payload is exactly what a wave writes.
    TWaveData wave;
    wave.LoadFromFile(FileName);
    // A wave without data stops the build here instead of storing an empty payload in the form.
    if (wave.IsEmpty())
        Fail(LineNumber, QStringLiteral("no wave data in %1").arg(FileName));
    QBuffer payload;
    payload.open(QIODevice::WriteOnly);
    wave.WriteData(payload);
    return TBinary{payload.data()};
}

// The order of the tests matters: quoted text comes first, so "12" in quotes stays a string, and
// true and false come before the identifier pattern, which would also match them.
TStoredValue ParseValue(const QString& Text, const QString& BaseDirectory, int LineNumber)
{
    // The length test keeps a lone quote, which both starts and ends with one, from passing as a
    // string. Two quotes give the empty string, and quotes further inside are kept as they are.
    if (Text.size() >= 2 && Text.startsWith(u'"') && Text.endsWith(u'"'))
        return Text.mid(1, Text.size() - 2);
    if (Text == u"true" || Text == u"false")
        return Text == u"true";
    if (Text.startsWith(u"wave "))
        return WaveValue(QDir(BaseDirectory).filePath(Text.mid(5).trimmed()), LineNumber);
    bool isNumber = false;
    // Base 0 reads the prefix as C does, so 0x1F is 31 and 010 is 8. A number too large for 64
    // bits fails here, does not match the identifier pattern either, and ends in Fail.
    const qint64 number = Text.toLongLong(&isNumber, 0);
    if (isNumber)
        return number;
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (identifier.match(Text).hasMatch())
        return TIdent{Text.toLatin1()};
    Fail(LineNumber, QStringLiteral("cannot read the value %1").arg(Text));
}

}  // namespace

// Keeps the unclosed components as a stack whose last entry receives properties and children. A
// component joins its parent only at its own end, when it is complete, so children are stored in
// the order they close.
TStoredComponent ReadFormDescription(const QString& Text, const QString& BaseDirectory)
{
    QList<TStoredComponent> open;  // the form, then each component nested in the one before
    TStoredComponent form;
    bool formDone = false;
    const QStringList lines = Text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (formDone)
            Fail(lineNumber, QStringLiteral("text after the form's end"));
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words[0] == u"object") {
            if (words.size() != 3)
                Fail(lineNumber, QStringLiteral("expected: object <ClassName> <Name>"));
            open.append({words[1].toLatin1(), words[2].toLatin1(), {}, {}});
        } else if (line == u"end") {
            if (open.isEmpty())
                Fail(lineNumber, QStringLiteral("end without object"));
            // With B opened inside A, the first end takes B off and appends it to A; the second
            // takes A, leaves the stack empty and so finishes the form.
            TStoredComponent done = open.takeLast();
            if (open.isEmpty()) {
                form = std::move(done);
                formDone = true;
            } else {
                open.last().Children.append(std::move(done));
            }
        } else {
            const qsizetype equals = line.indexOf(u'=');
            // Refuses both a missing equals sign (-1) and an empty property name (0). The split is
            // at the first sign, so a value may contain more of them.
            if (equals <= 0 || open.isEmpty())
                Fail(lineNumber, QStringLiteral("expected: <Property> = <value> inside an object"));
            open.last().Properties.append({line.left(equals).trimmed().toLatin1(),
                                           ParseValue(line.mid(equals + 1).trimmed(), BaseDirectory, lineNumber)});
        }
    }
    // Also catches a description that holds nothing but blank lines and comments.
    if (!formDone)
        Fail(int(lines.size()), QStringLiteral("the form is not closed with end"));
    return form;
}
