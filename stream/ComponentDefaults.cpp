// Comparing a stored value with the default its class declares for the property.
#include "ComponentDefaults.h"

#include <QColor>

namespace {

// Gathers the call operators of the lambdas it is built from into one overload set, so that
// std::visit below picks the branch by the type the value holds.
template <typename... Ts> struct TOverloaded : Ts... {
    using Ts::operator()...;
};
// Not every C++20 compiler deduces an aggregate's bases from its initialiser list yet.
template <typename... Ts> TOverloaded(Ts...) -> TOverloaded<Ts...>;

}  // namespace

bool IsStoredDefault(const QMetaObject& metaClass, const QMetaProperty& property, const TStoredValue& value)
{
    // The lookup starts at the class itself and goes on to its base classes, so a derived class
    // may override an inherited default.
    const int index = metaClass.indexOfClassInfo(QByteArray(property.name()).append(".StoredDefault").constData());
    if (index < 0)
        return false;
    const QByteArray text = metaClass.classInfo(index).value();
    return std::visit(TOverloaded{
                          [&](bool v) { return text == (v ? "true" : "false"); },
                          [&](qint64 v) {
                              // Colours arrive as integers with red in the lowest byte, so the
                              // text is parsed and converted first: "#ff0000" matches 255.
                              if (property.metaType().id() == QMetaType::QColor) {
                                  const QColor colour(QString::fromLatin1(text));
                                  return colour.isValid() && v == StoredColour(colour);
                              }
                              bool ok = false;
                              // A failed parse returns 0, so without ok an unreadable text would
                              // match a stored 0.
                              return text.toLongLong(&ok, 0) == v && ok;
                          },
                          [&](const TIdent& v) { return text == v.Name; },
                          [&](const QString& v) { return QString::fromUtf8(text) == v; },
                          [&](const TBinary&) { return false; },
                      },
                      value);
}
