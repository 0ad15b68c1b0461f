// A Windows program that drives the registry back end of the high-score store and lists what it left in HKCU.
//
//   registry_check exit   does what the game does to a fresh store from start to exit
//   registry_check list   prints every key and value under HKEY_CURRENT_USER\Zenkle, sorted
//   registry_check edge   checks the back end's answers to odd registry contents, in a key of its own
#include "RegistryStore.h"

// sddl.h needs the declarations windows.h makes first.
#include <windows.h>

#include <sddl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Both the exit and the list mode work on this key, so a list run shows what an exit run saved.
// The edge mode has a key of its own because it deletes that whole tree.
const std::string StoreKeyName = "Zenkle";
const std::string EdgeKeyName = "ZenkleRegistryCheck";

// The key and value names are ASCII: the same letters in either width.
std::wstring Wide(const std::string& ascii)
{
    // Copies each char into a wide one with no code page involved, which is right for codes 0 to
    // 127 alone. A letter beyond ASCII would come out as a different character.
    return std::wstring(ascii.begin(), ascii.end());
}

// The number is not padded, so entry 2 is Player2 and entry 10 is Player10. KeyOrder puts such
// names in counting order.
std::wstring Section(int k)
{
    return L"Player" + std::to_wstring(k);
}

// The game's start (the one-time wipe, then the load) and its exit (the save of all thirty entries).
int FirstStartAndExit()
{
    // The score stays text as well, so the save writes back exactly what the load read, with no
    // trip through a number.
    struct Entry {
        std::wstring name, date, score;
    };
    std::vector<Entry> table(30);
    {
        // Each phase has a store in its own scope, so the wipe's store is gone before the load
        // opens the same key.
        RegistryStore store(Wide(StoreKeyName));
        // On a later run the marker is found and the thirty sections are left alone, so what the
        // last save wrote survives into the load.
        if (!store.KeyExists(L"RegCleared")) {
            for (int k = 1; k <= 30; ++k)
                store.EraseSection(Section(k));
            // The marker comes after the erasing, so a run that stops inside the loop finds no
            // marker next time and wipes again.
            store.CreateKey(L"RegCleared");
        }
        // Free is called by hand because it hands back the failure, if there was one. The comma
        // expression prints the message and then yields 1 as the exit code.
        if (const auto failure = store.Free())
            return std::printf("wipe failed: %ls\n", failure->English().c_str()), 1;
    }
    {
        RegistryStore store(Wide(StoreKeyName));
        for (int k = 1; k <= 30; ++k) {
            Entry& entry = table[static_cast<std::size_t>(k - 1)];
            // Each value falls back on its own, so an entry that lacks just its date keeps its
            // name and score. On a fresh store all thirty entries become Quib!, 29-Nov-2000 and
            // 100.
            entry.name = store.ReadString(Section(k), L"PlayerName").value_or(L"Quib!");
            entry.date = store.ReadString(Section(k), L"When").value_or(L"29-Nov-2000");
            entry.score = store.ReadString(Section(k), L"Score").value_or(L"100");
        }
    }
    RegistryStore store(Wide(StoreKeyName));
    // Entries that hold nothing but defaults are written too, so one run on a fresh store leaves
    // 30 sections with 3 values each, 90 values in all.
    for (int k = 1; k <= 30; ++k) {
        const Entry& entry = table[static_cast<std::size_t>(k - 1)];
        store.WriteString(Section(k), L"PlayerName", entry.name);
        store.WriteString(Section(k), L"When", entry.date);
        store.WriteString(Section(k), L"Score", entry.score);
    }
    if (const auto failure = store.Free())
        return std::printf("save failed: %ls\n", failure->English().c_str()), 1;
    return 0;
}

