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

// Converts between live QObjects and a tagged byte stream, with a tree of TStoredComponent as the
// middle stage. On the way out, properties are gathered from an object into stored values, and
// TWriter later frames a finished tree. On the way in, TReader parses the whole stream before an
// object is touched, so malformed framing leaves the form unchanged. The values are then applied
// one by one, and a mismatch at that stage throws with the earlier ones already set. Both
// directions must agree on tags, length fields and the zero bytes that end lists.
const QByteArray Signature = QByteArrayLiteral("TPF0");
// Forms nest a few levels at most; the bound keeps a malformed stream from exhausting the stack.
constexpr int MaxNesting = 32;

// ---- The framing -------------------------------------------------------------------------------

class TWriter {
public:
    void WriteBytes(const QByteArray& Bytes) { Out.append(Bytes); }
    void WriteByte(quint8 Byte) { Out.append(char(Byte)); }
    void WriteType(TValueType Type) { WriteByte(quint8(Type)); }
    // T alone decides how many bytes go out, so callers cast to the width their tag promises:
    // qint16(300) becomes 2C 01.
    template <typename T> void WriteLittleEndian(T Value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(Value, bytes);
        Out.append(bytes, sizeof(T));
    }

    // Names and identifiers: a length byte, then the bytes.
    void WriteShortString(const QByteArray& Text)
    {
        // The length must fit its single byte, and an empty name would write a lone zero, which a
        // reader takes for the end of a list.
        if (Text.isEmpty() || Text.size() > 255)
            throw EWriteError("Name must be 1 to 255 characters: " + Text.toStdString());
        WriteByte(quint8(Text.size()));
        WriteBytes(Text);
    }

    void WriteValue(const TStoredValue& Value)
    {
        // The alternative held by the variant selects the private Write overload, and with it the
        // tag.
        std::visit([this](const auto& v) { Write(v); }, Value);
    }

    void WriteComponent(const TStoredComponent& Component, int Depth)
    {
        // The form itself is depth 0, so depth 32 is still accepted and 33 is refused.
        // ReadComponent applies the same bound, so nesting never stops a written stream from being
        // read back.
        if (Depth > MaxNesting)
            throw EWriteError("Components nest too deeply");
        WriteShortString(Component.ClassName);
        WriteShortString(Component.Name);
        for (const TStoredProperty& p : Component.Properties) {
            WriteShortString(p.Name);
            WriteValue(p.Value);
        }
        // Null is the byte 0, which stands where the next property name's length would be.
        // ReadNameOrEnd relies on names never having length 0.
        WriteType(TValueType::Null);
        for (const TStoredComponent& child : Component.Children)
            WriteComponent(child, Depth + 1);
        // This second zero ends the children. It is written even when there are none, because
        // ReadComponent expects both terminators.
        WriteType(TValueType::Null);
    }

    QByteArray Out;

private:
    void Write(bool Value) { WriteType(Value ? TValueType::True : TValueType::False); }
    // As an example, 100 fits a signed byte and becomes 02 64, while 200 exceeds 127 and becomes
    // 03 C8 00. The reader widens them all to qint64 again, so the width chosen here is invisible
    // after loading.
    void Write(qint64 Value)
    {
        // The smallest integer type that holds the value, as the format's readers expect.
        if (Value >= std::numeric_limits<qint8>::min() && Value <= std::numeric_limits<qint8>::max()) {
            WriteType(TValueType::Int8);
            WriteLittleEndian(qint8(Value));
        } else if (Value >= std::numeric_limits<qint16>::min() && Value <= std::numeric_limits<qint16>::max()) {
            WriteType(TValueType::Int16);
            WriteLittleEndian(qint16(Value));
        } else if (Value >= std::numeric_limits<qint32>::min() && Value <= std::numeric_limits<qint32>::max()) {
            WriteType(TValueType::Int32);
            WriteLittleEndian(qint32(Value));
        } else {
            WriteType(TValueType::Int64);
            WriteLittleEndian(Value);
        }
    }
    void Write(const TIdent& Value)
    {
        WriteType(TValueType::Ident);
        WriteShortString(Value.Name);
    }
    void Write(const QString& Value)
    {
        // Latin-1 conversion replaces characters it cannot hold, so the text is converted back and
        // compared to detect a loss. "é" survives as one byte, whereas "€" does not and goes out
        // as UTF-8, as does a text longer than 255 characters.
        const QByteArray latin1 = Value.toLatin1();
        if (latin1.size() <= 255 && QString::fromLatin1(latin1) == Value) {
            WriteType(TValueType::String);
            WriteByte(quint8(latin1.size()));
            WriteBytes(latin1);
        } else {
            const QByteArray utf8 = Value.toUtf8();
            WriteType(TValueType::Utf8String);
            WriteLittleEndian(qint32(utf8.size()));
            WriteBytes(utf8);
        }
    }
    void Write(const TBinary& Value)
    {
        WriteType(TValueType::Binary);
        WriteLittleEndian(qint32(Value.Payload.size()));
        WriteBytes(Value.Payload);
    }
};

