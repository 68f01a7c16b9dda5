// The picture a button shows beside its text. Where the target's Qt has Qt SVG, the picture is drawn from
// its SVG file at run time (button_picture_svg.cpp); elsewhere (Windows, built from Debian, whose archive
// has no Qt SVG sources) it is made of the pictures drawn from the same file, with the same code, when the
// program was built (button_picture_drawn.cpp, drawn_picture.h). Either way a button shows the same
// pixels at every screen scale.
#pragma once

#include <QIcon>
#include <QString>

namespace cifrolad {

// A button picture's side in the window tables' pixels, before the screen's and the window's scale.
inline constexpr int kButtonPictureSide = 16;

// The picture of the SVG file `path` (":/pictures/go.svg"); a null icon, with one warning on stderr, when
// it cannot be drawn, and the button then shows its text alone.
QIcon ButtonPicture(const QString& path);

}  // namespace cifrolad
