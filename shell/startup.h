// Цифролад, a trainer of mental arithmetic for primary-school pupils.
//
// How the parts meet: StartUp() makes the Program, which owns the drill's record (core/drill_state.h)
// and every window, created hidden in a fixed order, and shows the main window. Its menu opens the other
// windows modally (common/window/window.h). The drill's windows pass the pupil along a stack of modal windows
// (settings, name, drill, result) and call the engine (core/drill_logic.h) for every answer and clock
// tick; each problem sheet (sheets/) draws its own numbers and checks its own answers.
#pragma once

#include "shell/program.h"

#include <memory>

namespace cifrolad {

// Every start-up step but the event loop: fonts, a fresh random seed, all windows, the main window
// shown. Needs a QApplication. The program ends when the main window closes.
std::unique_ptr<Program> StartUp();

// Ends the process with `status`, once the application object is gone, in the way that no thread still
// ending or stuck in the system's loader can hold up (process_finish.h).
[[noreturn]] void EndProcess(int status);

}  // namespace cifrolad
