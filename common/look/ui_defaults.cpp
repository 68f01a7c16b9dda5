#include "common/look/ui_defaults.h"

#include "common/look/font_files.h"
#include "common/look/program_style.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPalette>
#include <QStringList>
#include <QStyle>

namespace cifrolad {

void RegisterFontSubstitutions() {
  AddProgramFonts();
  QFont::insertSubstitutions(WindowFontFamily(),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

namespace {

// The light palette the windows are drawn for: Fusion's own light colours, written out because Fusion's
// standard palette follows the desktop's scheme (dark under a dark GTK theme).
struct PaletteEntry {
  QPalette::ColorRole role;
  QColor all;       // active and inactive
  QColor disabled;  // invalid: the same as `all`
};

const PaletteEntry kLightPalette[] = {
    {QPalette::WindowText, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::Button, QColor(239, 239, 239), {}},
    {QPalette::Light, QColor(255, 255, 255), {}},
    {QPalette::Midlight, QColor(202, 202, 202), {}},
    {QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190)},
    {QPalette::Mid, QColor(184, 184, 184), {}},
    {QPalette::Text, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::BrightText, QColor(255, 255, 255), {}},
    {QPalette::ButtonText, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::Base, QColor(255, 255, 255), QColor(239, 239, 239)},
    {QPalette::Window, QColor(239, 239, 239), {}},
    {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
    {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
    {QPalette::HighlightedText, QColor(255, 255, 255), {}},
    {QPalette::Link, QColor(0, 0, 255), {}},
    {QPalette::LinkVisited, QColor(255, 0, 255), {}},
    {QPalette::AlternateBase, QColor(247, 247, 247), {}},
    {QPalette::NoRole, QColor(0, 0, 0), {}},
    {QPalette::ToolTipBase, QColor(255, 255, 220), {}},
    {QPalette::ToolTipText, QColor(0, 0, 0), {}},
    {QPalette::PlaceholderText, QColor(0, 0, 0, 128), {}},
};

}  // namespace

void UseOwnStyleAndPalette() {
  if (qobject_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
    QApplication::setStyle(new ProgramStyle);
  }
  // Every colour of every group is set explicitly, so that none is taken from the platform theme's palette
  // underneath, now or when the desktop switches its scheme; roles a newer Qt adds (the accent) follow the
  // highlight.
  QPalette own;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      own.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(48, 140, 198));
    }
  }
  for (const PaletteEntry& entry : kLightPalette) {
    own.setColor(QPalette::Active, entry.role, entry.all);
    own.setColor(QPalette::Inactive, entry.role, entry.all);
    own.setColor(QPalette::Disabled, entry.role, entry.disabled.isValid() ? entry.disabled : entry.all);
  }
  QApplication::setPalette(own);
}

QFont UiFont(int pixel_size, unsigned style) {
  QFont font(WindowFontFamily());
  font.setPixelSize(pixel_size);
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  font.setUnderline((style & kUnderline) != 0);
  return font;
}

QChar DecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.size() == 1 ? point.front() : QLatin1Char('.');
}

QString ProgramName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace cifrolad
