#include "tests/support/clip_files.h"

#include "tests/support/clip_maker.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QLatin1String>
#include <QSize>

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>

namespace cifrolad::test {
namespace {

// Where the frame chunk after `skipped` whole frames begins in an AVI the clip maker wrote; -1 if none.
qsizetype FrameChunk(const QByteArray& bytes, int skipped) {
  qsizetype chunk = bytes.indexOf("movi");
  for (int i = 0; i <= skipped && chunk >= 0; ++i) {
    // Stepping 4 bytes on passes the tag just matched, or the search would find it again. With
    // `skipped` 1, the second pass lands on the second frame's chunk, where one whole frame ends.
    chunk = bytes.indexOf("00dc", chunk + 4);
  }
  return chunk;
}

}  // namespace

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteCutClip(const QString& path, int frames, int whole, qsizetype extra, qint64 zeros) {
  if (!WriteClip(path, QSize(96, 72), Colours(frames), 10)) {
    return false;
  }
  const qsizetype cut = whole == 0 ? ReadBytes(path).indexOf("movi") + 4 : FrameChunk(ReadBytes(path), whole);
  // Two resizes, because the first must drop the remaining frames: growing straight to the final
  // length would keep their bytes where the zeros belong.
  return cut > 0 && QFile::resize(path, cut + extra) &&
         (zeros == 0 || QFile::resize(path, cut + extra + zeros));
}

bool MakeClipFile(const QString& kind, const QString& path) {
  if (kind == QLatin1String("good")) {
    return WriteClip(path, QSize(96, 72), Colours(5), 10);
  }
  if (kind == QLatin1String("huge frames")) {
    return WriteClip(path, QSize(2000, 1500), Colours(2), 10);
  }
  if (kind == QLatin1String("empty")) {
    return WriteBytes(path, QByteArray());
  }
  if (kind == QLatin1String("header start")) {
    return WriteClip(path, QSize(96, 72), Colours(5)) && QFile::resize(path, 100);
  }
  if (kind == QLatin1String("text")) {
    return WriteBytes(path, "Это не видео, а просто текст.\nRIFF AVI LIST movi\n");
  }
  if (kind == QLatin1String("no frames")) {
    return WriteClip(path, QSize(96, 72), {});
  }
  if (kind == QLatin1String("zeros after the header")) {
    return WriteCutClip(path, 5, 0, 0, kZeros);
  }
  if (kind == QLatin1String("zeros after one frame")) {
    return WriteCutClip(path, 5, 1, 0, kZeros);
  }
  if (kind == QLatin1String("folder")) {
    return QDir().mkdir(path);
  }
  if (kind == QLatin1String("unreadable")) {
    // Permissions go last, since the clip must be written first.
    return WriteClip(path, QSize(96, 72), Colours(5)) &&
           QFile::setPermissions(path, QFileDevice::Permissions());
  }
  if (kind == QLatin1String("pipe")) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
  }
  if (kind == QLatin1String("dangling link")) {
    // The target is absolute because a relative one would be resolved from the link's own folder.
    return QFile::link(QDir::current().absoluteFilePath("gone.avi"), path);
  }
  // Nothing is created for "missing", yet it counts as success; an unknown kind gives false.
  return kind == QLatin1String("missing");
}

QList<int> Range(int count) {
  QList<int> indices;
  for (int i = 0; i < count; ++i) {
    indices.append(i);
  }
  return indices;
}

bool SameColours(const QList<QColor>& shown, const QList<QColor>& expected) {
  // Sizes are compared first, as std::equal reads as many expected colours as were shown.
  return shown.size() == expected.size() && std::equal(shown.begin(), shown.end(), expected.begin(), Near);
}

}  // namespace cifrolad::test
