// The registry back end of the high-score store: HKEY_CURRENT_USER through the ANSI registry API.
#include "RegistryStore.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// The header stores the handle as void*, so each registry call casts it back here.
HKEY Key(void* key)
{
    return static_cast<HKEY>(key);
}

// Long enough for any other copy to finish its batch, short enough not to hang the game.
constexpr DWORD CopiesWaitMilliseconds = 5000;

// Gives the system's text for a Win32 error code, or "error 5" for a code 5 that has none.
// Trailing line breaks and full stops go, because the sentences built around the text add their
// own: "Access is denied.\r\n" becomes "Access is denied".
std::string Describe(long code)
{
    char* text = nullptr;
    // With ALLOCATE_BUFFER the function stores the address of its own buffer in text, hence the
    // cast of &text. IGNORE_INSERTS leaves placeholders such as %1 alone, as no arguments are
    // passed.
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string description = length > 0 && text ? std::string(text, length) : "error " + std::to_string(code);
    // The buffer must go back through LocalFree, which accepts null if nothing was allocated;
    // description already holds a copy.
    LocalFree(text);
    while (!description.empty() &&
           (description.back() == '\n' || description.back() == '\r' || description.back() == '.'))
        description.pop_back();
    return description;
}

}  // namespace

// The mutex comes before the key, so that another copy's batch is over before this one reads.
// Nothing is thrown when the key fails to open: IsOpen() stays false, the other methods do
// nothing, and Free() returns the reason.
RegistryStore::RegistryStore(const std::string& keyName)
{
    Mutex = CreateMutexA(nullptr, FALSE, ("Local\\" + keyName + ".HighScores").c_str());
    if (Mutex) {
        // After a timeout HoldsMutex stays false and the key is opened all the same.
        const DWORD wait = WaitForSingleObject(static_cast<HANDLE>(Mutex), CopiesWaitMilliseconds);
        // An abandoned mutex belonged to a copy that ended without freeing it: ours now.
        HoldsMutex = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
    HKEY key = nullptr;
    const LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, keyName.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (result == ERROR_SUCCESS)
        OpenKey = key;
    else
        Fail(RegistryFailure::Step::OpenStore, keyName, result);
}

// The result is dropped here; a caller that wants the failure calls Free() first, and this second
// call then finds nothing left to close.
RegistryStore::~RegistryStore()
{
    Free();
}

bool RegistryStore::KeyExists(const std::string& name) const
{
    if (!IsOpen())
        return false;
    HKEY sub = nullptr;
    const LONG result = RegOpenKeyExA(Key(OpenKey), name.c_str(), 0, KEY_READ, &sub);
    if (result == ERROR_SUCCESS)
        RegCloseKey(sub);
    // A key that is there but cannot be opened (access denied) still exists: taking the marker for
    // missing would wipe every entry.
    return result != ERROR_FILE_NOT_FOUND && result != ERROR_PATH_NOT_FOUND;
}

void RegistryStore::CreateKey(const std::string& name)
{
    if (!IsOpen())
        return;
    HKEY sub = nullptr;
    // An existing key is simply opened, its values untouched.
    const LONG result = RegCreateKeyExA(Key(OpenKey), name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                        nullptr, &sub, nullptr);
    if (result != ERROR_SUCCESS)
        return Fail(RegistryFailure::Step::CreateKey, name, result);
    RegCloseKey(sub);
}

void RegistryStore::EraseSection(const std::string& section)
{
    if (!IsOpen())
        return;
    const LONG result = RegDeleteTreeA(Key(OpenKey), section.c_str());
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
        Fail(RegistryFailure::Step::DeleteKey, section, result);
}

// Read errors give nullopt and are not recorded as a Failure.
std::optional<std::string> RegistryStore::ReadString(const std::string& section, const std::string& ident) const
{
    if (!IsOpen())
        return std::nullopt;
    HKEY sub = nullptr;
    if (RegOpenKeyExA(Key(OpenKey), section.c_str(), 0, KEY_READ, &sub) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> text;
    // The value may change size between the two calls when another program writes it.
    for (int attempt = 0; attempt < 3 && !text; ++attempt) {
        DWORD type = 0;
        DWORD size = 0;
        // Without a buffer the call only reports the type and the size in bytes.
        if (RegQueryValueExA(sub, ident.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            break;
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            break;
        // The spare byte keeps the buffer non-empty for a value of size 0.
        std::vector<char> data(size + 1, '\0');
        const LONG result =
            RegQueryValueExA(sub, ident.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        // The value has grown since it was measured, so measure again; after three such attempts
        // the result is nullopt.
        if (result == ERROR_MORE_DATA)
            continue;
        if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
            break;
        // The stored data need not end with a zero, and may hold one early: the text ends at the first.
        text = std::string(data.data(), strnlen(data.data(), size));
    }
    RegCloseKey(sub);
    return text;
}

void RegistryStore::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    if (!IsOpen())
        return;
    HKEY sub = nullptr;
    LONG result = RegCreateKeyExA(Key(OpenKey), section.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                  nullptr, &sub, nullptr);
    if (result != ERROR_SUCCESS)
        return Fail(RegistryFailure::Step::CreateKey, section, result);
    // The size includes the terminating zero: "120" is stored as 4 bytes.
    result = RegSetValueExA(sub, ident.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1));
    RegCloseKey(sub);
    if (result != ERROR_SUCCESS)
        Fail(RegistryFailure::Step::WriteValue, section + "\\" + ident, result);
}

// The key is closed before the mutex is released, so a waiting copy starts only once this one is
// done. Failure is kept, so a repeated call returns it again.
std::optional<RegistryFailure> RegistryStore::Free()
{
    if (OpenKey) {
        RegCloseKey(Key(OpenKey));
        OpenKey = nullptr;
    }
    if (Mutex) {
        // Only the thread that acquired a mutex can release it, so the store must be freed on the
        // thread that constructed it.
        if (HoldsMutex)
            ReleaseMutex(static_cast<HANDLE>(Mutex));
        CloseHandle(static_cast<HANDLE>(Mutex));
        Mutex = nullptr;
        HoldsMutex = false;
    }
    return Failure;
}

// Only the first failure is kept; later ones leave it unchanged.
void RegistryStore::Fail(RegistryFailure::Step step, const std::string& name, long code)
{
    if (!Failure)
        Failure = RegistryFailure{step, name, Describe(code)};
}

// Uses the same sentences as RegistryFailureText, so a change of wording belongs in both.
std::string RegistryFailure::English() const
{
    switch (What) {
    case Step::OpenStore: return "HKEY_CURRENT_USER\\" + Name + " could not be opened: " + Reason + ".";
    case Step::CreateKey: return "The key " + Name + " could not be created: " + Reason + ".";
    case Step::DeleteKey: return "The key " + Name + " could not be deleted: " + Reason + ".";
    case Step::WriteValue: return "The value " + Name + " could not be written: " + Reason + ".";
    }
    return Reason;
}
