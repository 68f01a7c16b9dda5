// The font family the windows ask for, and what makes it available, which differ by system. The windows
// are drawn for "MS Sans Serif". On Linux that name is asked for and Qt substitutes Liberation Sans (the
// same metrics as Arial, with Cyrillic), else DejaVu Sans, from the system's fonts (ui_defaults.cpp). On
// Windows "MS Sans Serif" is a bitmap font of a few fixed sizes without the look the windows are drawn for,
// so the program brings the Liberation Sans files in its own folder (fonts/) and asks for them by name.
#pragma once

#include <QString>

namespace cifrolad {

// The family name given to every window's fonts.
QString WindowFontFamily();

// Makes the font files the program brings with it known to Qt; nothing where the system's fonts serve.
// Call once, after the application object is made and before the first window.
void AddProgramFonts();

}  // namespace cifrolad
