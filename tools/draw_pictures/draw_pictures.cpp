// Draws one SVG picture into PNG files, one for each side in device pixels:
//
//   cifrolad_draw_pictures PICTURE.svg SIDE FILE.png [SIDE FILE.png]...
//
// Each file holds exactly what the program draws for a button picture of that size where it has Qt SVG
// (common/look/svg_drawing.h). Fails, saying why, when the picture cannot be drawn or a file not written.
#include "common/look/svg_drawing.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdio>

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "cifrolad_draw_pictures: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    return Fail(QStringLiteral("usage: cifrolad_draw_pictures PICTURE.svg SIDE FILE.png [SIDE FILE.png]..."));
  }
  const QString picture = QString::fromLocal8Bit(argv[1]);
  QFile file(picture);
  if (!file.open(QIODevice::ReadOnly)) {
    return Fail(QStringLiteral("cannot read %1: %2").arg(picture, file.errorString()));
  }
  const QByteArray contents = file.readAll();
  if (!cifrolad::SvgDrawable(contents)) {
    return Fail(QStringLiteral("%1 is no SVG picture Qt SVG can draw").arg(picture));
  }
  for (int index = 2; index + 1 < argc; index += 2) {
    bool number = false;
    const int side = QString::fromLocal8Bit(argv[index]).toInt(&number);
    const QString output = QString::fromLocal8Bit(argv[index + 1]);
    if (!number || side <= 0) {
      return Fail(QStringLiteral("%1 is no side in pixels").arg(QString::fromLocal8Bit(argv[index])));
    }
    if (!QDir().mkpath(QFileInfo(output).path())) {
      return Fail(QStringLiteral("cannot make the folder of %1").arg(output));
    }
    // The smallest file: they all go into the program.
    if (!cifrolad::DrawSvg(contents, QSize(side, side)).save(output, "PNG", 0)) {
      return Fail(QStringLiteral("cannot write %1").arg(output));
    }
  }
  return 0;
}
