// Button pictures drawn when the program was built, for a target whose Qt has no Qt SVG. On the build
// machine, tools/draw_pictures draws each SVG picture of the resources with the program's own drawing
// (svg_drawing.h) at every side in device pixels a button can ask for (cmake/drawn_pictures.cmake says
// which), and the build puts them into the program's resources beside the SVG file's own path: the picture
// ":/pictures/go.svg" drawn 20 device pixels wide is ":/drawn/pictures/go-20.png".
#pragma once

#include <QIcon>
#include <QString>

namespace cifrolad {

// The picture `svg_path` made of its drawn sides: a size shows the side drawn for it; a size below the
// smallest side drawn or above the largest, that side scaled. A null icon, with one warning on stderr,
// when the picture was not drawn.
QIcon DrawnPicture(const QString& svg_path);

}  // namespace cifrolad
