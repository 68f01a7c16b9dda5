/*
 * Keeps a window's controls by object name and ends the program when a lookup finds none, or more
 * than one.
 */
#include "common/table/window_controls.h"

#include <QtGlobal>

#include <cstdlib>

namespace cifrolad {

void WindowControls::Add(QObject& control) {
  const QString name = control.objectName();
  // The null entry stays, so a third control of that name stores null again; removing it would let
  // the third pass as unique.
  controls_.insert(name, controls_.contains(name) ? nullptr : &control);
}

QObject& WindowControls::Find(const char* name) const {
  const auto found = controls_.constFind(QString::fromUtf8(name));
  if (found == controls_.constEnd()) {
    qFatal("Window %s has no control %s", qPrintable(window_name_), name);
  }
  if (*found == nullptr) {
    qFatal("Window %s has more than one control %s", qPrintable(window_name_), name);
  }
  return **found;
}

void WindowControls::WrongKind(const char* name, const char* expected) const {
  qFatal("Control %s of window %s is a %s, not a %s", name, qPrintable(window_name_),
         Find(name).metaObject()->className(), expected);
  std::abort();
}

}  // namespace cifrolad
