// Writing and reading components' stored properties in their binary framing.
#include "ComponentStream.h"

#include "ComponentDefaults.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QMetaProperty>
#include <QtEndian>

#include <limits>

namespace {

// Opens every stream: WriteFormStream puts it ahead of the root component, and ReadFormStream
// refuses input that starts otherwise.
const QByteArray Signature = QByteArrayLiteral("TPF0");
// Forms nest a few levels at most; the bound keeps a malformed stream from exhausting the stack.
constexpr int MaxNesting = 32;

// ---- The framing -------------------------------------------------------------------------------

class TWriter {
public:
    void WriteBytes(const QByteArray& bytes) { Out.append(bytes); }
    void WriteByte(quint8 byte) { Out.append(char(byte)); }
    void WriteType(TValueType type) { WriteByte(quint8(type)); }
    // Puts the low byte first whatever the host's byte order: qint16 300 goes out as 2C 01.
    template <typename T> void WriteLittleEndian(T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        Out.append(bytes, sizeof(T));
    }

    // Names and identifiers: a length byte, then the bytes.
    void WriteShortString(const QByteArray& text)
    {
        // One length byte can count no further than 255, and a zero length is what the reader
        // takes for the end of a list, so an empty name would cut the properties short.
        if (text.isEmpty() || text.size() > 255)
            throw EWriteError("Name must be 1 to 255 characters: " + text.toStdString());
        WriteByte(quint8(text.size()));
        WriteBytes(text);
    }

    void WriteValue(const TStoredValue& value)
    {
        std::visit([this](const auto& v) { Write(v); }, value);
    }

    // Lays out a component as class name, name, the properties as name and value pairs, an end
    // mark, the children in the same layout, and a second end mark. ReadComponent depends on this
    // order, and a component without children still writes both marks.
    void WriteComponent(const TStoredComponent& component, int depth)
    {
        // The root has depth 0, so 32 levels below it pass and the next one fails. ReadComponent
        // applies the same bound, so nesting that can be written can also be read.
        if (depth > MaxNesting)
            throw EWriteError("Components nest too deeply");
        WriteShortString(component.ClassName);
        WriteShortString(component.Name);
        for (const TStoredProperty& p : component.Properties) {
            WriteShortString(p.Name);
            WriteValue(p.Value);
        }
        WriteType(TValueType::Null);
        for (const TStoredComponent& child : component.Children)
            WriteComponent(child, depth + 1);
        WriteType(TValueType::Null);
    }

    QByteArray Out;

private:
    void Write(bool value) { WriteType(value ? TValueType::True : TValueType::False); }
    // For example, 127 and -128 go out as Int8, 128 as Int16 and 40000 as Int32. The width is only
    // an encoding: ReadValue widens them all back to qint64.
    void Write(qint64 value)
    {
        // The smallest integer type that holds the value, as the format's readers expect.
        if (value >= std::numeric_limits<qint8>::min() && value <= std::numeric_limits<qint8>::max()) {
            WriteType(TValueType::Int8);
            WriteLittleEndian(qint8(value));
        } else if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max()) {
            WriteType(TValueType::Int16);
            WriteLittleEndian(qint16(value));
        } else if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()) {
            WriteType(TValueType::Int32);
            WriteLittleEndian(qint32(value));
        } else {
            WriteType(TValueType::Int64);
            WriteLittleEndian(value);
        }
    }
    void Write(const TIdent& value)
    {
        WriteType(TValueType::Ident);
        WriteShortString(value.Name);
    }
    void Write(const QString& value)
    {
        // Latin-1 cannot hold every character, so the text is converted back and compared to
        // detect a loss. A short text with "é" survives and stays a String of one byte per
        // character; one with "€" does not and goes out as UTF-8. So does any text over 255
        // characters, which the length byte could not count.
        const QByteArray latin1 = value.toLatin1();
        if (latin1.size() <= 255 && QString::fromLatin1(latin1) == value) {
            WriteType(TValueType::String);
            WriteByte(quint8(latin1.size()));
            WriteBytes(latin1);
        } else {
            const QByteArray utf8 = value.toUtf8();
            WriteType(TValueType::Utf8String);
            WriteLittleEndian(qint32(utf8.size()));
            WriteBytes(utf8);
        }
    }
    void Write(const TBinary& value)
    {
        WriteType(TValueType::Binary);
        WriteLittleEndian(qint32(value.Payload.size()));
        WriteBytes(value.Payload);
    }
};

