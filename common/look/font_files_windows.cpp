#include "common/look/font_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace cifrolad {

QString WindowFontFamily() {
  return QStringLiteral("Liberation Sans");
}

void AddProgramFonts() {
  // The portable folder holds the program, its libraries and fonts/ side by side (scripts/windows).
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  const QStringList files =
      fonts.entryList({QStringLiteral("LiberationSans-*.ttf")}, QDir::Files, QDir::Name);
  int added = 0;
  for (const QString& file : files) {
    if (QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0) {
      ++added;
    }
  }
  if (added == 0) {
    // Qt then draws with the system's default sans-serif font; the windows still work.
    std::fprintf(stderr, "cifrolad: no font file of Liberation Sans in %s\n",
                 qPrintable(QDir::toNativeSeparators(fonts.path())));
  }
}

}  // namespace cifrolad
