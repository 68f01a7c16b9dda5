// The drill settings window "Примеры" (Form1): level, number kind, operation, an optional fixed right
// operand and an optional time limit. Every activation starts again from the defaults; "Решать!" applies
// the settings and hands over to the pupil-name window.
#pragma once

#include "common/window.h"

class QCheckBox;
class QEvent;
class QLineEdit;
class QObject;
class QPushButton;

namespace cifrolad {

struct DrillState;

class RadioGroup;

class SettingsWindow : public Window {
  Q_OBJECT

 public:
  explicit SettingsWindow(DrillState& state);

  // The window "Решать!" opens; it is created after this one.
  void SetPupilNameWindow(Window& window) { pupil_name_window_ = &window; }

 protected:
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  // The window's part of the reset (choices, boxes, check box), then the record's.
  void ResetSettings();
  void RG3Click(int index);
  void RG4Click(int index);
  void CB1Click(bool checked);
  bool Edit1Exit();
  bool ME1Exit();
  void BitBtn1Click();

  // Leaving a box: the box's own refusal (a time with a blank digit), then the window's exit check.
  // Returns whether the box may be left; on a refusal the focus is back in the box.
  bool LeaveBox(QLineEdit* box);
  void RunPendingLeave();

  DrillState& state_;
  Window* pupil_name_window_ = nullptr;
  RadioGroup* rg1_;
  RadioGroup* rg2_;
  RadioGroup* rg3_;
  RadioGroup* rg4_;
  QLineEdit* edit1_;
  QLineEdit* me1_;
  QCheckBox* cb1_;
  QPushButton* bitbtn1_;
  // A box left by a mouse press, checked once the click is over (see eventFilter).
  QLineEdit* pending_leave_ = nullptr;
  bool checking_ = false;
};

}  // namespace cifrolad
