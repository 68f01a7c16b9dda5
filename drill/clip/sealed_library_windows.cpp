#include "drill/clip/sealed_library.h"

#include <QDir>
#include <QStringList>
#include <QtGlobal>

#include <windows.h>

#include <string>

namespace cifrolad {
namespace {

// Windows has no anonymous file its loader would map, and mapping a library from memory by hand would be a
// loader of our own. So the checked bytes go into a new file of the user's temporary folder, and from the
// moment they are written until the loader has mapped them, this process holds the file open without
// sharing write access: nobody can open it for writing. The bytes are read back through that same handle and
// compared, which covers the moment between writing and taking the handle. Once Windows has mapped a file as
// an image it refuses every writer and every deletion itself, so the handle is closed after the load.

QString SystemError(const char* step) {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  QString why = length > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                           : QStringLiteral("error %1").arg(code);
  LocalFree(text);
  return QStringLiteral("%1: %2").arg(QString::fromLatin1(step), why);
}

// Closes the handle on every way out.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) {
      CloseHandle(handle_);
    }
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::wstring Native(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

// The folder of the copies, made on first use. Copies that earlier runs left behind are removed; one that a
// running program still has loaded cannot be, and stays until a later run.
QString CopiesFolder() {
  wchar_t temporary[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  if (length == 0 || length > MAX_PATH) {
    return {};
  }
  QDir folder(QString::fromWCharArray(temporary, static_cast<qsizetype>(length)));
  if (!folder.mkpath(QStringLiteral("cifrolad")) || !folder.cd(QStringLiteral("cifrolad"))) {
    return {};
  }
  const QStringList left = folder.entryList({QStringLiteral("clip-*.dll")}, QDir::Files);
  for (const QString& name : left) {
    DeleteFileW(Native(folder.filePath(name)).c_str());
  }
  return folder.path();
}

bool WriteAll(HANDLE file, const QByteArray& bytes) {
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const DWORD part = static_cast<DWORD>(qMin<qsizetype>(left, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file, next, part, &written, nullptr) || written == 0) {
      return false;
    }
    next += written;
    left -= written;
  }
  return true;
}

bool HoldsExactly(HANDLE file, const QByteArray& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart != bytes.size()) {
    return false;
  }
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    return false;
  }
  QByteArray read(bytes.size(), Qt::Uninitialized);
  char* next = read.data();
  qsizetype left = read.size();
  while (left > 0) {
    const DWORD part = static_cast<DWORD>(qMin<qsizetype>(left, 1 << 20));
    DWORD got = 0;
    if (!ReadFile(file, next, part, &got, nullptr) || got == 0) {
      return false;
    }
    next += got;
    left -= got;
  }
  return read == bytes;
}

}  // namespace

void* LoadSealedLibrary(const QByteArray& bytes, const QString& name, QString& error) {
  const QString folder = CopiesFolder();
  if (folder.isEmpty()) {
    error = QStringLiteral("no temporary folder for a copy of %1").arg(name);
    return nullptr;
  }
  const QString copy = QDir(folder).filePath(
      QStringLiteral("clip-%1-%2.dll").arg(GetCurrentProcessId()).arg(GetTickCount64()));
  const std::wstring path = Native(copy);
  {
    // Made new, so no one else can have it open; while written, no one may even read it.
    const Handle writer(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (writer.Get() == INVALID_HANDLE_VALUE) {
      error = SystemError("creating a copy of the module");
      return nullptr;
    }
    if (!WriteAll(writer.Get(), bytes)) {
      error = SystemError("writing a copy of the module");
      return nullptr;
    }
  }
  // Read access only, shared with readers (the loader) and with deletion, never with a writer.
  const Handle guard(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (guard.Get() == INVALID_HANDLE_VALUE) {
    error = SystemError("opening the copy of the module");
    DeleteFileW(path.c_str());
    return nullptr;
  }
  if (!HoldsExactly(guard.Get(), bytes)) {
    error = QStringLiteral("the copy of %1 was changed before it was loaded").arg(name);
    return nullptr;
  }
  // The libraries the module needs are looked for in the program's folder and the system's alone, never in
  // the temporary folder, the working directory or PATH, where anyone can leave a DLL of the same name.
  // Windows binds every import while it loads a library, so a missing one fails here.
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr,
                                   LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (library == nullptr) {
    error = SystemError("loading the module").replace(copy, name);
    DeleteFileW(path.c_str());
  }
  return reinterpret_cast<void*>(library);
}

void* FindSymbol(void* library, const char* symbol) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), symbol));
}

}  // namespace cifrolad
