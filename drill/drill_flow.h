// The drill's path through its four windows, in one place: settings → pupil name → drill → result, and
// back to the pupil name for the next drill, or to the settings.
//
// The windows say what happened; this opens the next one. Each window opens modally over the one before
// (Window::ShowModal runs its own loop), so the path nests: the settings and the pupil-name window hide
// and wait while the window above them is open, and are shown again (ShowAgain) when it closes. The
// connections are direct, so each step runs inside the signal, at the moment the window used to open
// its successor itself.
#pragma once

#include <QObject>

namespace cifrolad {

struct DrillState;

class DrillWindow;
class PupilNameWindow;
class ResultWindow;
class SettingsWindow;

class DrillFlow : public QObject {
  Q_OBJECT

 public:
  DrillFlow(DrillState& state, SettingsWindow& settings_window, PupilNameWindow& pupil_name_window,
            DrillWindow& drill_window, ResultWindow& result_window);
};

}  // namespace cifrolad
