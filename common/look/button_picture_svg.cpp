/*
 * Reads the SVG file once, when the icon is made, and draws from those bytes at each size the
 * engine asks for.
 */
#include "common/look/button_picture.h"

#include "common/look/picture_engine.h"
#include "common/look/svg_drawing.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>

namespace cifrolad {

QIcon ButtonPicture(const QString& path) {
  QByteArray contents;
  if (QFile file(path); file.open(QIODevice::ReadOnly)) {
    contents = file.readAll();
  }
  // A file that did not open has left the bytes empty and ends here too.
  if (contents.isEmpty() || !SvgDrawable(contents)) {
    return PictureEngine::Icon(path, {});
  }
  return PictureEngine::Icon(path,
                             [contents](const QSize& device_size) { return DrawSvg(contents, device_size); });
}

}  // namespace cifrolad
