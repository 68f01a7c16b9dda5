// The result window "Результат" (Form5): the pupil's name, the time used, the counts and the mark of the
// drill that has just ended.
#pragma once

#include "common/window.h"
#include "common/window_controls.h"

namespace cifrolad {

struct DrillState;

class ResultWindow : public Window {
  Q_OBJECT

 public:
  explicit ResultWindow(DrillState& state);

 protected:
  void OnActivated() override;
  void TableLayoutChanged() override;

 private:
  // Makes the controls.
  void Build();
  void FlowLines();

  DrillState& state_;
  WindowControls controls_;
};

}  // namespace cifrolad
