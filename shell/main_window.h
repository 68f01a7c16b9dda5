// The main window "Цифролад": nothing but the menu that leads to every other window.
#pragma once

#include "common/table/window_controls.h"
#include "common/window/window.h"

class QEvent;
class QObject;

namespace cifrolad {

// The object names of the window, its menu bar, its menus and its commands: tests, tools and assistive
// technology find them by these names, so they never change. The commands that open the problem sheets
// are named in sheets/sheet_commands.h.
namespace main_window_names {
inline constexpr char kWindow[] = "Form3";
inline constexpr char kMenuBar[] = "MainMenu1";
// "Примеры": the drill's settings.
inline constexpr char kDrillCommand[] = "N1";
// "Задачи" and its menus of the four grades.
inline constexpr char kSheetsMenu[] = "N2";
inline constexpr char kGrade1Menu[] = "N11";
inline constexpr char kGrade2Menu[] = "N21";
inline constexpr char kGrade3Menu[] = "N31";
inline constexpr char kGrade4Menu[] = "N41";
// "Информация" and its two commands.
inline constexpr char kInformationMenu[] = "N14";
inline constexpr char kAboutCommand[] = "N15";
inline constexpr char kAuthorCommand[] = "N16";
// "Выход", which ends the program.
inline constexpr char kQuitCommand[] = "N3";
}  // namespace main_window_names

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
