#include "drill/clip/clip_module.h"

#include "drill/clip/built_module.h"
#include "drill/clip/sealed_library.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <mutex>
#include <optional>

namespace cifrolad {
namespace {

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

void ReportFailure(const QString& why) {
  QString line = QStringLiteral("cifrolad: the clip module cannot be loaded: ") + why;
  line.replace(u'\n', u' ');
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// The bytes of the file at `path` when they are the module this program was built with, else nothing.
// Loading anything else could take the program down with it: a foreign library runs its own code as it
// loads. Read once, so that what is loaded is what was checked.
std::optional<QByteArray> ReadBuiltModule(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  // One byte more than the module's size tells a longer file from the module.
  QByteArray bytes = file.read(kBuiltModuleSize + 1);
  if (bytes.size() != kBuiltModuleSize ||
      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != QByteArray(kBuiltModuleSha256)) {
    return std::nullopt;
  }
  return bytes;
}

NewClipDecoderFunction Load(const QString& folder) {
  const QString path = QDir(folder).filePath(QString::fromLatin1(ClipModule::kFileName));
  if (!QFileInfo(path).isFile()) {
    ReportFailure(QStringLiteral("%1 was not found").arg(path));
    return nullptr;
  }
  const std::optional<QByteArray> module = ReadBuiltModule(path);
  if (!module) {
    ReportFailure(QStringLiteral("%1 is not the clip module this program was built with").arg(path));
    return nullptr;
  }
  // Never unloaded: decoders it made may still be in use on another thread while the program ends.
  QString error;
  void* library = LoadSealedLibrary(*module, path, error);
  if (library == nullptr) {
    ReportFailure(error);
    return nullptr;
  }
  const auto make = reinterpret_cast<NewClipDecoderFunction>(FindSymbol(library, kNewClipDecoderName));
  if (make == nullptr) {
    ReportFailure(QStringLiteral("%1 is not a clip module of this program's version").arg(path));
  }
  return make;
}

}  // namespace

QString ClipModule::Folder() {
  if (!ChosenFolder().isEmpty()) {
    return ChosenFolder();
  }
  return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" CIFROLAD_MODULE_FROM_PROGRAM));
}

void ClipModule::UseFolder(const QString& folder) {
  ChosenFolder() = folder;
}

std::unique_ptr<ClipDecoder> ClipModule::NewDecoder(const QString& folder) {
  static std::once_flag loaded;
  static NewClipDecoderFunction make = nullptr;
  std::call_once(loaded, [&] { make = Load(folder); });
  return std::unique_ptr<ClipDecoder>(make != nullptr ? make() : nullptr);
}

}  // namespace cifrolad
