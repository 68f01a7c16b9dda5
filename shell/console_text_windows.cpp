#include "shell/console_text.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace cifrolad {

namespace {

// The handle the text goes to. Started from a console window, a desktop program has no standard handles;
// it borrows the console of the process that started it, once, for both streams.
HANDLE OutputHandle(std::FILE* stream) {
  HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    return handle;
  }
  static const HANDLE borrowed =
      AttachConsole(ATTACH_PARENT_PROCESS) != 0
          ? CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, 0, nullptr)
          : INVALID_HANDLE_VALUE;
  return borrowed;
}

}  // namespace

void WriteConsoleText(std::FILE* stream, const char* utf8) {
  HANDLE handle = OutputHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    return;
  }
  const int length = static_cast<int>(std::strlen(utf8));
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode) != 0) {
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8, length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, length, wide.data(), static_cast<int>(wide.size()));
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    std::fflush(stream);
    WriteFile(handle, utf8, static_cast<DWORD>(length), &written, nullptr);
  }
}

bool SystemLanguageIsRussian() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN;
}

}  // namespace cifrolad
