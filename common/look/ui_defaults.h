// What every window shares: the font family and its substitutes, the named colours, the locale's
// decimal separator and the name shown on message boxes.
#pragma once

#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>

namespace cifrolad {

namespace colour {
inline const QColor kBlue{0, 0, 255};
inline const QColor kNavy{0, 0, 128};
inline const QColor kTeal{0, 128, 128};
inline const QColor kGreen{0, 128, 0};
inline const QColor kOlive{128, 128, 0};
inline const QColor kPurple{128, 0, 128};
inline const QColor kRed{255, 0, 0};
inline const QColor kSilver{192, 192, 192};
}  // namespace colour

enum FontStyle : unsigned {
  kRegular = 0,
  kBold = 1u << 0,
  kItalic = 1u << 1,
  kUnderline = 1u << 2,
};

// "MS Sans Serif" is what the windows are drawn for; on Linux it is Liberation Sans (the same metrics
// as Arial, with Cyrillic), else DejaVu Sans; on Windows, the program's own Liberation Sans (font_files.h).
// Call once, after the application object is made and before the first window.
void RegisterFontSubstitutions();

// The windows are drawn in Qt's Fusion style with a light palette of their own, whatever the desktop's
// theme (a dark GTK or KDE colour scheme would otherwise turn the windows' grey dark and their texts light,
// against the colours every window is described with). Call once before the first window is made.
void UseOwnStyleAndPalette();

// The windows' font at a character height in pixels (11 px is 8 pt at 96 dpi).
QFont UiFont(int pixel_size, unsigned style = kRegular);

// The decimal separator of the user's locale, read by the windows and passed into the logic.
QChar DecimalSeparator();

// The caption of message boxes: the program's file name without its extension.
QString ProgramName();

}  // namespace cifrolad
