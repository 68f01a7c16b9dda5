// Writes a picture of every window, as it looks right after it opens, to the folder given as the only
// argument: `cifrolad_screenshots docs/screenshots` (run with QT_QPA_PLATFORM=offscreen anywhere).
#include "common/window/window.h"
#include "core/drill_state.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: cifrolad_screenshots <folder>\n", stderr);
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(folder.path());
  const auto program = cifrolad::StartUp();
  cifrolad::NewExample(program->State());

  const auto save = [&folder](QWidget* window) {
    window->grab().save(folder.filePath(window->objectName() + QStringLiteral(".png")));
  };
  save(&program->Main());
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<cifrolad::Window*>(widget);
    if (window == nullptr || window == &program->Main() || !window->objectName().startsWith("Form")) {
      continue;
    }
    // The window is grabbed and closed from inside its own modal opening, after its activation ran.
    QTimer::singleShot(50, window, [window, &save] {
      save(window);
      window->close();
    });
    window->ShowModal();
  }
  return 0;
}
