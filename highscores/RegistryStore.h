// The high-score store in the Windows registry, a key under HKEY_CURRENT_USER, in plain C++ on Win32.
#pragma once

#include <optional>
#include <string>

// What went wrong in a batch: the step, the key or value it concerned, and Windows' own description of
// the error (in the system's language). The game words it in the player's language; English() is for
// programs without translations.
struct RegistryFailure {
    enum class Step { OpenStore, CreateKey, DeleteKey, WriteValue };
    Step What = Step::OpenStore;
    std::wstring Name;
    std::wstring Reason;

    std::wstring English() const;
};

// The store key opened for one batch of work, through the wide (UTF-16) registry functions: a name in
// any script is kept whole, where the single-byte functions would put it through the ANSI code page.
// Every value is written as REG_SZ with its terminating zero, so a reader through the single-byte
// functions gets the same bytes from it as from a value they wrote themselves. While one program
// holds the key open, another one that opens it waits for it (up to a few seconds), so that two
// copies of the game do not overwrite each other's new entries.
class RegistryStore {
public:
    // Opens HKEY_CURRENT_USER\keyName with full access, creating it if it is missing.
    explicit RegistryStore(const std::wstring& keyName);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    bool IsOpen() const { return OpenKey != nullptr; }

    // Whether the subkey exists, even if it cannot be opened; nothing is created.
    bool KeyExists(const std::wstring& name) const;
    // Creates the subkey with no values; it may exist already.
    void CreateKey(const std::wstring& name);
    // Deletes the subkey with everything below it; a missing one is no error.
    void EraseSection(const std::wstring& section);
    // The text of a string value up to its first zero, or nullopt when the section or the value is
    // missing or the value is not a string.
    std::optional<std::wstring> ReadString(const std::wstring& section, const std::wstring& ident) const;
    // Creates the section if it is missing and sets the value as REG_SZ.
    void WriteString(const std::wstring& section, const std::wstring& ident, const std::wstring& value);

    // Closes the key. Returns the first failure of a write since it was opened, if any.
    std::optional<RegistryFailure> Free();

private:
    void Fail(RegistryFailure::Step step, const std::wstring& name, long code);

    void* OpenKey = nullptr;  // HKEY, kept opaque so that this header needs no <windows.h>
    void* Mutex = nullptr;    // HANDLE of the named mutex that serialises the copies of the game
    bool HoldsMutex = false;
    std::optional<RegistryFailure> Failure;
};
