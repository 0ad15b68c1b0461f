// A stand-in for Windows' UI Automation core, for tests under Wine: it records what the game hands to UI Automation.
//
// Qt's Windows bridge finds UI Automation at run time, in the system folder, and looks up six functions:
// UiaReturnRawElementProvider, UiaHostProviderFromHwnd, UiaRaiseAutomationEvent,
// UiaRaiseAutomationPropertyChangedEvent, UiaRaiseNotificationEvent and UiaClientsAreListening; this
// library exports those and nothing else. It tells Qt that a client listens, and writes to the folder
// named by UIA_STANDIN_DIR:
//   raised.log  every UiaRaise* call, one a line, tab-separated: the call, the control type and name of
//               the element it comes from, then what it raised (for a notification: kind, processing,
//               the text);
//   tree.txt    the tree below the window, read anew each time a client asks the window for its element
//               (WM_GETOBJECT for UiaRootObjectId), before the window's answer returns to the client.
// Wine's own UI Automation cannot stand here: its provider thread deadlocks the game on the first step
// below the window, it drops every event, and it says no client listens.
#include <ole2.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <cstdio>
#include <string>

// The pattern interfaces a client reads, in their vtable order; mingw-w64's headers leave them out.
// Methods the stand-in never calls take plain pointers. Not in an unnamed namespace: there the compiler
// sees that nothing in this file implements them and takes every call through them for unreachable.
struct IValueProviderStandIn : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};
struct IGridProviderStandIn : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int* rows) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int* columns) = 0;
};
struct ITextRangeProviderStandIn : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Clone(void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE Compare(void*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(int, void*, int, int*) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(int) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAttribute(int, VARIANT, BOOL, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindText(BSTR, BOOL, BOOL, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAttributeValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEnclosingElement(IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) = 0;
};
struct ITextProviderStandIn : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(SAFEARRAY**) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromChild(IRawElementProviderSimple*, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromPoint(double, double, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(ITextRangeProviderStandIn** range) = 0;
};

namespace {

constexpr GUID ValueProviderId{0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
constexpr GUID GridProviderId{0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};
constexpr GUID TextProviderId{0x3589c92c, 0x63f3, 0x4367, {0x99, 0xbb, 0xad, 0xa6, 0x53, 0xb7, 0x7c, 0xf2}};
constexpr GUID SimpleId{0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
constexpr GUID FragmentId{0xf7063da8, 0x8359, 0x439c, {0x92, 0x97, 0xbb, 0xc5, 0x29, 0x9a, 0x7d, 0x87}};

constexpr int ControlTypeProperty = 30003;
constexpr int NameProperty = 30005;
constexpr int ValuePattern = 10002;
constexpr int GridPattern = 10006;
constexpr int TextPattern = 10014;
constexpr LPARAM RootObjectId = -25;

// Releases a COM pointer when it goes.
template <typename T> struct TRef {
    T* P = nullptr;
    TRef() = default;
    explicit TRef(T* p) : P(p) {}
    TRef(const TRef&) = delete;
    TRef& operator=(const TRef&) = delete;
    ~TRef()
    {
        if (P)
            P->Release();
    }
    T* operator->() const { return P; }
    explicit operator bool() const { return P != nullptr; }
};

// UTF-8, with tabs and line ends shown as escapes: one record stays one line of tab-separated fields.
std::string Utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    if (length < 0)
        length = int(wcslen(text));
    std::string bytes(std::size_t(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), int(bytes.size()), nullptr, nullptr);
    std::string line;
    for (const char c : bytes) {
        if (c == '\t')
            line += "\\t";
        else if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

std::string Utf8(BSTR text)
{
    return text ? Utf8(text, int(SysStringLen(text))) : std::string();
}

std::wstring OutputPath(const wchar_t* file)
{
    wchar_t folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"UIA_STANDIN_DIR", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::wstring(folder) + L"\\" + file;
}

void Append(const std::string& line)
{
    const std::wstring path = OutputPath(L"raised.log");
    if (path.empty())
        return;
    if (FILE* log = _wfopen(path.c_str(), L"ab")) {
        std::fputs((line + "\n").c_str(), log);
        std::fclose(log);
    }
}

std::string ControlTypeName(int id)
{
    switch (id) {
    case 50006: return "Image";
    case 50009: return "Menu";
    case 50010: return "MenuBar";
    case 50011: return "MenuItem";
    case 50020: return "Text";
    case 50025: return "Custom";
    case 50026: return "Group";
    case 50029: return "DataItem";
    case 50032: return "Window";
    case 50033: return "Pane";
    case 50036: return "Table";
    default: return std::to_string(id);
    }
}

std::string VariantText(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BSTR: return Utf8(value.bstrVal);
    case VT_I4: return std::to_string(value.lVal);
    case VT_BOOL: return value.boolVal ? "true" : "false";
    case VT_R8: return std::to_string(value.dblVal);
    case VT_EMPTY: return "(empty)";
    default: return "(type " + std::to_string(value.vt) + ")";
    }
}

std::string Property(IRawElementProviderSimple* element, int property)
{
    VARIANT value;
    VariantInit(&value);
    if (!element || FAILED(element->GetPropertyValue(property, &value)))
        return "(unavailable)";
    const std::string text =
        property == ControlTypeProperty && value.vt == VT_I4 ? ControlTypeName(value.lVal) : VariantText(value);
    VariantClear(&value);
    return text;
}

// "control type<TAB>name": how every record names the element it is about.
std::string Element(IRawElementProviderSimple* element)
{
    return Property(element, ControlTypeProperty) + "\t" + Property(element, NameProperty);
}

template <typename T> TRef<T> Pattern(IRawElementProviderSimple* element, int pattern, const GUID& id)
{
    IUnknown* provider = nullptr;
    if (FAILED(element->GetPatternProvider(pattern, &provider)) || !provider)
        return {};
    void* typed = nullptr;
    const HRESULT found = provider->QueryInterface(id, &typed);
    provider->Release();
    return TRef<T>(SUCCEEDED(found) ? static_cast<T*>(typed) : nullptr);
}

std::string ValueOf(IRawElementProviderSimple* element)
{
    const TRef<IValueProviderStandIn> value = Pattern<IValueProviderStandIn>(element, ValuePattern, ValueProviderId);
    BSTR text = nullptr;
    if (!value || FAILED(value->get_Value(&text)))
        return "(no value)";
    std::string line = Utf8(text);
    SysFreeString(text);
    return line;
}

std::string TextOf(IRawElementProviderSimple* element)
{
    const TRef<ITextProviderStandIn> provider = Pattern<ITextProviderStandIn>(element, TextPattern, TextProviderId);
    ITextRangeProviderStandIn* range = nullptr;
    if (!provider || FAILED(provider->get_DocumentRange(&range)) || !range)
        return "(no text)";
    const TRef<ITextRangeProviderStandIn> document(range);
    BSTR text = nullptr;
    if (FAILED(document->GetText(-1, &text)))
        return "(no text)";
    std::string line = Utf8(text);
    SysFreeString(text);
    return line;
}

// One element a line, "node<TAB>depth<TAB>control type<TAB>name<TAB>value<TAB>text", children after their
// parent; an element with the grid pattern adds "grid<TAB>rows<TAB>columns" and, for each GetItem(row,
// column), "item<TAB>row<TAB>column<TAB>control type<TAB>name".
void WriteTree(FILE* out, IRawElementProviderFragment* fragment, int depth)
{
    IRawElementProviderSimple* element = nullptr;
    if (FAILED(fragment->QueryInterface(SimpleId, reinterpret_cast<void**>(&element))) || !element)
        return;
    const TRef<IRawElementProviderSimple> simple(element);
    std::fprintf(out, "node\t%d\t%s\t%s\t%s\n", depth, Element(element).c_str(), ValueOf(element).c_str(),
                 TextOf(element).c_str());
    if (const TRef<IGridProviderStandIn> grid = Pattern<IGridProviderStandIn>(element, GridPattern, GridProviderId)) {
        int rows = -1, columns = -1;
        grid->get_RowCount(&rows);
        grid->get_ColumnCount(&columns);
        std::fprintf(out, "grid\t%d\t%d\n", rows, columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                IRawElementProviderSimple* item = nullptr;
                grid->GetItem(row, column, &item);
                const TRef<IRawElementProviderSimple> cell(item);
                std::fprintf(out, "item\t%d\t%d\t%s\n", row, column, item ? Element(item).c_str() : "(none)\t(none)");
            }
        }
    }
    IRawElementProviderFragment* child = nullptr;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        WriteTree(out, child, depth + 1);
        IRawElementProviderFragment* next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

void WriteTreeFile(IRawElementProviderSimple* root)
{
    const std::wstring path = OutputPath(L"tree.txt");
    IRawElementProviderFragment* fragment = nullptr;
    if (path.empty() || FAILED(root->QueryInterface(FragmentId, reinterpret_cast<void**>(&fragment))) || !fragment)
        return;
    const TRef<IRawElementProviderFragment> top(fragment);
    // Written whole under another name first: a reader never sees half a tree.
    const std::wstring partial = path + L".part";
    FILE* out = _wfopen(partial.c_str(), L"wb");
    if (!out)
        return;
    WriteTree(out, fragment, 0);
    std::fclose(out);
    MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::string NotificationKindName(int kind)
{
    static const char* const names[] = {"ItemAdded", "ItemRemoved", "ActionCompleted", "ActionAborted", "Other"};
    return kind >= 0 && kind < 5 ? names[kind] : std::to_string(kind);
}

std::string NotificationProcessingName(int processing)
{
    static const char* const names[] = {"ImportantAll", "ImportantMostRecent", "All", "MostRecent",
                                        "CurrentThenMostRecent"};
    return processing >= 0 && processing < 5 ? names[processing] : std::to_string(processing);
}

}  // namespace

extern "C" {

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM objectId, IRawElementProviderSimple* element)
{
    // Read at once, on the window's thread, while the client that asked still waits for the answer.
    if (objectId == RootObjectId && element)
        WriteTreeFile(element);
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** host)
{
    // No element stands for the window handle itself: the stand-in reads Qt's tree only.
    if (!host)
        return E_INVALIDARG;
    *host = nullptr;
    return S_OK;
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, int eventId)
{
    Append("UiaRaiseAutomationEvent\t" + Element(element) + "\t" + std::to_string(eventId));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, int propertyId, VARIANT, VARIANT now)
{
    Append("UiaRaiseAutomationPropertyChangedEvent\t" + Element(element) + "\t" + std::to_string(propertyId) + "\t" +
           VariantText(now));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind, int processing, BSTR text, BSTR activityId)
{
    Append("UiaRaiseNotificationEvent\t" + Element(element) + "\t" + NotificationKindName(kind) + "\t" +
           NotificationProcessingName(processing) + "\t" + Utf8(text) + "\t" + Utf8(activityId));
    return S_OK;
}

}  // extern "C"
