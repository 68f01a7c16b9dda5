// Driving the real windows from inside the program's own event loops, nested modal loops included, one
// event at a time as a pupil would; and the small measures the benchmarks report.
#pragma once

#include "tests/support/window_steps.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;

namespace cifrolad::bench {

// The program's window with this object name, or null; the named control of `window` (ends the
// benchmark when there is none), and typing into a control.
using test::FindTopLevel;
using test::Get;
using test::Type;

// Calls `step` once `ready` says so, asking every millisecond in whatever event loop runs; `step` is
// called from a fresh turn of the event loop, so it may open a modal window of its own.
void When(std::function<bool()> ready, std::function<void()> step);

// Calls `step` once the named window is shown and no window above it is modal. It is called from a
// fresh turn of the event loop, so it may open a modal window of its own.
void WhenShown(const QString& name, std::function<void(QWidget&)> step);

// Calls `step` once no window is modal (all were closed), from a fresh turn of the event loop.
void WhenNoModal(std::function<void()> step);

// From the settings window's "Решать!" and the pupil-name window to the drill: triggers `settings_command`
// (the menu command that opens the settings), then calls `in_drill` once the drill window is shown.
void OpenDrill(QAction* settings_command, const QString& pupil, std::function<void(QWidget&)> in_drill);

// The clip module where the build puts it, for a benchmark that plays clips.
void UseBuiltClipModule();

// Resident memory of this process, KiB.
long ResidentKib();

// The median and the largest of `values`, which must not be empty.
double Median(std::vector<double> values);
double Largest(const std::vector<double>& values);

}  // namespace cifrolad::bench