std::string TypeName(DWORD type)
{
    switch (type) {
    case REG_SZ: return "REG_SZ";
    case REG_EXPAND_SZ: return "REG_EXPAND_SZ";
    case REG_DWORD: return "REG_DWORD";
    case REG_BINARY: return "REG_BINARY";
    // A type without a case shows its number: REG_QWORD, which is 11, prints as type11.
    default: return "type" + std::to_string(type);
    }
}

// Player2 before Player10: shorter names first, then by name.
bool KeyOrder(const std::string& a, const std::string& b)
{
    // Player2 has 7 letters and Player10 has 8, so length decides. RegCleared, with 10, comes
    // after both. Names of equal length compare by letters, which gives std::sort the strict order
    // it needs.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Prints this key's values, then goes down into its subkeys, each under its full path. The caller
// keeps ownership of the handle it passes; the function closes just the subkeys it opened itself.
void ListKey(HKEY key, const std::string& path)
{
    std::printf("[%s]\n", path.c_str());
    std::vector<std::string> lines;
    for (DWORD index = 0;; ++index) {
        char name[256];
        // The call reads this as the buffer's size and overwrites it with the name's length, as it
        // does with the data size below. Both are set afresh each turn, or a short item would
        // shrink the room for the next one.
        DWORD nameLength = sizeof name;
        BYTE data[4096];
        DWORD size = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(key, index, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
            break;
        // Stays empty for numbers and binary data, so such a line ends after the type and the
        // size.
        std::string text;
        // Takes all the bytes stored, the closing zero included. The score 100 therefore has size
        // 4 and prints as 100| where text without its zero would show no bar.
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            text = std::string(reinterpret_cast<const char*>(data), size);
        for (char& c : text)
            if (c == '\0')
                c = '|';  // the terminating zero shows as a bar at the end
        lines.push_back(std::string(name) + " " + TypeName(type) + " " + std::to_string(size) + " " + text);
    }
    // The registry promises no order for values, so sorting makes two listings of equal contents
    // equal line by line.
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());

    std::vector<std::string> subkeys;
    for (DWORD index = 0;; ++index) {
        char name[256];
        DWORD nameLength = sizeof name;
        if (RegEnumKeyExA(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        subkeys.emplace_back(name);
    }
    std::sort(subkeys.begin(), subkeys.end(), KeyOrder);
    for (const std::string& name : subkeys) {
        HKEY sub = nullptr;
        if (RegOpenKeyExA(key, name.c_str(), 0, KEY_READ, &sub) == ERROR_SUCCESS) {
            ListKey(sub, path + "\\" + name);
            // Closed after the recursion returns, so at most one handle per level of depth is
            // open.
            RegCloseKey(sub);
        }
    }
}

int List()
{
    HKEY key = nullptr;
    // A key that does not open gives exit code 1 and a message. A key that is there but empty
    // prints its heading alone and gives 0.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, StoreKeyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::printf("no key HKEY_CURRENT_USER\\%s\n", StoreKeyName.c_str()), 1;
    ListKey(key, StoreKeyName);
    RegCloseKey(key);
    return 0;
}

// The edge cases, each a named check that prints ok or FAIL.
class EdgeCases {
public:
    // The checks share one key and run in a fixed order: later ones rely on sections that earlier
    // ones made or left unmade, so moving one can change another's answer.
    int Run()
    {
        // The result is not looked at, because on a first run there is no key to delete.
        RegDeleteTreeA(HKEY_CURRENT_USER, EdgeKeyName.c_str());
        {
            RegistryStore store(Wide(EdgeKeyName));
            Check("the store key is made directly under HKEY_CURRENT_USER", store.IsOpen() && KeyIsThere(""));

            store.WriteString(L"Player1", L"PlayerName", L"");
            // The ANSI query turns stored text into single-byte letters, so the expected size is
            // counted in bytes of that form: one zero and nothing else.
            Check("an empty name is stored as one zero byte",
                  ValueIs("Player1", "PlayerName", REG_SZ, std::string(1, '\0')));
            // Comparing with an empty string, not just asking for emptiness, tells the two cases
            // apart: a missing value equals no string at all.
            Check("an empty name reads back empty, not as missing",
                  store.ReadString(L"Player1", L"PlayerName") == std::wstring());

            store.WriteString(L"Player2", L"Score", L"-5");
            // The length 3 is given because a string built from the literal alone would stop at
            // the zero and hold 2 bytes.
            Check("a negative score is the text with its zero",
                  ValueIs("Player2", "Score", REG_SZ, std::string("-5\0", 3)));

            Check("a missing value reads as missing", !store.ReadString(L"Player1", L"When"));
            Check("a missing section reads as missing", !store.ReadString(L"Player9", L"When"));
            // Must follow the read of Player9 above, which is the call that might have made the
            // key. The store and the plain registry call are both asked.
            Check("reading does not make the section", !store.KeyExists(L"Player9") && !KeyIsThere("Player9"));

            const DWORD number = 250;
            Set("Player3", "Score", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number));
            Check("a number where text belongs reads as missing", !store.ReadString(L"Player3", L"Score"));
            Set("Player3", "PlayerName", REG_BINARY, "Ann");
            Check("binary data where text belongs reads as missing", !store.ReadString(L"Player3", L"PlayerName"));
            Set("Player3", "When", REG_SZ, "1-Jan-2001");
            Check("after values of the wrong type the next one still reads",
                  store.ReadString(L"Player3", L"When") == L"1-Jan-2001");

            Set("Player4", "PlayerName", REG_SZ, "Bob");  // no terminating zero
            Check("text stored without its zero reads whole", store.ReadString(L"Player4", L"PlayerName") == L"Bob");
            // The bytes are a, b, zero, c, d, zero. The stored size covers all six, yet the text
            // is the two letters before the first zero.
            Set("Player4", "When", REG_SZ, std::string("ab\0cd\0", 6));
            Check("text ends at its first zero", store.ReadString(L"Player4", L"When") == L"ab");
            Set("Player4", "Score", REG_EXPAND_SZ, std::string("%X%\0", 4));
            Check("expandable text reads as it stands", store.ReadString(L"Player4", L"Score") == L"%X%");
            // Wide letters take two bytes each: 5A 00 is Z and 6F 00 is o. The single EB left over
            // counts as the low half of a letter whose high half is zero, U+00EB.
            SetWide("Player4", "PlayerName", std::string("Z\0o\0\xEB", 5));  // an odd size: half a letter at the end
            Check("text of an odd size reads with its last half letter",
                  store.ReadString(L"Player4", L"PlayerName") == L"Zo\u00EB");

            // That is 200,000 bytes of wide text. It is compared through the store, as the buffer
            // in ValueIs holds 256 bytes.
            const std::wstring longName(100000, L'N');
            store.WriteString(L"Player5", L"PlayerName", longName);
            Check("a long name round-trips", store.ReadString(L"Player5", L"PlayerName") == longName);

            store.CreateKey(L"RegCleared");
            store.CreateKey(L"RegCleared");
            Check("the marker is a key with no values", KeyIsThere("RegCleared") && ValueCount("RegCleared") == 0);

            // Regression: a marker that was there but could not be opened counted as missing, and the
            // one-time wipe then erased every entry.
            store.CreateKey(L"Locked");
            // This check's own look-up opens the key to read it, which a shut key refuses.
            Check("a key can be shut to everyone", DenyEveryone("Locked") && !KeyIsThere("Locked"));
            // KeyIsThere answers false for a refused key just as for a missing one. The store has
            // to tell them apart, and the next check covers the missing one.
            Check("a key that cannot be opened still exists", store.KeyExists(L"Locked"));
            Check("a key never made does not exist", !store.KeyExists(L"Nowhere"));

            // The backslash makes a key below Player6, and plain RegDeleteKey refuses a key that
            // has subkeys, so the erase has to remove the whole branch.
            store.WriteString(L"Player6\\Below", L"PlayerName", L"Cid");
            store.EraseSection(L"Player6");
            Check("erasing a section takes everything below it", !KeyIsThere("Player6"));
            store.EraseSection(L"Player7");
            Check("erasing a missing section is no failure", !store.Free());
        }
        {
            // Finding the marker through a new store shows that the first one's work reached the
            // registry.
            RegistryStore again(Wide(EdgeKeyName));
            Check("a second batch opens once the first is freed", again.IsOpen() && again.KeyExists(L"RegCleared"));
        }
        RegDeleteTreeA(HKEY_CURRENT_USER, EdgeKeyName.c_str());
        return failures_ == 0 ? 0 : 1;
    }

private:
    void Check(const char* what, bool ok)
    {
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
        // A failed check is counted and the run goes on, so one run shows all the failures.
        failures_ += ok ? 0 : 1;
    }

    static std::string Path(const std::string& section)
    {
        // An empty section means the store key itself. Joining it like the others would leave a
        // backslash at the end.
        return section.empty() ? EdgeKeyName : EdgeKeyName + "\\" + section;
    }

    static bool KeyIsThere(const std::string& section)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, Path(section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // Puts a list on the key that denies everyone everything.
    static bool DenyEveryone(const std::string& section)
    {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(D;;GA;;;WD)", SDDL_REVISION_1, &descriptor,
                                                                  nullptr))
            return false;
        HKEY key = nullptr;
        bool done = false;
        // Opened with just the right to change the access list, which is all RegSetKeySecurity
        // needs here. The descriptor was allocated by the conversion above and is freed whether or
        // not the key opened.
        if (RegOpenKeyExA(HKEY_CURRENT_USER, Path(section).c_str(), 0, WRITE_DAC, &key) == ERROR_SUCCESS) {
            done = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
            RegCloseKey(key);
        }
        LocalFree(descriptor);
        return done;
    }

    static DWORD ValueCount(const std::string& section)
    {
        HKEY key = nullptr;
        // Stands in the result if the key does not open, so that a missing key cannot pass for one
        // with 0 values.
        DWORD values = 99;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, Path(section).c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
            RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr);
            RegCloseKey(key);
        }
        return values;
    }

    // Compares type, size and every byte, read straight from the registry so that the store's own
    // reading cannot hide a wrong write.
    static bool ValueIs(const std::string& section, const std::string& ident, DWORD type, const std::string& data)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, Path(section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        DWORD actualType = 0;
        char buffer[256];
        DWORD size = sizeof buffer;
        const LONG result =
            RegQueryValueExA(key, ident.c_str(), nullptr, &actualType, reinterpret_cast<BYTE*>(buffer), &size);
        RegCloseKey(key);
        // The result is tested first for a reason: when the data is too long for the buffer, size
        // holds the length needed, and building the string from it would read past the buffer's
        // end.
        return result == ERROR_SUCCESS && actualType == type && std::string(buffer, size) == data;
    }

    // Writes around the store, making the key if needed. The size is exactly that of the string
    // given, so a caller decides whether a closing zero goes in.
    static void Set(const std::string& section, const std::string& ident, DWORD type, const std::string& data)
    {
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, Path(section).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr);
        RegSetValueExA(key, ident.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
        RegCloseKey(key);
    }

    // Sets a REG_SZ value to these bytes exactly, through the wide function, which converts nothing.
    static void SetWide(const std::string& section, const std::string& ident, const std::string& data)
    {
        // The ANSI call would widen each of the five bytes to a letter of its own, and the half
        // letter at the end would be lost.
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, Wide(Path(section)).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr);
        RegSetValueExW(key, Wide(ident).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
        RegCloseKey(key);
    }

    int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "exit")
        return FirstStartAndExit();
    if (mode == "list")
        return List();
    if (mode == "edge")
        return EdgeCases().Run();
    std::printf("usage: registry_check exit|list|edge\n");
    // Wrong usage gives 2, apart from the 1 that the modes return for a failure.
    return 2;
}
