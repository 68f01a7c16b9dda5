// The main window "Цифролад": nothing but the menu that leads to every other window.
#pragma once

#include "common/table/window_controls.h"
#include "common/window/window.h"

class QEvent;
class QObject;

namespace cifrolad {

class MainWindow : public Window {
  Q_OBJECT

 public:
  MainWindow();

  // Makes a menu command open its window modally: a sheet's command (named by the sheet's data), the
  // drill's, and the two information windows'. A command without a window stays disabled.
  void SetCommand(const char* item, Window& target);
  void SetDrillCommand(Window& settings_window);
  void SetAboutCommand(Window& about_window);
  void SetAuthorCommand(Window& author_window);

 protected:
  void OnClosing() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnterMenuBar();

  // The menu bar, its submenus and its commands.
  WindowControls menu_;
};

}  // namespace cifrolad