// A forward-only cursor over the bytes. Its reads go through ReadBytes, which is where the bounds
// are checked, apart from the peek in ReadByteAhead.
class TReader {
public:
    explicit TReader(const QByteArray& Bytes) : In(Bytes) {}

    QByteArray ReadBytes(qint64 Count)
    {
        // Comparing with the bytes that remain avoids an addition that could overflow. The test
        // must come before mid(), which would quietly return fewer bytes. It also refuses the
        // negative counts that a corrupt 32-bit length can produce.
        if (Count < 0 || Count > In.size() - Position)
            throw EReadError("Stream read error");
        const QByteArray bytes = In.mid(Position, Count);
        Position += Count;
        return bytes;
    }
    quint8 ReadByte() { return quint8(ReadBytes(1).at(0)); }
    template <typename T> T ReadLittleEndian() { return qFromLittleEndian<T>(ReadBytes(sizeof(T)).constData()); }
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
        // The tag decides how many bytes follow, so an unknown one cannot be skipped and ends the
        // read. Null lands in the default branch too, because it ends lists and is not a value.
        switch (TValueType(ReadByte())) {
        case TValueType::False: return false;
        case TValueType::True: return true;
        // The signed type is read first and then widened, which keeps the sign: the byte FF
        // becomes -1, not 255.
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

    // Mirrors WriteComponent step by step: class, name, properties up to a zero, children up to a
    // zero. A change to the order in one must be made in the other.
    TStoredComponent ReadComponent(int Depth)
    {
        if (Depth > MaxNesting)
            throw EReadError("Components nest too deeply");
        TStoredComponent component;
        component.ClassName = ReadName();
        component.Name = ReadName();
        while (true) {
            const QByteArray name = ReadNameOrEnd();
            if (name.isEmpty())
                break;
            // The value has to be consumed right after its name, since the next name starts where
            // the value ends.
            component.Properties.append({name, ReadValue()});
        }
        // A non-zero byte here is the length of the next child's class name. It is only peeked at,
        // because the recursive call must read it again as part of that name.
        while (ReadByteAhead() != 0)
            component.Children.append(ReadComponent(Depth + 1));
        // Steps over the zero that ended the children, so that the parent continues at the next
        // sibling or at its own terminator.
        ReadByte();
        return component;
    }

private:
    // Leaves Position where it is, and needs its own bounds check because it does not go through
    // ReadBytes.
    quint8 ReadByteAhead() const
    {
        if (Position >= In.size())
            throw EReadError("Stream read error");
        return quint8(In.at(Position));
    }

    const QByteArray In;
    // Stays within 0..In.size(), as it advances only after the check in ReadBytes.
    qint64 Position = 0;
};

// ---- Properties of live objects ------------------------------------------------------------------

// The properties a component stores are those of its own classes; Qt's classes (named Q...)
// contribute none, so geometry and the like stay with the code that builds the window.
int FirstOwnProperty(const QMetaObject& Class)
{
    const QMetaObject* firstQtClass = &Class;
    while (firstQtClass != nullptr && firstQtClass->className()[0] != 'Q')
        firstQtClass = firstQtClass->superClass();
    return firstQtClass != nullptr ? firstQtClass->propertyCount() : 0;
}

// Also takes the -1 that indexOfProperty returns for an unknown name: the lower bound is at least
// 0, so the answer is false before property() is called.
bool IsOwnStoredProperty(const QMetaObject& Class, int Index)
{
    return Index >= FirstOwnProperty(Class) && Index < Class.propertyCount() && Class.property(Index).isStored();
}

QList<QMetaProperty> OwnProperties(const QMetaObject& Class)
{
    QList<QMetaProperty> properties;
    for (int i = FirstOwnProperty(Class); i < Class.propertyCount(); ++i) {
        if (IsOwnStoredProperty(Class, i))
            properties.append(Class.property(i));
    }
    return properties;
}

// Such a property is never stored as a value itself. Writing and reading both go through it to the
// properties of the object it points to.
bool HoldsSubObject(const QMetaProperty& Property)
{
    return Property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// StoredValue and PropertyValue share this list, so a type added here is both written and accepted
// when read.
bool IsIntegral(const QMetaType& Type)
{
    switch (Type.id()) {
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

// The type tests here must match those in PropertyValue, which turns the result back into a
// property value. The caller asks for the value before it looks at the default, so an unsupported
// type throws even if the property would be left out.
TStoredValue StoredValue(const QObject& Component, const QMetaProperty& Property)
{
    const QVariant value = Property.read(&Component);
    // Enumerations are stored by key, so renumbering them does not affect existing streams, but
    // renaming a key does. Flag types skip this branch, since a combination of bits need not have
    // a single key.
    if (Property.isEnumType() && !Property.isFlagType()) {
        const char* key = Property.enumerator().valueToKey(value.toInt());
        // No key exists when the property holds a number that none of the enumerators has.
        if (key == nullptr)
            throw EWriteError(std::string("Value out of range for ") + Property.name());
        return TIdent{key};
    }
    const QMetaType type = Property.metaType();
    if (type.id() == QMetaType::Bool)
        return value.toBool();
    if (IsIntegral(type))
        return value.toLongLong();
    if (type.id() == QMetaType::QString)
        return value.toString();
    if (type.id() == QMetaType::QColor)
        return StoredColour(value.value<QColor>());
    throw EWriteError(std::string("No stored form for property ") + Property.name());
}

// Checks that the stored alternative fits the property's type and only converts it; the caller
// does the writing. Alternatives are not converted into each other, so an integer 1 is refused for
// a bool property.
QVariant PropertyValue(const QMetaProperty& Property, const TStoredValue& Value)
{
    const auto invalid = [&] { return EReadError(std::string("Invalid property value for ") + Property.name()); };
    if (Property.isEnumType() && !Property.isFlagType()) {
        const auto* ident = std::get_if<TIdent>(&Value);
        bool ok = false;
        // A value that is not an identifier leaves ok false, so it fails in the same test as an
        // unknown key.
        const int v = ident != nullptr ? Property.enumerator().keyToValue(ident->Name.constData(), &ok) : 0;
        if (!ok)
            throw invalid();
        return v;
    }
    const QMetaType type = Property.metaType();
    if (type.id() == QMetaType::Bool) {
        if (const auto* b = std::get_if<bool>(&Value))
            return *b;
        throw invalid();
    }
    if (IsIntegral(type) || type.id() == QMetaType::QColor) {
        const auto* i = std::get_if<qint64>(&Value);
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
        // The round trip catches values cut to size: 300 converted to UChar comes back as 44. The
        // sign needs its own test, because -1 converted to ULongLong comes back as -1 and would
        // pass the comparison.
        if ((isUnsigned && *i < 0) || !v.convert(type) || v.toLongLong() != *i)
            throw invalid();
        return v;
    }
    if (type.id() == QMetaType::QString) {
        if (const auto* s = std::get_if<QString>(&Value))
            return *s;
        throw invalid();
    }
    throw invalid();
}

// One DefineBinaryProperty call, kept so that its callbacks can be run after DefineProperties has
// returned.
struct TDefinedProperty {
    QByteArray Name;
    TFiler::TDataReader ReadData;
    TFiler::TDataWriter WriteData;
    // Consulted only when writing. ApplyToObject ignores it, so an object that has no data yet can
    // still receive some.
    bool HasData;
};

class TPropertyCollector : public TFiler {
public:
    void DefineBinaryProperty(const QByteArray& Name, TDataReader ReadData, TDataWriter WriteData,
                              bool HasData) override
    {
        Defined.append({Name, std::move(ReadData), std::move(WriteData), HasData});
    }
    QList<TDefinedProperty> Defined;
};

// The cast goes sideways from QObject to TPersistent, which works for objects whose class derives
// from both; others yield an empty list. Each call asks the object anew, so HasData reflects its
// present state.
QList<TDefinedProperty> DefinedProperties(QObject& Object)
{
    TPropertyCollector collector;
    if (auto* persistent = dynamic_cast<TPersistent*>(&Object))
        persistent->DefineProperties(collector);
    return collector.Defined;
}

// Prefix is empty for the component itself, or the path to a sub-object with its closing dot. For
// a property WaveData pointing to an object that defines Data, the recursion runs with "WaveData."
// and appends "WaveData.Data".
void AppendStoredProperties(QObject& Object, const QByteArray& Prefix, QList<TStoredProperty>& Stored)
{
    for (const QMetaProperty& property : OwnProperties(*Object.metaObject())) {
        const QByteArray name = Prefix + property.name();
        if (HoldsSubObject(property)) {
            // A null sub-object adds nothing to the list, not even its name.
            if (QObject* sub = property.read(&Object).value<QObject*>())
                AppendStoredProperties(*sub, name + '.', Stored);
            continue;
        }
        TStoredValue value = StoredValue(Object, property);
        // The default is looked up in the class of the object that holds the property, so a
        // sub-object's class declares defaults for its own properties.
        if (!IsStoredDefault(*Object.metaObject(), property, value))
            Stored.append({name, std::move(value)});
    }
    for (const TDefinedProperty& defined : DefinedProperties(Object)) {
        // Binary data is not compared with a default; this flag alone decides whether it is
        // stored.
        if (!defined.HasData)
            continue;
        // The callback writes into memory, so the payload's size is known by the time its length
        // field is written ahead of it.
        QBuffer payload;
        payload.open(QIODevice::WriteOnly);
        defined.WriteData(payload);
        Stored.append({Prefix + defined.Name, TBinary{payload.data()}});
    }
}

// Name is the part of the path still to be resolved from Object, while FullName stays whole for
// the error messages. "WaveData.Data" first finds the sub-object WaveData, then calls itself on
// that object with "Data".
void ApplyToObject(QObject& Object, const QByteArray& Name, const TStoredValue& Value, const QByteArray& FullName)
{
    const auto noSuchProperty = [&] { return EReadError("Property " + FullName.toStdString() + " does not exist"); };
    const int dot = Name.indexOf('.');
    const QByteArray head = dot < 0 ? Name : Name.left(dot);
    const QMetaObject& meta = *Object.metaObject();
    const int index = meta.indexOfProperty(head.constData());
    const bool own = IsOwnStoredProperty(meta, index);
    if (dot >= 0) {
        if (!own || !HoldsSubObject(meta.property(index)))
            throw noSuchProperty();
        QObject* sub = meta.property(index).read(&Object).value<QObject*>();
        // Sub-objects are not created while reading, so the component must already own one for a
        // dotted name to resolve.
        if (sub == nullptr)
            throw noSuchProperty();
        ApplyToObject(*sub, Name.mid(dot + 1), Value, FullName);
        return;
    }
    // Q_PROPERTYs come before defined properties, so one hides a defined property of the same
    // name. A sub-object named without a dot is not assigned here; it falls through to the defined
    // list and, if not found there, to the error.
    if (own && !HoldsSubObject(meta.property(index))) {
        // write() returns false when the property cannot be set, for instance because it is
        // read-only.
        if (!meta.property(index).write(&Object, PropertyValue(meta.property(index), Value)))
            throw EReadError("Invalid property value for " + FullName.toStdString());
        return;
    }
    for (const TDefinedProperty& defined : DefinedProperties(Object)) {
        if (defined.Name != Name)
            continue;
        // The type is checked before the callback runs, so ReadData sees a Binary payload and
        // nothing else.
        const auto* binary = std::get_if<TBinary>(&Value);
        if (binary == nullptr)
            throw EReadError("Invalid property value for " + FullName.toStdString());
        QBuffer payload;
        payload.setData(binary->Payload);
        payload.open(QIODevice::ReadOnly);
        defined.ReadData(payload);
        return;
    }
    throw noSuchProperty();
}

// Every stored child is searched for from Form, however deep it is nested in the stream. The
// nesting therefore need not match the object tree, but names should be unique within the form,
// since findChild returns a single match.
void ApplyToDescendants(QObject& Form, const TStoredComponent& Stored)
{
    for (const TStoredComponent& child : Stored.Children) {
        QObject* component = Form.findChild<QObject*>(QString::fromLatin1(child.Name));
        // inherits() also accepts subclasses, so the stream may name a base class of the live
        // object.
        if (component == nullptr || !component->inherits(child.ClassName.constData()))
            throw EReadError("Component " + child.Name.toStdString() + " of class " + child.ClassName.toStdString() +
                             " not found in " + Stored.Name.toStdString());
        for (const TStoredProperty& property : child.Properties)
            ApplyStoredProperty(*component, property);
        ApplyToDescendants(Form, child);
    }
}

}  // namespace

// Red goes into the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412. Alpha is not
// stored.
qint64 StoredColour(const QColor& Colour)
{
    return qint64(Colour.red()) | qint64(Colour.green()) << 8 | qint64(Colour.blue()) << 16;
}

// Takes the bytes apart in the same order, so 0x563412 gives red 0x12, green 0x34 and blue 0x56.
// The colour comes back fully opaque, whatever alpha it had before storing.
QColor ColourOfStored(qint64 Stored)
{
    return QColor(int(Stored & 0xFF), int(Stored >> 8 & 0xFF), int(Stored >> 16 & 0xFF));
}

QList<TStoredProperty> StoredProperties(const QObject& Component)
{
    QList<TStoredProperty> stored;
    // Writing reads properties only, but defined properties are declared through a non-const object.
    AppendStoredProperties(const_cast<QObject&>(Component), QByteArray(), stored);
    return stored;
}

// The caller adds any children to the result. An object without an objectName passes here, but
// WriteFormStream throws for its empty name.
TStoredComponent StoredComponent(const QObject& Component)
{
    return {Component.metaObject()->className(), Component.objectName().toLatin1(), StoredProperties(Component), {}};
}

// The name is passed twice because the first copy is shortened at each dot and the second is kept
// for messages.
void ApplyStoredProperty(QObject& Component, const TStoredProperty& Property)
{
    ApplyToObject(Component, Property.Name, Property.Value, Property.Name);
}

QByteArray WriteFormStream(const TStoredComponent& Form)
{
    TWriter writer;
    writer.WriteBytes(Signature);
    writer.WriteComponent(Form, 0);
    return writer.Out;
}

TStoredComponent ReadFormStream(const QByteArray& Stream)
{
    TReader reader(Stream);
    // A stream shorter than the signature already throws inside ReadBytes.
    if (reader.ReadBytes(Signature.size()) != Signature)
        throw EReadError("Invalid stream format");
    TStoredComponent form = reader.ReadComponent(0);
    // Bytes left after the form's last terminator mean the framing was misread or damaged, so the
    // result is refused.
    if (!reader.AtEnd())
        throw EReadError("Invalid stream format");
    return form;
}

void ReadFormResource(const QString& ResourcePath, QObject& Form)
{
    QFile file(ResourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError("Resource " + ResourcePath.toStdString() + " not found");
    ReadForm(file.readAll(), Form);
}

// The form's own stored class and name are not compared with Form; only its descendants are
// matched by them.
void ReadForm(const QByteArray& Stream, QObject& Form)
{
    const TStoredComponent stored = ReadFormStream(Stream);
    // Properties are applied in stream order, the form's own before its descendants', so setters
    // that depend on one another see that order.
    for (const TStoredProperty& property : stored.Properties)
        ApplyStoredProperty(Form, property);
    ApplyToDescendants(Form, stored);
}
