// Reads the Windows program as Windows itself sees it.
//
//   windows_probe version FILE
//
// prints what Explorer shows of a program file: its icons and the texts of its
// version information, as UTF-8 lines "icons <count>", "translation
// <language and code page>" and "<name> <text>".
//
//   windows_probe window TITLE [SECONDS]
//
// reads a window through Windows' own accessibility interface, UI Automation,
// as a screen reader on Windows would. It waits up to SECONDS (default 20) for
// a visible top-level window whose title contains TITLE, then prints UTF-8
// lines, tab-separated:
//   window <title>            what the window manager shows
//   element <type> <name>     the window's automation element
//   node <depth> <type> <name> each element below it, depth first
//   unanswered tree           the tree got no answer in time
// It exits 1 when no window comes, 2 when UI Automation gives no element.
//
//   windows_probe windows
//
// prints a line "window <title>" for each visible top-level window that has
// a title, the one in front first, and ends at once: a test waits with it for
// a dialog to come or to go.
//
//   windows_probe focus
//
// prints "window <title>" of the window that has the keyboard and, when one
// of its controls has the focus, "focus <class> <text>" of that control: a
// test types into a dialog once it is there, and presses Enter once the text
// has come.
// The core functions are looked up at run time: MinGW has no import library
// for uiautomationcore.dll.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Node = void*;
constexpr long kNameProperty = 30005;         // UIA_NamePropertyId
constexpr long kControlTypeProperty = 30003;  // UIA_ControlTypePropertyId
constexpr int kFirstChild = 3;                // NavigateDirection_FirstChild
constexpr int kNextSibling = 2;               // NavigateDirection_NextSibling

struct Condition {
  int type;  // ConditionType_True
};
struct CacheRequest {
  Condition* view;
  int scope;  // TreeScope_Element
  long* properties;
  int property_count;
  long* patterns;
  int pattern_count;
  int mode;  // AutomationElementMode_Full
};

using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using GetPropertyValue = HRESULT(WINAPI*)(Node, long, VARIANT*);
using Navigate = HRESULT(WINAPI*)(Node, int, Condition*, CacheRequest*, SAFEARRAY**, BSTR*);
using NodeFromVariant = HRESULT(WINAPI*)(VARIANT*, Node*);
using NodeRelease = BOOL(WINAPI*)(Node);

struct Uia {
  NodeFromHandle from_handle = nullptr;
  GetPropertyValue property = nullptr;
  Navigate navigate = nullptr;
  NodeFromVariant from_variant = nullptr;
  NodeRelease release = nullptr;
};

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  // Through the generic function type, which every function pointer converts to.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

void Print(const std::wstring& line) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
  bytes += '\n';
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

struct Search {
  std::wstring title;
  HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
  // EnumWindows hands its caller's pointer back as an integer.
  auto* search = reinterpret_cast<Search*>(data);  // NOLINT(performance-no-int-to-ptr)
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  if (IsWindowVisible(window) && std::wstring(text).find(search->title) != std::wstring::npos) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

std::wstring Text(const Uia& uia, Node node, long property) {
  VARIANT value;
  VariantInit(&value);
  std::wstring text;
  if (SUCCEEDED(uia.property(node, property, &value))) {
    if (value.vt == VT_BSTR && value.bstrVal != nullptr) {
      text = value.bstrVal;
    } else if (value.vt == VT_I4) {
      text = std::to_wstring(value.lVal);
    }
  }
  VariantClear(&value);
  return text;
}

// The core functions hand a node back as the first cell of the cache they fill.
Node FirstNode(const Uia& uia, HRESULT result, SAFEARRAY* data, BSTR tree) {
  Node node = nullptr;
  if (SUCCEEDED(result) && data != nullptr) {
    LONG index[2] = {0, 0};
    VARIANT cell;
    VariantInit(&cell);
    if (SUCCEEDED(SafeArrayGetElement(data, index, &cell))) {
      uia.from_variant(&cell, &node);
    }
    SafeArrayDestroy(data);
  }
  SysFreeString(tree);
  return node;
}

Condition all_nodes{0};
CacheRequest plain_request{&all_nodes, 1, nullptr, 0, nullptr, 0, 1};

// The node in the given direction, or null.
Node Step(const Uia& uia, Node from, int direction) {
  SAFEARRAY* data = nullptr;
  BSTR tree = nullptr;
  const HRESULT result = uia.navigate(from, direction, &all_nodes, &plain_request, &data, &tree);
  return FirstNode(uia, result, data, tree);
}

void Walk(const Uia& uia, Node parent, int depth, int& budget) {
  Node child = Step(uia, parent, kFirstChild);
  while (child != nullptr && budget-- > 0) {
    Print(L"node\t" + std::to_wstring(depth) + L"\t" + Text(uia, child, kControlTypeProperty) + L"\t" +
          Text(uia, child, kNameProperty));
    if (depth < 8) {
      Walk(uia, child, depth + 1, budget);
    }
    Node next = Step(uia, child, kNextSibling);
    uia.release(child);
    child = next;
  }
}

template <typename Work>
void RunForAtMost(DWORD milliseconds, const wchar_t* part, Work work) {
  struct Job {
    Work work;
    static DWORD WINAPI Run(void* self) {
      CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      static_cast<Job*>(self)->work();
      return 0;
    }
  };
  auto* job = new Job{work};  // left to the blocked thread when it times out
  HANDLE thread = CreateThread(nullptr, 0, &Job::Run, job, 0, nullptr);
  if (thread == nullptr || WaitForSingleObject(thread, milliseconds) != WAIT_OBJECT_0) {
    Print(std::wstring(L"unanswered\t") + part);
    return;
  }
  CloseHandle(thread);
  delete job;
}

int PrintVersion(const wchar_t* file) {
  Print(L"icons\t" + std::to_wstring(ExtractIconExW(file, -1, nullptr, nullptr, 0)));
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  std::vector<char> data(size);
  if (size == 0 || !GetFileVersionInfoW(file, 0, size, data.data())) {
    std::fputs("windows_probe: the file has no version information\n", stderr);
    return 2;
  }
  // The texts of the file's first translation (language and code page).
  struct Translation {
    WORD language;
    WORD code_page;
  };
  void* table = nullptr;
  UINT table_size = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &table, &table_size) ||
      table_size < sizeof(Translation)) {
    std::fputs("windows_probe: the version information has no translation\n", stderr);
    return 2;
  }
  const auto* first = static_cast<const Translation*>(table);
  wchar_t block[32] = {};
  swprintf(block, 32, L"%04x%04x", first->language, first->code_page);
  Print(std::wstring(L"translation\t") + block);
  const std::wstring strings = std::wstring(L"\\StringFileInfo\\") + block + L"\\";
  for (const wchar_t* name :
       {L"FileDescription", L"ProductName", L"FileVersion", L"ProductVersion", L"CompanyName", L"OriginalFilename"}) {
    void* text = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), (strings + name).c_str(), &text, &length) && length > 0) {
      Print(std::wstring(name) + L"\t" + static_cast<const wchar_t*>(text));
    }
  }
  return 0;
}

