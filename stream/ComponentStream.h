// The binary stream of components' stored properties: values, components, forms and the form resources.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QString>

class QColor;

#include <functional>
#include <stdexcept>
#include <variant>

// A stored form that cannot be read: short or malformed bytes, or a component, property or value
// that does not fit the objects it is read into.
class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A property whose value has no stored form.
class EWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The tag byte in front of every stored value. The numbers are part of the stored format.
enum class TValueType : quint8 {
    Null = 0,  // ends a list
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    String = 6,  // 1-byte length, Latin-1
    Ident = 7,   // an enumeration value by name
    False = 8,
    True = 9,
    Binary = 10,  // 32-bit little-endian length, then the payload
    Int64 = 19,
    Utf8String = 20,  // 32-bit little-endian length, UTF-8
};

struct TIdent {
    QByteArray Name;
    bool operator==(const TIdent&) const = default;
};

struct TBinary {
    QByteArray Payload;
    bool operator==(const TBinary&) const = default;
};

// One stored value. Colours are stored as integers 0x00BBGGRR.
using TStoredValue = std::variant<bool, qint64, TIdent, QString, TBinary>;

// A colour as it is stored, and back; the stored value must lie in 0..0xFFFFFF.
qint64 StoredColour(const QColor& colour);
QColor ColourOfStored(qint64 stored);

struct TStoredProperty {
    QByteArray Name;  // "Caption", or through a sub-object "WaveData.Data"
    TStoredValue Value;
    bool operator==(const TStoredProperty&) const = default;
};

// A component as it stands in a stored form, with the components it holds.
struct TStoredComponent {
    QByteArray ClassName;
    QByteArray Name;
    QList<TStoredProperty> Properties;
    QList<TStoredComponent> Children;
};

// Through this an object declares data that no Q_PROPERTY holds, as named binary properties
// whose payload it reads and writes itself.
class TFiler {
public:
    using TDataReader = std::function<void(QIODevice& stream)>;
    using TDataWriter = std::function<void(QIODevice& stream)>;

    virtual ~TFiler() = default;
    // HasData false: the property is left out of a stored form.
    virtual void DefineBinaryProperty(const QByteArray& name, TDataReader readData, TDataWriter writeData,
                                      bool hasData) = 0;
};

// An object with defined binary properties besides its Q_PROPERTYs.
class TPersistent {
public:
    virtual ~TPersistent() = default;
    virtual void DefineProperties(TFiler& filer) = 0;
};

// The properties that Component stores: the Q_PROPERTYs of its own classes (not Qt's), through
// sub-objects with a dotted name, and its defined binary properties; values equal to the default
// its class declares (class info "<Property>.StoredDefault") are left out.
QList<TStoredProperty> StoredProperties(const QObject& component);

// Component's class, objectName and stored properties, without children.
TStoredComponent StoredComponent(const QObject& component);

// Sets one stored property on Component. Properties it does not store keep their values.
void ApplyStoredProperty(QObject& component, const TStoredProperty& property);

// The form stream: a signature, then the form as a component with its properties and children.
QByteArray WriteFormStream(const TStoredComponent& form);
TStoredComponent ReadFormStream(const QByteArray& stream);

// Applies each stored component's properties of a form stream to Form's descendant of that
// objectName and class, and the form's own properties to Form. Throws EReadError when the stream
// is malformed or does not fit Form; components read before the error keep what they read.
void ReadForm(const QByteArray& stream, QObject& form);

// Reads the form stream at ResourcePath (e.g. ":/forms/frmMain") and applies each stored
// component's properties to Form's descendant of that objectName and class. Throws EReadError
// when the resource is missing or does not fit Form.
void ReadFormResource(const QString& resourcePath, QObject& form);
