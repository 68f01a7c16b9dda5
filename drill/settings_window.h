// The drill settings window "Примеры" (Form1): level, number kind, operation, an optional fixed right
// operand and an optional time limit. Every activation starts again from the defaults; "Решать!" applies
// the settings and says so (SolveChosen).
#pragma once

#include "common/window/window.h"

class QCheckBox;
class QEvent;
class QLineEdit;
class QObject;
class QPushButton;

namespace cifrolad {

// The object names of the window and of its controls: tests, tools and assistive technology find them by
// these names, so they never change.
namespace settings_window_names {
inline constexpr char kWindow[] = "Form1";
inline constexpr char kLevelPanel[] = "Panel1";
inline constexpr char kLevelGroup[] = "RG1";
inline constexpr char kNumberKindGroup[] = "RG2";
inline constexpr char kOperationPanel[] = "Panel2";
inline constexpr char kOperationGroup[] = "RG3";
// "Любыми числами" or "Определенным числом".
inline constexpr char kOperandGroup[] = "RG4";
inline constexpr char kFixedOperandBox[] = "Edit1";
inline constexpr char kSolveButton[] = "BitBtn1";
inline constexpr char kExitButton[] = "BitBtn2";
inline constexpr char kTimeLimitedBox[] = "CB1";
inline constexpr char kTimeLimitBox[] = "ME1";
}  // namespace settings_window_names

struct DrillState;

class RadioGroup;

class SettingsWindow : public Window {
  Q_OBJECT

 public:
  explicit SettingsWindow(DrillState& state);

 signals:
  // "Решать!" with settings the drill can use: they are in the record, examples may be drawn.
  void SolveChosen();

 protected:
  void OnActivated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes the controls and wires their handlers.
  void Build();
  // The window's part of the reset (choices, boxes, check box), then the record's.
  void ResetSettings();
  void OnOperationChosen(int index);
  void OnOperandKindChosen(int index);
  void OnTimeLimitToggled(bool checked);
  // Reading a box the pupil leaves; false (after saying why) when it holds no number or no time.
  bool ReadFixedOperand();
  bool ReadTimeLimit();
  void OnSolve();

  // Leaving a box: the box's own refusal (a time with a blank digit), then the window's exit check.
  // Returns whether the box may be left; on a refusal the focus is back in the box.
  bool LeaveBox(QLineEdit* box);
  void RunPendingLeave();

  DrillState& state_;
  RadioGroup* level_group_ = nullptr;
  RadioGroup* number_kind_group_ = nullptr;
  RadioGroup* operation_group_ = nullptr;
  // "Любыми числами" or "Определенным числом": whether the right operand is drawn or fixed.
  RadioGroup* operand_group_ = nullptr;
  QLineEdit* fixed_operand_box_ = nullptr;
  QLineEdit* time_limit_box_ = nullptr;
  QCheckBox* time_limited_box_ = nullptr;
  QPushButton* solve_button_ = nullptr;
  // A box left by a mouse press, checked once the click is over (see eventFilter).
  QLineEdit* pending_leave_ = nullptr;
  bool checking_ = false;
};

}  // namespace cifrolad
