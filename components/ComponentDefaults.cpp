// The stored defaults of the components, by class and property name.
#include "ComponentDefaults.h"

#include <array>
#include <string_view>

namespace {

struct TStoredDefault {
    std::string_view ClassName;
    std::string_view Property;
    TStoredValue Value;
};

// Kept by class name so that the stream layer needs no link to the components themselves.
// PixelOff is left out at its initial value (not at gray), so a label read back from a stored
// form gets the colour it was written with.
const std::array<TStoredDefault, 8>& StoredDefaults()
{
    static const std::array<TStoredDefault, 8> Defaults{{
        {"TLCDLabel", "DotMatrix", TIdent{"mat5x7"}},
        {"TLCDLabel", "PixelSize", TIdent{"pix2x2"}},
        {"TLCDLabel", "PixelShape", TIdent{"Square"}},
        {"TLCDLabel", "BackGround", qint64{0xC0C0C0}},
        {"TLCDLabel", "BorderStyle", TIdent{"Lowered"}},
        {"TLCDLabel", "BorderColor", qint64{0}},
        {"TLCDLabel", "PixelOn", qint64{0}},
        {"TLCDLabel", "PixelOff", qint64{0xAAAAAA}},
    }};
    return Defaults;
}

} // namespace

bool IsStoredDefault(const QMetaObject& Class, const QByteArray& Property, const TStoredValue& Value)
{
    for (const QMetaObject* c = &Class; c != nullptr; c = c->superClass()) {
        const std::string_view className = c->className();
        for (const TStoredDefault& d : StoredDefaults()) {
            if (d.ClassName == className && d.Property == std::string_view(Property.constData(), Property.size()))
                return d.Value == Value;
        }
    }
    return false;
}
