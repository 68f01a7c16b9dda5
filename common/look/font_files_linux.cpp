/*
 * Relies on the system's fonts, so there is nothing to add.
 */
#include "common/look/font_files.h"

namespace cifrolad {

QString WindowFontFamily() {
  return QStringLiteral("MS Sans Serif");
}

void AddProgramFonts() {}

}  // namespace cifrolad
