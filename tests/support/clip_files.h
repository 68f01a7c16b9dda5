// Files in the clip's place, good and bad, for the tests of the player and of the drill window: each kind
// by its name, and the raw bytes of a file; and what those tests expect of the frames a clip shows.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace cifrolad::test {

// A damaged file is this long, almost all of it a hole of zeros that takes no room on disk; FFmpeg would
// scan it for seconds.
inline constexpr qint64 kZeros = 256LL * 1024 * 1024;

bool WriteBytes(const QString& path, const QByteArray& bytes);
// Empty when the file cannot be read.
QByteArray ReadBytes(const QString& path);

// A clip of `frames` frames cut after `whole` of them (and `extra` bytes of the next), then padded with a
// hole of `zeros` zero bytes.
bool WriteCutClip(const QString& path, int frames, int whole, qsizetype extra, qint64 zeros);

// Makes a file of one kind at `path`: "good" (five frames), "huge frames", "empty", "header start" (cut at
// the start of its header), "text", "no frames", "zeros after the header", "zeros after one frame",
// "folder", "unreadable" (no permissions), "pipe", "dangling link" or "missing" (nothing). False when it
// could not be made, or the kind is unknown.
bool MakeClipFile(const QString& kind, const QString& path);

// The indices of a clip's first `count` frames: 0 to count - 1.
QList<int> Range(int count);

// Whether the colours shown are the expected ones, one for one (Near each, as JPEG's losses allow).
bool SameColours(const QList<QColor>& shown, const QList<QColor>& expected);

}  // namespace cifrolad::test
