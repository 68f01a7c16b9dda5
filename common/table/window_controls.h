// The controls a window's table made, by name and of the kind the window's code expects. A name that
// is missing, made twice or of another kind ends the program as the window is built (when it is first
// needed), with a message that names the window and the control. The tests build every window
// (tests/shell/test_window_building.cpp), so a wrong name in a table never gets past them.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <utility>

namespace cifrolad {

class WindowControls {
 public:
  explicit WindowControls(QString window_name = {}) : window_name_(std::move(window_name)) {}

  // Records a control under its object name; a second control of the same name makes the name unusable.
  void Add(QObject& control);

  // The named control as a T.
  template <class T>
  T& Get(const char* name) const {
    T* control = qobject_cast<T*>(&Find(name));
    if (control == nullptr) {
      WrongKind(name, T::staticMetaObject.className());
    }
    return *control;
  }

 private:
  QObject& Find(const char* name) const;
  [[noreturn]] void WrongKind(const char* name, const char* expected) const;

  QString window_name_;
  // Null for a name given to more than one control.
  QHash<QString, QObject*> controls_;
};

}  // namespace cifrolad
