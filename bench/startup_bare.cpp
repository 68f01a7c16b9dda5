// The yardstick: a bare Qt main window of the program's size with a bar of four menus, and nothing else.
#include "bench/first_paint_probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Цифролад"));
  for (const char* title : {"Примеры", "Задачи", "Информация", "Выход"}) {
    window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("…"));
  }
  window.resize(261, 96);
  cifrolad::bench::FirstPaintProbe probe(window);
  window.show();
  return QApplication::exec();
}
