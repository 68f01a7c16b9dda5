// The pupil-name window "Регистрация" (Form2): the name that heads the result, and the start of each
// drill. After every drill the pupil is back here with an empty box; "Отмена" returns to the settings.
#pragma once

#include "common/window.h"

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;

namespace cifrolad {

struct DrillState;

class PupilNameWindow : public Window {
  Q_OBJECT

 public:
  PupilNameWindow(DrillState& state, Window& settings_window);

  // The window "Продолжить" opens; it is created after this one.
  void SetDrillWindow(Window& window) { drill_window_ = &window; }

 protected:
  void OnActivated() override;
  void OnClosing() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Returns whether the key was used up.
  bool OnNameKey(const QKeyEvent& event);
  void OnContinue();

  DrillState& state_;
  Window& settings_window_;
  Window* drill_window_ = nullptr;
  QLineEdit* name_box_ = nullptr;
};

}  // namespace cifrolad
