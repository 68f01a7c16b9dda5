/*
 * Checks SVG bytes and draws them with the caller's painter, fitted undistorted into the given
 * bounds, parsing them on each call.
 */
#include "common/look/svg_drawing.h"

#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

namespace cifrolad {

bool SvgDrawable(const QByteArray& contents) {
  return QSvgRenderer(contents).isValid();
}

void DrawSvg(QPainter& painter, const QByteArray& contents, const QRectF& bounds) {
  QSvgRenderer renderer(contents);
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  renderer.render(&painter, bounds);
}

}  // namespace cifrolad