BOOL CALLBACK PrintTitle(HWND window, LPARAM /*unused*/) {
  wchar_t text[512] = {};
  if (IsWindowVisible(window) && GetWindowTextW(window, text, 512) > 0) {
    Print(std::wstring(L"window\t") + text);
  }
  return TRUE;
}

int PrintFocus() {
  HWND front = GetForegroundWindow();
  if (front == nullptr) {
    return 1;
  }
  wchar_t text[1024] = {};
  GetWindowTextW(front, text, 1024);
  Print(std::wstring(L"window\t") + text);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &info) && info.hwndFocus != nullptr &&
      info.hwndFocus != front) {
    wchar_t name[256] = {};
    GetClassNameW(info.hwndFocus, name, 256);
    // Another program's control gives its text only to a message.
    DWORD_PTR ignored = 0;
    text[0] = L'\0';
    SendMessageTimeoutW(info.hwndFocus, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        &ignored);
    Print(std::wstring(L"focus\t") + name + L"\t" + text);
  }
  return 0;
}

int ReadWindow(const wchar_t* title_part, int seconds) {
  Search search{title_part};
  for (int tries = 0; tries < seconds * 10 && search.found == nullptr; ++tries) {
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
      Sleep(100);
    }
  }
  if (search.found == nullptr) {
    std::fputs("windows_probe: no window with that title\n", stderr);
    return 1;
  }
  wchar_t title[512] = {};
  GetWindowTextW(search.found, title, 512);
  Print(std::wstring(L"window\t") + title);

  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
  Uia uia;
  if (core != nullptr) {
    uia.from_handle = Lookup<NodeFromHandle>(core, "UiaNodeFromHandle");
    uia.property = Lookup<GetPropertyValue>(core, "UiaGetPropertyValue");
    uia.navigate = Lookup<Navigate>(core, "UiaNavigate");
    uia.from_variant = Lookup<NodeFromVariant>(core, "UiaHUiaNodeFromVariant");
    uia.release = Lookup<NodeRelease>(core, "UiaNodeRelease");
  }
  Node root = nullptr;
  if (uia.from_handle == nullptr || uia.property == nullptr || FAILED(uia.from_handle(search.found, &root)) ||
      root == nullptr) {
    std::fputs("windows_probe: UI Automation gave no element for the window\n", stderr);
    return 2;
  }
  Print(L"element\t" + Text(uia, root, kControlTypeProperty) + L"\t" + Text(uia, root, kNameProperty));
  if (uia.from_variant == nullptr || uia.release == nullptr) {
    return 0;
  }
  // What lies below the window goes through calls into the program that some
  // versions of Wine never answer: the walk gets a few seconds and, without an
  // answer, says so instead of hanging the probe.
  if (uia.navigate != nullptr) {
    RunForAtMost(6000, L"tree", [&uia, root] {
      int budget = 400;
      Walk(uia, root, 1, budget);
    });
  }
  std::fflush(nullptr);
  // Threads that wait on the program may still be blocked: end without them.
  ExitProcess(0);
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (args != nullptr && count == 3 && std::wstring(args[1]) == L"version") {
    return PrintVersion(args[2]);
  }
  if (args != nullptr && count == 2 && std::wstring(args[1]) == L"focus") {
    return PrintFocus();
  }
  if (args != nullptr && count == 2 && std::wstring(args[1]) == L"windows") {
    EnumWindows(PrintTitle, 0);
    return 0;
  }
  if (args != nullptr && (count == 3 || count == 4) && std::wstring(args[1]) == L"window") {
    return ReadWindow(args[2], count == 4 ? _wtoi(args[3]) : 20);
  }
  std::fputs(
      "usage: windows_probe version FILE | windows_probe window TITLE [SECONDS] | windows_probe windows | "
      "windows_probe focus\n",
      stderr);
  return 64;
}
