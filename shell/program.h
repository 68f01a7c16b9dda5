// The running program: the drill's shared record and every window, created once in a fixed order and
// kept until the end. The main window's menu opens the settings, the problem sheets and the information
// windows; from the settings on, the drill's flow (drill/drill_flow.h) opens each next drill window.
#pragma once

#include "core/drill_state.h"

#include <memory>
#include <vector>

namespace cifrolad {

class DrillFlow;
class DrillWindow;
class MainWindow;
class ProblemSheet;
class PupilNameWindow;
class ResultWindow;
class SettingsWindow;
class Window;

// The object name of every window of the program begins so and ends in the window's number (Form1 to
// Form16): tests and tools tell the program's windows from Qt's own top-level widgets (pop-up menus,
// message boxes) by it.
inline constexpr char kWindowNamePrefix[] = "Form";

class Program {
 public:
  // Creates every window hidden, the main window first.
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DrillState& State() { return drill_state_; }
  MainWindow& Main() { return *main_window_; }

 private:
  DrillState drill_state_;
  std::unique_ptr<MainWindow> main_window_;
  // Form1, Form2, Form4, Form5: the drill's stack of windows.
  std::unique_ptr<SettingsWindow> settings_window_;
  std::unique_ptr<PupilNameWindow> pupil_name_window_;
  std::unique_ptr<DrillWindow> drill_window_;
  std::unique_ptr<ResultWindow> result_window_;
  std::unique_ptr<DrillFlow> drill_flow_;
  // Form6 to Form14.
  std::vector<std::unique_ptr<ProblemSheet>> sheets_;
  std::unique_ptr<Window> about_window_;
  std::unique_ptr<Window> author_window_;
};

}  // namespace cifrolad
