#include "drill/clip/clip_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <cstdio>
#include <mutex>

namespace cifrolad {
namespace {

// Where the module is looked for: beside the executable and, for an executable inside the build tree (the
// program, its tests and benchmarks), where the build writes the module.
QStringList Candidates(const QString& program_folder) {
  QStringList candidates{QDir(program_folder).filePath(QString::fromLatin1(ClipModule::kFileName))};
  const QString program = QFileInfo(program_folder).canonicalFilePath();
  const QString build_tree = QFileInfo(QStringLiteral(CIFROLAD_BUILD_TREE)).canonicalFilePath();
  if (!program.isEmpty() && !build_tree.isEmpty() &&
      (program == build_tree || program.startsWith(build_tree + u'/'))) {
    candidates.append(QDir(QStringLiteral(CIFROLAD_CLIP_MODULE_BUILD_FOLDER))
                          .filePath(QString::fromLatin1(ClipModule::kFileName)));
  }
  return candidates;
}

void ReportFailure(const QString& why) {
  QString line = QStringLiteral("cifrolad: clips cannot be played: ") + why;
  line.replace(u'\n', u' ');
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

NewClipDecoderFunction Load(const QString& program_folder) {
  const QStringList candidates = Candidates(program_folder);
  QString path;
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isFile()) {
      path = candidate;
      break;
    }
  }
  if (path.isEmpty()) {
    ReportFailure(QStringLiteral("%1 was not found in %2")
                .arg(QString::fromLatin1(ClipModule::kFileName), candidates.join(QStringLiteral(", "))));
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

std::unique_ptr<ClipDecoder> ClipModule::NewDecoder(const QString& program_folder) {
  static std::once_flag loaded;
  static NewClipDecoderFunction make = nullptr;
  std::call_once(loaded, [&] { make = Load(program_folder); });
  return std::unique_ptr<ClipDecoder>(make != nullptr ? make() : nullptr);
}

}  // namespace cifrolad
