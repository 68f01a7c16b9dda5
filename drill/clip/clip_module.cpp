#include "drill/clip/clip_module.h"

#include "drill/clip/built_module.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>
#include <mutex>

namespace cifrolad {
namespace {

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

void ReportFailure(const QString& why) {
  QString line = QStringLiteral("cifrolad: clips cannot be played: ") + why;
  line.replace(u'\n', u' ');
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// Whether the file at `path` is the module this program was built with. Loading anything else could take
// the program down with it: a file cut short faults when the loader maps the part that is missing, and a
// foreign library runs its own code as it loads.
bool IsBuiltModule(const QString& path) {
  QFile file(path);
  if (file.size() != kBuiltModuleSize || !file.open(QIODevice::ReadOnly)) {
    return false;
  }
  QCryptographicHash digest(QCryptographicHash::Sha256);
  return digest.addData(&file) && digest.result().toHex() == QByteArray(kBuiltModuleSha256);
}

NewClipDecoderFunction Load(const QString& folder) {
  const QString path = QDir(folder).filePath(QString::fromLatin1(ClipModule::kFileName));
  if (!QFileInfo(path).isFile()) {
    ReportFailure(QStringLiteral("%1 was not found").arg(path));
    return nullptr;
  }
  if (!IsBuiltModule(path)) {
    ReportFailure(QStringLiteral("%1 is not the clip module this program was built with").arg(path));
    return nullptr;
  }
  // Never unloaded (destroying a QLibrary leaves its library loaded): decoders it made may still be in use
  // on another thread while the program ends.
  static QLibrary library;
  library.setFileName(path);
  if (!library.load()) {
    ReportFailure(library.errorString());
    return nullptr;
  }
  const auto make = reinterpret_cast<NewClipDecoderFunction>(library.resolve(kNewClipDecoderName));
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