// A cursor over the stream's bytes. The other reads get their bytes through ReadBytes, which alone
// moves Position and checks the bounds; ReadByteAhead looks without moving and does its own check.
class TReader {
public:
    explicit TReader(const QByteArray& bytes) : In(bytes) {}

    QByteArray ReadBytes(qint64 count)
    {
        // Comparing with what is left avoids adding an untrusted count to Position. With 10 bytes
        // and Position 8, a count of 3 exceeds the 2 left and throws before Position moves.
        // Negative counts, which the 32-bit lengths of texts and binaries can yield, are refused
        // here too.
        if (count < 0 || count > In.size() - Position)
            throw EReadError("Stream read error");
        const QByteArray bytes = In.mid(Position, count);
        Position += count;
        return bytes;
    }
    quint8 ReadByte() { return quint8(ReadBytes(1).at(0)); }
    template <typename T> T ReadLittleEndian() { return qFromLittleEndian<T>(ReadBytes(sizeof(T)).constData()); }
    // May be empty, as a String value may; names go through ReadName or ReadNameOrEnd instead.
    QByteArray ReadShortString() { return ReadBytes(ReadByte()); }
    bool AtEnd() const { return Position == In.size(); }

    // A class, component or identifier name, which is never empty: a stream that reads must write again.
    QByteArray ReadName()
    {
        const QByteArray name = ReadShortString();
        if (name.isEmpty())
            throw EReadError("Invalid stream format");
        return name;
    }

    // The next name of a list, or an empty one at the list's end.
    QByteArray ReadNameOrEnd()
    {
        const quint8 length = ReadByte();
        return length == 0 ? QByteArray() : ReadBytes(length);
    }

    TStoredValue ReadValue()
    {
        // Any byte can be cast to the enumeration, so type bytes without a case, the end mark
        // included, reach the default and throw.
        switch (TValueType(ReadByte())) {
        case TValueType::False: return false;
        case TValueType::True: return true;
        case TValueType::Int8: return qint64(ReadLittleEndian<qint8>());
        case TValueType::Int16: return qint64(ReadLittleEndian<qint16>());
        case TValueType::Int32: return qint64(ReadLittleEndian<qint32>());
        case TValueType::Int64: return ReadLittleEndian<qint64>();
        case TValueType::Ident: return TIdent{ReadName()};
        case TValueType::String: return QString::fromLatin1(ReadShortString());
        case TValueType::Utf8String: return QString::fromUtf8(ReadBytes(ReadLittleEndian<qint32>()));
        case TValueType::Binary: return TBinary{ReadBytes(ReadLittleEndian<qint32>())};
        default: throw EReadError("Invalid property value");
        }
    }

    TStoredComponent ReadComponent(int depth)
    {
        if (depth > MaxNesting)
            throw EReadError("Components nest too deeply");
        TStoredComponent component;
        component.ClassName = ReadName();
        component.Name = ReadName();
        while (true) {
            const QByteArray name = ReadNameOrEnd();
            if (name.isEmpty())
                break;
            component.Properties.append({name, ReadValue()});
        }
        // The next byte is either the end mark or the length of a child's class name. It is only
        // peeked at, because ReadComponent must read that length itself.
        while (ReadByteAhead() != 0)
            component.Children.append(ReadComponent(depth + 1));
        // Takes the end mark the loop stopped at; left in place, it would be read as the end of
        // the parent's children.
        ReadByte();
        return component;
    }

private:
    quint8 ReadByteAhead() const
    {
        if (Position >= In.size())
            throw EReadError("Stream read error");
        return quint8(In.at(Position));
    }

    const QByteArray In;
    qint64 Position = 0;
};

// ---- Properties of live objects ------------------------------------------------------------------

// The properties a component stores are those of its own classes; Qt's classes (named Q...)
// contribute none, so geometry and the like stay with the code that builds the window.
int FirstOwnProperty(const QMetaObject& metaClass)
{
    // propertyCount includes inherited properties, so the count of the nearest Qt base class is
    // the index of the first property declared below it. A class derived straight from QObject,
    // which has only objectName, starts at 1. For a Qt class itself the start equals its own
    // count, which leaves no properties.
    const QMetaObject* firstQtClass = &metaClass;
    while (firstQtClass != nullptr && firstQtClass->className()[0] != 'Q')
        firstQtClass = firstQtClass->superClass();
    return firstQtClass != nullptr ? firstQtClass->propertyCount() : 0;
}

