#include "shell/startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  // Without a display Qt would abort with a long message; one clear line is kinder.
  const bool has_display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
                           std::getenv("QT_QPA_PLATFORM") != nullptr;
  if (!has_display) {
    std::fputs("cifrolad: no display found; start the program from a desktop session.\n", stderr);
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  const auto program = cifrolad::StartUp();
  return QApplication::exec();
}
