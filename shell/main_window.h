// The main window "Цифролад": nothing but the menu that leads to every other window.
#pragma once

#include "common/window.h"

class QEvent;
class QObject;

namespace cifrolad {

class MainWindow : public Window {
  Q_OBJECT

 public:
  MainWindow();

  // Makes a menu command open its window modally. A command without a window stays disabled.
  void SetCommand(const char* item, Window* target);

 protected:
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnterMenuBar();
};

}  // namespace cifrolad
