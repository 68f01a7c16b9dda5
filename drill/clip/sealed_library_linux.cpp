#include "drill/clip/sealed_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cifrolad {
namespace {

QString SystemError(const char* step) {
  return QStringLiteral("%1: %2").arg(QString::fromLatin1(step),
                                      QString::fromLocal8Bit(std::strerror(errno)));
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = write(fd, next, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    next += written;
    left -= written;
  }
  return true;
}

// Closes the descriptor on every way out: once the loader has mapped the copy, the mapping keeps it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

void* LoadSealedLibrary(const QByteArray& bytes, const QString& name, QString& error) {
  const Descriptor copy(memfd_create(name.toLocal8Bit().constData(), MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (copy.Get() < 0) {
    error = SystemError("memfd_create");
    return nullptr;
  }
  if (!WriteAll(copy.Get(), bytes)) {
    error = SystemError("write");
    return nullptr;
  }
  // Sealed for good: nobody, this process included, can change the copy any more.
  if (fcntl(copy.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    error = SystemError("sealing");
    return nullptr;
  }
  const QByteArray path = "/proc/self/fd/" + QByteArray::number(copy.Get());
  void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // The loader names the copy by its descriptor's path, which tells a reader nothing.
    const char* why = dlerror();
    error = QString::fromLocal8Bit(why != nullptr ? why : "dlopen failed")
                .replace(QString::fromLatin1(path), name);
  }
  return library;
}

void* FindSymbol(void* library, const char* symbol) {
  return dlsym(library, symbol);
}

}  // namespace cifrolad
