/*
 * Supplies the windows' shared font with its substitutes, the system locale's decimal character,
 * and a program name taken from the executable's path.
 */
#include "common/ui_defaults.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace cifrolad {

namespace {
const QString kFamily = QStringLiteral("MS Sans Serif");
}  // namespace

void RegisterFontSubstitutions() {
  QFont::insertSubstitutions(kFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont UiFont(int pixel_size, unsigned style) {
  QFont font(kFamily);
  font.setPixelSize(pixel_size);
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  font.setUnderline((style & kUnderline) != 0);
  return font;
}

QChar DecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // The locale gives a string; unless it is exactly one character long, a full stop stands in.
  return point.size() == 1 ? point.front() : QLatin1Char('.');
}

QString ProgramName() {
  // Cuts only the last suffix: "a.b.exe" gives "a.b".
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace cifrolad
