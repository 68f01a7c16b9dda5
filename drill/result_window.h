// The result window "Результат" (Form5): the pupil's name, the time used, the counts and the mark of the
// drill that has just ended.
#pragma once

#include "common/window/window.h"

#include <array>

class QLabel;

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

  // A caption and the value after it.
  struct Line {
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
  };

  DrillState& state_;
  QLabel* name_label_ = nullptr;
  // Time, solved, errors, mark.
  std::array<Line, 4> lines_;
};

}  // namespace cifrolad
