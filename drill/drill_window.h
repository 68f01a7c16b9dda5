// The drill window "Решение примеров" (Form4): the example, the answer box and the clock. Each opening
// starts a drill with the example the pupil-name window has drawn; "Закончить" or the end of the time
// ends the drill (DrillFinished).
//
// After a wrong answer the clip "bart.avi" of the working directory, when there is one that plays, runs
// once in the player, which covers the answer box. The box stays shown under the player and keeps the
// keyboard focus, so a screen reader goes on announcing it; while the clip is on the screen, Enter in the
// box only stops the clip, and other typing is dropped, as the box is emptied when the clip stops anyway.
// Until its first frame is on the screen the box is the pupil's: what is typed goes in, and Enter judges
// the answer, which overtakes the clip for good.
#pragma once

#include "common/window/window.h"

#include <QSize>

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QObject;
class QString;
class QTimer;

namespace cifrolad {

// The object names of the window, of its controls, of the clip player and of the drill clock: tests,
// tools and assistive technology find them by these names, so they never change.
namespace drill_window_names {
inline constexpr char kWindow[] = "Form4";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstructionLabel[] = "Label2";
inline constexpr char kExampleLabel[] = "Label1";
inline constexpr char kAnswerBox[] = "Edit1";
// The button "Закончить".
inline constexpr char kFinishButton[] = "BitBtn1";
inline constexpr char kClockLabel[] = "Label3";
inline constexpr char kClipPlayer[] = "An1";
inline constexpr char kClock[] = "Timer1";
}  // namespace drill_window_names

struct DrillState;

class ClipPlayer;

class DrillWindow : public Window {
  Q_OBJECT

 public:
  explicit DrillWindow(DrillState& state);

  // One second of the drill clock, as the one-second timer delivers it. Public so a test can tick
  // without waiting.
  void OnClockTick();

 signals:
  // "Закончить", or the time is up (after "Время истекло"): the clock is stopped and the record holds
  // the drill's counts and time. The window stays open until it is closed.
  void DrillFinished();

 protected:
  void OnActivated() override;
  void OnClosing() override;
  void TableLayoutChanged() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Makes the controls, the clip player and the clock, and wires their handlers.
  void Build();
  // Returns whether the key was used up.
  bool OnAnswerKey(const QKeyEvent& event);
  void AnswerEntered();
  // The example left of the answer box, also the box's accessible name.
  void ShowExample(const QString& example);
  // A wrong answer empties the answer box and plays the clip over it, when there is one.
  void PlayClipAfterWrongAnswer();
  // The player over the answer box, at the window's present scale.
  void PlaceClipPlayer();
  QSize ClipRoom() const;
  // A key other than Enter typed into the answer box while the clip covers it. Returns whether the key
  // was used up.
  bool ClipKeyPress(const QKeyEvent& event);
  // The clip stopped, at its end, when stopped, or without a frame: the player hides, and the box under
  // it is emptied and given the focus.
  void OnClipStopped();
  // The drill is over: no more ticks, and no clip left playing under a message or the result.
  void StopClockAndClip();
  // "Закончить".
  void OnFinish();
  // A click on the window's background or a key no control takes: the clip stops and the box is emptied.
  void DismissClip();
  void TimeUp();

  DrillState& state_;
  QLabel* example_label_ = nullptr;
  QLabel* clock_label_ = nullptr;
  QLineEdit* answer_box_ = nullptr;
  ClipPlayer* clip_player_ = nullptr;
  QTimer* clock_ = nullptr;
  // "Введите число" is open: a time-up tick then waits until the pupil has closed it.
  bool message_open_ = false;
  bool time_up_waiting_ = false;
  // The window is closing: a clip stopped now gives the focus to nothing in it.
  bool closing_ = false;
};

}  // namespace cifrolad
