/*
 * Polls by timer, so a modal window is caught from within its own event loop.
 */
#include "tests/drill/intercept.h"

#include "tests/support/modal_answer.h"

#include <QWidget>

namespace cifrolad::test {

Intercept::Intercept(const char* name) : name_(QString::fromUtf8(name)) {
  connect(&timer_, &QTimer::timeout, this, [this] {
    QWidget* window = FindWindow(name_);
    // A hidden window is skipped, so one appearance counts once.
    if (window != nullptr && window->isVisible()) {
      ++count_;
      window->close();
    }
  });
  timer_.start(5);
}

}  // namespace cifrolad::test
