// The result window "Результат" (Form5): the pupil's name, the time used, the counts and the mark of the
// drill that has just ended. Closing it leads back to the pupil-name window.
#pragma once

#include "common/window.h"
#include "common/window_controls.h"

namespace cifrolad {

struct DrillState;

class ResultWindow : public Window {
  Q_OBJECT

 public:
  ResultWindow(DrillState& state, Window& pupil_name_window);

 protected:
  void OnActivated() override;
  void OnClosing() override;
  void TableLayoutChanged() override;

 private:
  void FlowLines();

  DrillState& state_;
  Window& pupil_name_window_;
  WindowControls controls_;
};

}  // namespace cifrolad
