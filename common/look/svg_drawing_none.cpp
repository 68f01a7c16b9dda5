#include "common/look/svg_drawing.h"

namespace cifrolad {

bool SvgDrawable(const QByteArray& /*contents*/) {
  return false;
}

void DrawSvg(QPainter& /*painter*/, const QByteArray& /*contents*/, const QRectF& /*bounds*/) {}

}  // namespace cifrolad
