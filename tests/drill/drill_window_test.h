// What the tests of the drill's four windows stand on: the whole program, afresh for every test, in a
// working folder of its own (where the clip "bart.avi" is looked for, and where the clip tests make
// theirs), with the main window on screen and active as a pupil finds it; and the ways into the settings,
// into a running drill (and back to the name window after it) and to the drill's clip after a wrong
// answer. The clock is ticked by calling its handler instead of waiting, the clip player of the drill
// window goes by a clock the test moves (ClipClock()), and every message box is answered with OK the
// moment it would open, its text kept for the test to check.
#pragma once

#include "tests/support/program_test.h"

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace cifrolad {
class ClipPlayer;
struct DrillState;
}  // namespace cifrolad

namespace cifrolad::test {

class ClipWatch;
class ManualFrameClock;

// The drill window as a clip test has it once the pupil has answered wrong: the window, its answer box
// and clip player, and the example answered (a wrong answer leaves it on show).
struct ClipDrill {
  QWidget& window;
  QLineEdit* answer_box;
  ClipPlayer* player;
  QString example;
};

// How a clip test's drill begins, where it differs from the usual: `settings` are chosen in the settings
// window (none: the defaults), and `before_the_answer` runs once the answer box holds the focus, before
// the watch begins and the wrong answer is given (for what has to be in place by then, or be seen before).
struct ClipDrillOpening {
  std::function<void(QWidget&)> settings;
  std::function<void(const ClipDrill&)> before_the_answer;
};

class DrillWindowTest : public ProgramTest {
  Q_OBJECT

 protected:
  // The windows keep what a pupil typed into them from one opening to the next, and a test must not
  // meet what another left there.
  DrillWindowTest();

  DrillState& State();
  // Opens the settings from the main menu and runs `steps` in them; returns when they have closed.
  void InSettings(const std::function<void(QWidget&)>& steps);
  // Chooses settings, starts a drill for `name`, runs `steps` in the drill window and, once it has closed,
  // `back` in the name window it returns to; then leaves through "Отмена" and "Выход". Before the steps,
  // the drill window's clip player is given ClipClock().
  void InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
               const std::function<void(QWidget&)>& steps, const std::function<void(QWidget&)>& back = {});
  // The way most clip tests begin: a drill for «Оля» with the answer box holding the focus, the clip
  // player watched by `watch` from then on, and the example on show answered wrong; then `steps`, and out
  // as InDrill leaves. `watch` is the test's, so that it can still be read once the drill is over.
  void InDrillAfterAWrongAnswer(ClipWatch& watch, const std::function<void(const ClipDrill&)>& steps);
  void InDrillAfterAWrongAnswer(const ClipDrillOpening& opening, ClipWatch& watch,
                                const std::function<void(const ClipDrill&)>& steps);
  // The clock the drill window's clip player goes by, from the start of InDrill's steps to the end of the
  // test: its frames and every wait of a play (the player's and its decoding thread's) pass only as the
  // test moves it, so what a test sees does not depend on how fast the machine is.
  ManualFrameClock& ClipClock();

 protected slots:
  void initTestCase();
  void init();

 private:
  // Owned by the drill window's clip player, which is dropped with the program; null before InDrill.
  ManualFrameClock* clip_clock_ = nullptr;
};

}  // namespace cifrolad::test
