// Drawing an SVG picture with Qt SVG. The program draws its button pictures with it where the target's Qt
// has the module (button_picture_svg.cpp); elsewhere tools/draw_pictures draws them with this very code on
// the build machine, so both show the same pixels (drawn_picture.h).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace cifrolad {

// Whether `contents` is an SVG picture Qt SVG can draw.
bool SvgDrawable(const QByteArray& contents);

// The picture `contents` drawn into a transparent premultiplied image of `size`, keeping its aspect ratio.
QImage DrawSvg(const QByteArray& contents, const QSize& size);

}  // namespace cifrolad
