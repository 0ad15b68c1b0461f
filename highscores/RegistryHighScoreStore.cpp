// The high scores of the current user kept in the Windows registry, under HKEY_CURRENT_USER\Zenkle.
#include "RegistryHighScoreStore.h"

#include "RegistryFailureText.h"
#include "RegistryStore.h"

namespace {

// The registry back end seen through QString. Its single-byte texts are in the ANSI code page,
// which is what Qt's local 8-bit encoding is on Windows.
class RegistryKeyAdapter final : public StoreKey {
public:
    bool Readable() const override { return Registry.IsOpen(); }
    bool KeyExists(const QString& name) const override { return Registry.KeyExists(Ansi(name)); }
    void CreateKey(const QString& name) override { Registry.CreateKey(Ansi(name)); }
    void EraseSection(const QString& section) override { Registry.EraseSection(Ansi(section)); }
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const override
    {
        const std::optional<std::string> text = Registry.ReadString(Ansi(section), Ansi(ident));
        return text ? QString::fromLocal8Bit(*text) : defaultValue;
    }
    void WriteString(const QString& section, const QString& ident, const QString& value) override
    {
        Registry.WriteString(Ansi(section), Ansi(ident), Ansi(value));
    }
    StoreFailure Free() override
    {
        const std::optional<RegistryFailure> failure = Registry.Free();
        if (!failure)
            return std::nullopt;
        return RegistryFailureText(*failure);
    }

private:
    static std::string Ansi(const QString& text) { return text.toLocal8Bit().toStdString(); }
    RegistryStore Registry{"Zenkle"};
};

}  // namespace

std::unique_ptr<StoreKey> RegistryHighScoreStore::Open() const
{
    return std::make_unique<RegistryKeyAdapter>();
}

QString RegistryHighScoreStore::Location() const
{
    return QStringLiteral("HKEY_CURRENT_USER\\Zenkle");
}
