// The program as its own main() starts it, with a probe that reports its main window's first paint.
#include "bench/first_paint_probe.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const auto program = cifrolad::StartUp();
  cifrolad::bench::FirstPaintProbe probe(program->Main());
  return QApplication::exec();
}
