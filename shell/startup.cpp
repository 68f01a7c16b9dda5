#include "shell/startup.h"

#include "common/accessibility.h"
#include "common/random.h"
#include "common/ui_defaults.h"
#include "shell/main_window.h"

#include <QGuiApplication>
#include <QIcon>

namespace cifrolad {

std::unique_ptr<Program> StartUp() {
  RegisterFontSubstitutions();
  InstallAccessibility();
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/cifrolad.svg")));
  Reseed();
  auto program = std::make_unique<Program>();
  MainWindow& main_window = program->Main();
  main_window.PlaceOnScreen();
  main_window.Show();
  return program;
}

}  // namespace cifrolad
