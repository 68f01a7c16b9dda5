// What the tests of the drill's four windows stand on: the whole program, afresh for every test, in a
// working folder of its own (where the clip "bart.avi" is looked for, and where the clip tests make
// theirs), with the main window on screen and active as a pupil finds it; and the way into the settings
// and into a running drill. The clock is ticked by calling its handler instead of waiting, and every
// message box is answered with OK the moment it would open, its text kept for the test to check.
#pragma once

#include "tests/support/program_test.h"

#include <QString>

#include <functional>

class QWidget;

namespace cifrolad {
struct DrillState;
}

namespace cifrolad::test {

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
  // "Отмена" and "Выход".
  void InDrill(const std::function<void(QWidget&)>& settings, const QString& name,
               const std::function<void(QWidget&)>& steps);

 protected slots:
  void initTestCase();
  void init();
};

}  // namespace cifrolad::test
