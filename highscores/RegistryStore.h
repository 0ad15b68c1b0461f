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
    std::string Name;
    std::string Reason;

    std::string English() const;
};

// The store key opened for one batch of work, through the single-byte (ANSI) registry functions.
// Every value is written as REG_SZ with its terminating zero. While one program holds the key
// open, another one that opens it waits for it (up to a few seconds), so that two copies of the
// game do not overwrite each other's new entries.
class RegistryStore {
public:
    // Opens HKEY_CURRENT_USER\keyName with full access, creating it if it is missing.
    explicit RegistryStore(const std::string& keyName);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    bool IsOpen() const { return OpenKey != nullptr; }

    // Whether the subkey exists, even if it cannot be opened; nothing is created.
    bool KeyExists(const std::string& name) const;
    // Creates the subkey with no values; it may exist already.
    void CreateKey(const std::string& name);
    // Deletes the subkey with everything below it; a missing one is no error.
    void EraseSection(const std::string& section);
    // The text of a string value up to its first zero, or nullopt when the section or the value is
    // missing or the value is not a string.
    std::optional<std::string> ReadString(const std::string& section, const std::string& ident) const;
    // Creates the section if it is missing and sets the value as REG_SZ.
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);

    // Closes the key. Returns the first failure of a write since it was opened, if any.
    std::optional<RegistryFailure> Free();

private:
    void Fail(RegistryFailure::Step step, const std::string& name, long code);

    void* OpenKey = nullptr;  // HKEY, kept opaque so that this header needs no <windows.h>
    void* Mutex = nullptr;    // HANDLE of the named mutex that serialises the copies of the game
    bool HoldsMutex = false;
    std::optional<RegistryFailure> Failure;
};
