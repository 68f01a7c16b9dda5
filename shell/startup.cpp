#include "shell/startup.h"

#include "common/look/ui_defaults.h"
#include "common/window/accessibility.h"
#include "core/random.h"
#include "drill/clip/clip_player.h"
#include "shell/main_window.h"
#include "shell/process_finish.h"

#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>

namespace cifrolad {
namespace {

// The icon of every window, at the sizes title bars and task switchers ask for. Drawn beforehand: the
// platform hands a window's icon to the window manager at each size the icon has, and an SVG icon would
// be rendered at every size each time a window is created.
QIcon WindowIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/cifrolad.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace

std::unique_ptr<Program> StartUp() {
  RegisterFontSubstitutions();
  UseOwnStyleAndPalette();
  InstallAccessibility();
  QGuiApplication::setWindowIcon(WindowIcon());
  Reseed();
  auto program = std::make_unique<Program>();
  MainWindow& main_window = program->Main();
  main_window.PlaceOnScreen();
  main_window.Show();
  return program;
}

void EndProcess(int status) {
  FinishProcess(status, ClipPlayer::DecodingThreadLeft());
}

}  // namespace cifrolad
