// The result window "Результат" (Form5): the pupil's name, the time used, the counts and the mark of the
// drill that has just ended.
#pragma once

#include "common/window/window.h"

#include <array>

class QLabel;

namespace cifrolad {

// The object names of the window and of its controls: tests, tools and assistive technology find them by
// these names, so they never change. Each value label stands right of its caption.
namespace result_window_names {
inline constexpr char kWindow[] = "Form5";
inline constexpr char kNameLabel[] = "Label8";
inline constexpr char kTimeCaption[] = "Label1";
inline constexpr char kTimeLabel[] = "Label2";
inline constexpr char kSolvedCaption[] = "Label3";
inline constexpr char kSolvedLabel[] = "Label4";
inline constexpr char kErrorsCaption[] = "Label6";
inline constexpr char kErrorsLabel[] = "Label7";
inline constexpr char kMarkCaption[] = "Label9";
inline constexpr char kMarkLabel[] = "Label10";
inline constexpr char kExitButton[] = "BitBtn1";
}  // namespace result_window_names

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
