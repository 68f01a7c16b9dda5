// Drawing an SVG picture, with Qt SVG where the build has it. A build whose Qt lacks the module
// (CIFROLAD_WITH_QT_SVG=OFF, for a system where no Qt SVG could be built) draws no pictures: every button
// then shows its text alone, as it does for a picture that cannot be read (svg_picture_engine.h).
#pragma once

#include <QByteArray>

class QPainter;
class QRectF;

namespace cifrolad {

// Whether `contents` is an SVG picture this build can draw.
bool SvgDrawable(const QByteArray& contents);

// Draws the picture `contents` into `bounds`, keeping its aspect ratio.
void DrawSvg(QPainter& painter, const QByteArray& contents, const QRectF& bounds);

}  // namespace cifrolad
