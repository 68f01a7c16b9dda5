// What the tests of the drill's four windows stand on: the whole program, afresh for every test, in a
// working folder of its own (where the clip "bart.avi" is looked for, and where the clip tests make
// theirs), with the main window on screen and active as a pupil finds it; and the way into the settings
// and into a running drill. The clock is ticked by calling its handler instead of waiting, the clip player
// of the drill window goes by a clock the test moves (ClipClock()), and every message box is answered
// with OK the moment it would open, its text kept for the test to check.
#pragma once

#include "tests/support/program_test.h"

#include <QString>

#include <functional>

class QWidget;

namespace cifrolad {
struct DrillState;
}

namespace cifrolad::test {

class ManualFrameClock;

class DrillWindowTest : public ProgramTest {
  Q_OBJECT

 protected:
  // The windows keep what a pupil typed into them from one opening to the next, and a test must not
  // meet what another left there.
  DrillWindowTest();

  DrillState& State();
  // Opens the settings from the main menu and runs `steps` in them; returns when they have closed.
  void InSettings(const std::function<void(QWidget&)>& steps);
  // Chooses settings, starts a drill for `name`, runs `steps` in the drill window, then leaves through
  // "Отмена" and "Выход". Before the steps, the drill window's clip player is given ClipClock().
  void InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
               const std::function<void(QWidget&)>& steps);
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
