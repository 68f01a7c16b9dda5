// The drill window "Решение примеров" (Form4): the example, the answer box and the clock. Each opening
// starts a drill with the example the pupil-name window has drawn; "Закончить" or the end of the time
// shows the result, and however the window closes the pupil is back in the pupil-name window.
#pragma once

#include "common/window.h"
#include "drill/drill_state.h"

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QObject;
class QTimer;

namespace cifrolad {

class DrillWindow : public Window {
  Q_OBJECT

 public:
  DrillWindow(DrillState& state, Window& pupil_name_window);

  // The window that shows the result; it is created after this one.
  void SetResultWindow(Window& window) { result_window_ = &window; }

  // One second of the drill clock, as Timer1 delivers it. Public so a test can tick without waiting.
  void Timer1Timer();

 protected:
  void FormActivate() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Returns whether the key was used up.
  bool Edit1KeyPress(const QKeyEvent& event);
  void AnswerEntered();
  // A wrong answer would play the clip over the answer box; without a clip the box is emptied at once.
  void PlayClipAfterWrongAnswer();
  void BitBtn1Click();
  void FormClick();
  void FormKeyPress();
  void TimeUp();
  void ShowResultAndClose();

  DrillState& state_;
  Window& pupil_name_window_;
  Window* result_window_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label3_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QTimer* timer1_ = nullptr;
  // "Введите число" is open: a time-up tick then waits until the pupil has closed it.
  bool message_open_ = false;
  bool time_up_waiting_ = false;
};

}  // namespace cifrolad
