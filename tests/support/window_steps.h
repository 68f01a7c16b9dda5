// Steps through the program's windows as a pupil takes them, for the tests and the benchmarks alike: a
// control found by its object name, characters typed as the keyboard delivers them, Enter.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace cifrolad::test {

// The named control of `window`; ends the process when there is none (a test or benchmark that would go
// on without it proves nothing).
template <typename T>
T* Get(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromUtf8(name));
  if (control == nullptr) {
    qFatal("%s has no control %s", qPrintable(window.objectName()), name);
  }
  return control;
}

// The top-level window of this object name, as it is (a window of the program's may not have made its
// controls yet), or null.
QWidget* FindTopLevel(const QString& name);

// Types `text` into `widget` one key at a time, as a keyboard delivers it (Cyrillic included).
void Type(QWidget* widget, const QString& text);

// Presses Enter (Return) in `widget`.
void Enter(QWidget* widget);

}  // namespace cifrolad::test
