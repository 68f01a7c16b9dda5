// The pupil-name window "Регистрация" (Form2): the name that heads the result, and the start of each
// drill. After every drill the pupil is back here with an empty box; "Отмена" returns to the settings.
#pragma once

#include "common/window/window.h"

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;

namespace cifrolad {

// The object names of the window and of its controls: tests, tools and assistive technology find them by
// these names, so they never change.
namespace pupil_name_window_names {
inline constexpr char kWindow[] = "Form2";
// Reads "Введите имя:" and names the box for a screen reader.
inline constexpr char kRequestLabel[] = "Label1";
inline constexpr char kNameBox[] = "Edit1";
inline constexpr char kContinueButton[] = "BitBtn1";
inline constexpr char kCancelButton[] = "BitBtn2";
}  // namespace pupil_name_window_names

struct DrillState;

class PupilNameWindow : public Window {
  Q_OBJECT

 public:
  explicit PupilNameWindow(DrillState& state);

 signals:
  // "Продолжить" with a name: the name is in the record, and so is the drill's first example.
  void NameEntered();

 protected:
  void OnActivated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes the controls and wires their handlers.
  void Build();
  // Returns whether the key was used up.
  bool OnNameKey(const QKeyEvent& event);
  void OnContinue();

  DrillState& state_;
  QLineEdit* name_box_ = nullptr;
};

}  // namespace cifrolad
