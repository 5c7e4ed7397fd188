// A version.dll such as anyone could put beside a program on a USB stick: it
// exports what the programs import from Windows' own version.dll, does
// nothing, and on loading leaves a file "<its own path>.loaded" that tells
// wine_test.py it was loaded.
#include <windows.h>

#include <string>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(self, path, MAX_PATH);
    const std::wstring marker = std::wstring(path) + L".loaded";
    HANDLE file = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
    }
  }
  return TRUE;
}

__declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeW(LPCWSTR /*file*/, LPDWORD handle) {
  if (handle != nullptr) {
    *handle = 0;
  }
  return 0;
}

__declspec(dllexport) BOOL WINAPI
    GetFileVersionInfoW(LPCWSTR /*file*/, DWORD /*handle*/, DWORD /*size*/, LPVOID /*data*/) {
  return FALSE;
}

__declspec(dllexport) BOOL WINAPI
    VerQueryValueW(LPCVOID /*block*/, LPCWSTR /*path*/, LPVOID* /*value*/, PUINT /*length*/) {
  return FALSE;
}

}  // extern "C"
