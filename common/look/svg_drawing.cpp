/*
 * Checks SVG bytes and draws them into a new image with Qt SVG, parsing them afresh on each call.
 */
#include "common/look/svg_drawing.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QSvgRenderer>

namespace cifrolad {

bool SvgDrawable(const QByteArray& contents) {
  return QSvgRenderer(contents).isValid();
}

QImage DrawSvg(const QByteArray& contents, const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, and the picture need not cover them all.
  image.fill(Qt::transparent);
  QSvgRenderer renderer(contents);
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return image;
}

}  // namespace cifrolad
