#include "drill/drill_flow.h"

#include "core/drill_state.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"

namespace cifrolad {

DrillFlow::DrillFlow(DrillState& state, SettingsWindow& settings_window, PupilNameWindow& pupil_name_window,
                     DrillWindow& drill_window, ResultWindow& result_window) {
  // "Решать!": the pupil gives a name, while the settings wait hidden.
  connect(&settings_window, &SettingsWindow::SolveChosen, this, [&settings_window, &pupil_name_window] {
    settings_window.hide();
    pupil_name_window.ShowModal();
  });
  // "Отмена" or the close button: back to the settings, which start again from the defaults.
  connect(&pupil_name_window, &Window::Closing, this, [&state, &settings_window] {
    ResetSettings(state);
    settings_window.ShowAgain();
  });

  // "Продолжить": the drill, while the pupil-name window waits hidden.
  connect(&pupil_name_window, &PupilNameWindow::NameEntered, this, [&pupil_name_window, &drill_window] {
    pupil_name_window.hide();
    drill_window.ShowModal();
  });

  // The drill is over: the result opens over the drill window, which closes once the result is read.
  connect(&drill_window, &DrillWindow::DrillFinished, this, [&drill_window, &result_window] {
    result_window.ShowModal();
    drill_window.CloseWithResult(Window::kCancel);
  });

  // However the result or the drill closes, the pupil is back at the name for the next drill.
  connect(&result_window, &Window::Closing, this, [&pupil_name_window] { pupil_name_window.ShowAgain(); });
  connect(&drill_window, &Window::Closing, this, [&pupil_name_window] { pupil_name_window.ShowAgain(); });
}

}  // namespace cifrolad
