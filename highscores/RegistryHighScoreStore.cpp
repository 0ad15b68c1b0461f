// The high scores of the current user kept in the Windows registry, under HKEY_CURRENT_USER\Zenkle.
#include "RegistryHighScoreStore.h"

#include "RegistryFailureText.h"
#include "RegistryStore.h"

namespace {

// The registry back end seen through QString: both hold UTF-16, so every text passes unchanged.
class RegistryKeyAdapter final : public StoreKey {
public:
    // False when the constructor could not open the key; ClearOldScores then wipes nothing and
    // LoadHighScores leaves the table as it is.
    bool Readable() const override { return Registry.IsOpen(); }
    bool KeyExists(const QString& name) const override { return Registry.KeyExists(name.toStdWString()); }
    void CreateKey(const QString& name) override { Registry.CreateKey(name.toStdWString()); }
    void EraseSection(const QString& section) override { Registry.EraseSection(section.toStdWString()); }
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const override
    {
        const std::optional<std::wstring> text = Registry.ReadString(section.toStdWString(), ident.toStdWString());
        // Only a missing or non-string value takes the default; a stored empty text comes back
        // empty. A missing score reaches ReadInteger as its empty default, fails toInt and becomes
        // 100.
        return text ? QString::fromStdWString(*text) : defaultValue;
    }
    void WriteString(const QString& section, const QString& ident, const QString& value) override
    {
        Registry.WriteString(section.toStdWString(), ident.toStdWString(), value.toStdWString());
    }
    StoreFailure Free() override
    {
        // Also holds a failed opening, since the constructor records it and later writes do
        // nothing.
        const std::optional<RegistryFailure> failure = Registry.Free();
        if (!failure)
            return std::nullopt;
        return RegistryFailureText(*failure);
    }

private:
    // Constructing this member takes the mutex, waiting up to five seconds, and opens the key; its
    // destructor releases both if Free was never called, but the failure is then lost.
    RegistryStore Registry{L"Zenkle"};
};

}  // namespace

std::unique_ptr<StoreKey> RegistryHighScoreStore::Open() const
{
    // Never null, even when the registry key cannot be opened.
    return std::make_unique<RegistryKeyAdapter>();
}

QString RegistryHighScoreStore::Location() const
{
    return QStringLiteral("HKEY_CURRENT_USER\\Zenkle");
}
