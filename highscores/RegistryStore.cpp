// The registry back end of the high-score store: HKEY_CURRENT_USER through the wide registry API.
#include "RegistryStore.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace {

// The header stores the handle as void*, so each registry call casts it back here.
HKEY Key(void* key)
{
    return static_cast<HKEY>(key);
}

// Long enough for any other copy to finish its batch, short enough not to hang the game.
constexpr DWORD CopiesWaitMilliseconds = 5000;

std::wstring Describe(long code)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring description = length > 0 && text ? std::wstring(text, length) : L"error " + std::to_wstring(code);
    LocalFree(text);
    while (!description.empty() &&
           (description.back() == L'\n' || description.back() == L'\r' || description.back() == L'.'))
        description.pop_back();
    return description;
}

}  // namespace

RegistryStore::RegistryStore(const std::wstring& keyName)
{
    // The name older versions of the game wait on too.
    Mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + keyName + L".HighScores").c_str());
    if (Mutex) {
        const DWORD wait = WaitForSingleObject(static_cast<HANDLE>(Mutex), CopiesWaitMilliseconds);
        // An abandoned mutex belonged to a copy that ended without freeing it: ours now.
        HoldsMutex = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
    HKEY key = nullptr;
    const LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, keyName.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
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

bool RegistryStore::KeyExists(const std::wstring& name) const
{
    if (!IsOpen())
        return false;
    HKEY sub = nullptr;
    const LONG result = RegOpenKeyExW(Key(OpenKey), name.c_str(), 0, KEY_READ, &sub);
    if (result == ERROR_SUCCESS)
        RegCloseKey(sub);
    // A key that is there but cannot be opened (access denied) still exists: taking the marker for
    // missing would wipe every entry.
    return result != ERROR_FILE_NOT_FOUND && result != ERROR_PATH_NOT_FOUND;
}

void RegistryStore::CreateKey(const std::wstring& name)
{
    if (!IsOpen())
        return;
    HKEY sub = nullptr;
    const LONG result = RegCreateKeyExW(Key(OpenKey), name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                        nullptr, &sub, nullptr);
    if (result != ERROR_SUCCESS)
        return Fail(RegistryFailure::Step::CreateKey, name, result);
    RegCloseKey(sub);
}

void RegistryStore::EraseSection(const std::wstring& section)
{
    if (!IsOpen())
        return;
    const LONG result = RegDeleteTreeW(Key(OpenKey), section.c_str());
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
        Fail(RegistryFailure::Step::DeleteKey, section, result);
}

std::optional<std::wstring> RegistryStore::ReadString(const std::wstring& section, const std::wstring& ident) const
{
    if (!IsOpen())
        return std::nullopt;
    HKEY sub = nullptr;
    if (RegOpenKeyExW(Key(OpenKey), section.c_str(), 0, KEY_READ, &sub) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::wstring> text;
    // The value may change size between the two calls when another program writes it.
    for (int attempt = 0; attempt < 3 && !text; ++attempt) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(sub, ident.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            break;
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            break;
        // A size in bytes, possibly odd when another program stored it so: the half letter at the end
        // is kept in a buffer one letter longer, which also gives a text stored without its zero one.
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 2, L'\0');
        const LONG result =
            RegQueryValueExW(sub, ident.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        if (result == ERROR_MORE_DATA)
            continue;
        if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
            break;
        // The stored data need not end with a zero, and may hold one early: the text ends at the first.
        text = std::wstring(data.data(), wcsnlen(data.data(), (size + 1) / sizeof(wchar_t)));
    }
    RegCloseKey(sub);
    return text;
}

void RegistryStore::WriteString(const std::wstring& section, const std::wstring& ident, const std::wstring& value)
{
    if (!IsOpen())
        return;
    HKEY sub = nullptr;
    LONG result = RegCreateKeyExW(Key(OpenKey), section.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                  nullptr, &sub, nullptr);
    if (result != ERROR_SUCCESS)
        return Fail(RegistryFailure::Step::CreateKey, section, result);
    result = RegSetValueExW(sub, ident.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(sub);
    if (result != ERROR_SUCCESS)
        Fail(RegistryFailure::Step::WriteValue, section + L"\\" + ident, result);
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

void RegistryStore::Fail(RegistryFailure::Step step, const std::wstring& name, long code)
{
    if (!Failure)
        Failure = RegistryFailure{step, name, Describe(code)};
}

std::wstring RegistryFailure::English() const
{
    switch (What) {
    case Step::OpenStore: return L"HKEY_CURRENT_USER\\" + Name + L" could not be opened: " + Reason + L".";
    case Step::CreateKey: return L"The key " + Name + L" could not be created: " + Reason + L".";
    case Step::DeleteKey: return L"The key " + Name + L" could not be deleted: " + Reason + L".";
    case Step::WriteValue: return L"The value " + Name + L" could not be written: " + Reason + L".";
    }
    return Reason;
}
