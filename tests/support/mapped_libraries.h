// The shared libraries mapped into this process, for the tests and benchmarks that tell which libraries
// the program loads, and when. Header only: the probes that use it link nothing of the tests'.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QLatin1String>
#include <QSet>
#include <QString>

namespace cifrolad::test {

// The paths of the shared libraries (".so" in their file names) mapped into this process now.
inline QSet<QString> MappedLibraries() {
  QSet<QString> paths;
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return paths;
  }
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash < 0) {
      continue;
    }
    const QString path = QString::fromLocal8Bit(line.mid(slash));
    if (path.section(u'/', -1).contains(QLatin1String(".so"))) {
      paths.insert(path);
    }
  }
  return paths;
}

}  // namespace cifrolad::test
