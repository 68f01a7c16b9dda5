// The drill window "Решение примеров" (Form4): the example, the answer box and the clock. Each opening
// starts a drill with the example the pupil-name window has drawn; "Закончить" or the end of the time
// shows the result, and however the window closes the pupil is back in the pupil-name window.
//
// After a wrong answer the clip "bart.avi" of the working directory, when there is one that plays, runs
// once in the player An1 in place of the answer box. Qt gives no keyboard focus to a hidden box, so while
// the clip plays the player holds the focus in the box's stead and hands Enter to the box's own handling,
// whose first step stops the clip; other typing is dropped, as the box it would go into is emptied when
// the clip stops anyway.
#pragma once

#include "common/window.h"

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QObject;
class QTimer;

namespace cifrolad {

struct DrillState;

class ClipPlayer;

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
  // A wrong answer plays the clip in place of the answer box; without a clip that plays, the box is
  // emptied at once.
  void PlayClipAfterWrongAnswer();
  // Returns whether the key was used up.
  bool An1KeyPress(const QKeyEvent& event);
  // The clip stopped, at its end or when stopped: the answer box comes back, empty.
  void An1Stop();
  // The drill is over: no more ticks, and no clip left playing under a message or the result.
  void StopClockAndClip();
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
  ClipPlayer* an1_ = nullptr;
  QTimer* timer1_ = nullptr;
  // "Введите число" is open: a time-up tick then waits until the pupil has closed it.
  bool message_open_ = false;
  bool time_up_waiting_ = false;
  // The window is closing: a clip stopped now gives the focus to nothing in it.
  bool closing_ = false;
};

}  // namespace cifrolad