bool IsOwnStoredProperty(const QMetaObject& metaClass, int index)
{
    // Also refuses the -1 that indexOfProperty gives for an unknown name, so ApplyToObject can
    // pass its result here unchecked. Properties declared with STORED false are neither written
    // nor accepted on reading.
    return index >= FirstOwnProperty(metaClass) && index < metaClass.propertyCount() &&
           metaClass.property(index).isStored();
}

QList<QMetaProperty> OwnProperties(const QMetaObject& metaClass)
{
    QList<QMetaProperty> properties;
    for (int i = FirstOwnProperty(metaClass); i < metaClass.propertyCount(); ++i) {
        if (IsOwnStoredProperty(metaClass, i))
            properties.append(metaClass.property(i));
    }
    return properties;
}

// Such a property is not a value of its own: AppendStoredProperties and ApplyToObject step into
// the object it points to, and its properties get dotted names.
bool HoldsSubObject(const QMetaProperty& property)
{
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// Bool is left out on purpose, since it has stored values of its own, True and False.
bool IsIntegral(const QMetaType& type)
{
    switch (type.id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

// Turns a live property into its stored form; PropertyValue does the reverse, so a type added to
// one needs its counterpart in the other.
TStoredValue StoredValue(const QObject& component, const QMetaProperty& property)
{
    const QVariant value = property.read(&component);
    if (property.isEnumType() && !property.isFlagType()) {
        // Enumerations are stored by name, so their numbers may change without breaking stored
        // forms, but renaming a value does break them. A number without a name cannot be stored.
        const char* key = property.enumerator().valueToKey(value.toInt());
        if (key == nullptr)
            throw EWriteError(std::string("Value out of range for ") + property.name());
        return TIdent{key};
    }
    const QMetaType type = property.metaType();
    if (type.id() == QMetaType::Bool)
        return value.toBool();
    if (IsIntegral(type))
        return value.toLongLong();
    if (type.id() == QMetaType::QString)
        return value.toString();
    if (type.id() == QMetaType::QColor)
        return StoredColour(value.value<QColor>());
    // Reached by types such as floating-point numbers. One such property makes storing the whole
    // component fail, unless it is declared with STORED false.
    throw EWriteError(std::string("No stored form for property ") + property.name());
}

QVariant PropertyValue(const QMetaProperty& property, const TStoredValue& value)
{
    const auto invalid = [&] { return EReadError(std::string("Invalid property value for ") + property.name()); };
    if (property.isEnumType() && !property.isFlagType()) {
        const auto* ident = std::get_if<TIdent>(&value);
        bool ok = false;
        // ok stays false when the value is no identifier and becomes false when the name is
        // unknown, so one test covers both.
        const int v = ident != nullptr ? property.enumerator().keyToValue(ident->Name.constData(), &ok) : 0;
        if (!ok)
            throw invalid();
        return v;
    }
    const QMetaType type = property.metaType();
    if (type.id() == QMetaType::Bool) {
        if (const auto* b = std::get_if<bool>(&value))
            return *b;
        throw invalid();
    }
    if (IsIntegral(type) || type.id() == QMetaType::QColor) {
        const auto* i = std::get_if<qint64>(&value);
        if (i == nullptr)
            throw invalid();
        if (type.id() == QMetaType::QColor) {
            // A stored colour with a high byte names a system colour, which has no QColor.
            if (*i < 0 || *i > 0xFFFFFF)
                throw invalid();
            return ColourOfStored(*i);
        }
        QVariant v = QVariant::fromValue(*i);
        // A value the property's type cannot hold is refused rather than cut or wrapped round.
        const bool isUnsigned = type.id() == QMetaType::UChar || type.id() == QMetaType::UShort ||
                                type.id() == QMetaType::UInt || type.id() == QMetaType::ULong ||
                                type.id() == QMetaType::ULongLong;
        // Comparing back is not enough for unsigned types: -1 converted to ULongLong wraps to the
        // largest value, and toLongLong turns that into -1 again, so negative values are refused
        // first.
        if ((isUnsigned && *i < 0) || !v.convert(type) || v.toLongLong() != *i)
            throw invalid();
        return v;
    }
    if (type.id() == QMetaType::QString) {
        if (const auto* s = std::get_if<QString>(&value))
            return *s;
        throw invalid();
    }
    throw invalid();
}

// A property that an object declares in code through DefineProperties. Its functions may refer to
// that object, as those of TWaveData do, so an entry must not outlive it.
struct TDefinedProperty {
    QByteArray Name;
    TFiler::TDataReader ReadData;
    TFiler::TDataWriter WriteData;
    bool HasData;
};

// Only records what DefineProperties declares and runs none of it, so one declaration serves both
// directions: AppendStoredProperties later calls WriteData, and ApplyToObject calls ReadData.
class TPropertyCollector : public TFiler {
public:
    void DefineBinaryProperty(const QByteArray& name, TDataReader readData, TDataWriter writeData,
                              bool hasData) override
    {
        Defined.append({name, std::move(readData), std::move(writeData), hasData});
    }
    QList<TDefinedProperty> Defined;
};

QList<TDefinedProperty> DefinedProperties(QObject& object)
{
    TPropertyCollector collector;
    // A cast across to a second base class, which needs the run-time type. Objects that are not
    // TPersistent simply have no defined properties.
    if (auto* persistent = dynamic_cast<TPersistent*>(&object))
        persistent->DefineProperties(collector);
    return collector.Defined;
}

// Appends the object's declared properties, then its defined ones, and recurses into sub-objects
// with a longer prefix. A TWave reaches its TWaveData through WaveData, so a wave of 5 bytes is
// stored as "WaveData.Data" with a payload of 9 bytes, the count included.
void AppendStoredProperties(QObject& object, const QByteArray& prefix, QList<TStoredProperty>& stored)
{
    for (const QMetaProperty& property : OwnProperties(*object.metaObject())) {
        const QByteArray name = prefix + property.name();
        if (HoldsSubObject(property)) {
            // A null sub-object adds nothing to the list.
            if (QObject* sub = property.read(&object).value<QObject*>())
                AppendStoredProperties(*sub, name + '.', stored);
            continue;
        }
        TStoredValue value = StoredValue(object, property);
        // The default is looked up in the class of the object that holds the property, so a
        // sub-object's defaults come from its own class.
        if (!IsStoredDefault(*object.metaObject(), property, value))
            stored.append({name, std::move(value)});
    }
    for (const TDefinedProperty& defined : DefinedProperties(object)) {
        // An empty wave, for one, reports no data and leaves no entry at all.
        if (!defined.HasData)
            continue;
        QBuffer payload;
        payload.open(QIODevice::WriteOnly);
        defined.WriteData(payload);
        stored.append({prefix + defined.Name, TBinary{payload.data()}});
    }
}

// Follows a dotted name one object at a time: "WaveData.Data" finds the WaveData object, then
// applies "Data" to it. name shrinks on the way, while fullName stays whole for the error
// messages.
void ApplyToObject(QObject& object, const QByteArray& name, const TStoredValue& value, const QByteArray& fullName)
{
    const auto noSuchProperty = [&] { return EReadError("Property " + fullName.toStdString() + " does not exist"); };
    const int dot = name.indexOf('.');
    const QByteArray head = dot < 0 ? name : name.left(dot);
    const QMetaObject& meta = *object.metaObject();
    const int index = meta.indexOfProperty(head.constData());
    const bool own = IsOwnStoredProperty(meta, index);
    if (dot >= 0) {
        // Testing own first matters, since the index is -1 for an unknown name.
        if (!own || !HoldsSubObject(meta.property(index)))
            throw noSuchProperty();
        QObject* sub = meta.property(index).read(&object).value<QObject*>();
        if (sub == nullptr)
            throw noSuchProperty();
        ApplyToObject(*sub, name.mid(dot + 1), value, fullName);
        return;
    }
    // A declared property takes precedence over a defined one of the same name. A sub-object named
    // without a dot is not assigned here; it falls through and ends as an unknown property unless
    // a defined one matches.
    if (own && !HoldsSubObject(meta.property(index))) {
        // write also reports failure for a property without a setter, which is raised rather than
        // passed over.
        if (!meta.property(index).write(&object, PropertyValue(meta.property(index), value)))
            throw EReadError("Invalid property value for " + fullName.toStdString());
        return;
    }
    for (const TDefinedProperty& defined : DefinedProperties(object)) {
        if (defined.Name != name)
            continue;
        const auto* binary = std::get_if<TBinary>(&value);
        if (binary == nullptr)
            throw EReadError("Invalid property value for " + fullName.toStdString());
        // The reader gets a buffer with this payload only, so a wrong count inside it cannot run
        // on into the properties that follow.
        QBuffer payload;
        payload.setData(binary->Payload);
        payload.open(QIODevice::ReadOnly);
        defined.ReadData(payload);
        return;
    }
    throw noSuchProperty();
}

// Fills components that already exist and creates none. Each is looked up by objectName in the
// whole form, at every level of the stored tree, so names must be unique within the form, while
// the live parents may differ from the stored ones.
void ApplyToDescendants(QObject& form, const TStoredComponent& stored)
{
    for (const TStoredComponent& child : stored.Children) {
        QObject* component = form.findChild<QObject*>(QString::fromLatin1(child.Name));
        // A live component of a derived class is accepted too.
        if (component == nullptr || !component->inherits(child.ClassName.constData()))
            throw EReadError("Component " + child.Name.toStdString() + " of class " + child.ClassName.toStdString() +
                             " not found in " + stored.Name.toStdString());
        for (const TStoredProperty& property : child.Properties)
            ApplyStoredProperty(*component, property);
        ApplyToDescendants(form, child);
    }
}

}  // namespace

// Red goes in the lowest byte, the reverse of the "#rrggbb" order: "#c08040" becomes 0x4080C0.
// Alpha is dropped.
qint64 StoredColour(const QColor& colour)
{
    return qint64(colour.red()) | qint64(colour.green()) << 8 | qint64(colour.blue()) << 16;
}

// The inverse of StoredColour: 0x4080C0 gives red 192, green 128 and blue 64. Higher bits are
// ignored here, so PropertyValue checks the range beforehand.
QColor ColourOfStored(qint64 stored)
{
    return QColor(int(stored & 0xFF), int(stored >> 8 & 0xFF), int(stored >> 16 & 0xFF));
}

QList<TStoredProperty> StoredProperties(const QObject& component)
{
    QList<TStoredProperty> stored;
    // Writing reads properties only, but defined properties are declared through a non-const object.
    AppendStoredProperties(const_cast<QObject&>(component), QByteArray(), stored);
    return stored;
}

TStoredComponent StoredComponent(const QObject& component)
{
    // Children start out empty and are left to the caller. The name must not be empty, or
    // WriteShortString refuses it, and it is kept in Latin-1 because ApplyToDescendants looks it
    // up that way.
    return {component.metaObject()->className(), component.objectName().toLatin1(), StoredProperties(component), {}};
}

void ApplyStoredProperty(QObject& component, const TStoredProperty& property)
{
    ApplyToObject(component, property.Name, property.Value, property.Name);
}

QByteArray WriteFormStream(const TStoredComponent& form)
{
    TWriter writer;
    writer.WriteBytes(Signature);
    writer.WriteComponent(form, 0);
    return writer.Out;
}

TStoredComponent ReadFormStream(const QByteArray& stream)
{
    TReader reader(stream);
    if (reader.ReadBytes(Signature.size()) != Signature)
        throw EReadError("Invalid stream format");
    TStoredComponent form = reader.ReadComponent(0);
    // Bytes after the root component mean the framing was misread or the input is no single form,
    // so they are refused.
    if (!reader.AtEnd())
        throw EReadError("Invalid stream format");
    return form;
}

void ReadFormResource(const QString& resourcePath, QObject& form)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError("Resource " + resourcePath.toStdString() + " not found");
    ReadForm(file.readAll(), form);
}

void ReadForm(const QByteArray& stream, QObject& form)
{
    // The whole stream is parsed before the form is touched, so broken framing changes nothing. An
    // unknown name or a bad value shows up only while applying, when earlier properties are
    // already set. The root's class and name are not compared with the form's.
    const TStoredComponent stored = ReadFormStream(stream);
    for (const TStoredProperty& property : stored.Properties)
        ApplyStoredProperty(form, property);
    ApplyToDescendants(form, stored);
}
