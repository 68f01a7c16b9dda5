#include "tests/support/modal_answer.h"

#include "common/window/message_box.h"
#include "common/window/window.h"
#include "tests/support/window_steps.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace cifrolad::test {
namespace {

constexpr int kPollMs = 5;

// Ends every modal opening that is still waiting, hidden or not; the main window is never modal and
// stays open.
void CloseModalWindows() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->IsModalOpen()) {
      window->CloseWithResult(Window::kCancel);
    } else if (widget->isVisible() && widget->isModal()) {
      widget->close();
    }
  }
}

// Closes a window that a step left open: a hidden window still waiting in the stack is closed too.
void CloseAfterStep(QWidget& widget) {
  if (auto* window = qobject_cast<Window*>(&widget); window != nullptr && window->IsModalOpen()) {
    window->CloseWithResult(Window::kCancel);
  } else if (widget.isVisible()) {
    widget.close();
  }
}

}  // namespace

MessageAnswerer::MessageAnswerer() {
  SetMessageAnswer([this](const QMessageBox& box) {
    texts_ << box.text();
    captions_ << box.windowTitle();
  });
}

MessageAnswerer::~MessageAnswerer() {
  SetMessageAnswer({});
}

void MessageAnswerer::Clear() {
  texts_.clear();
  captions_.clear();
}

ModalStep::ModalStep(const QString& name, std::function<void(QWidget&)> act, int timeout_ms)
    : name_(name), act_(std::move(act)), timeout_ms_(timeout_ms) {
  connect(&timer_, &QTimer::timeout, this, &ModalStep::Poll);
  started_.start();
  timer_.start(kPollMs);
}

ModalStep::~ModalStep() = default;

void ModalStep::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal->objectName() == name_ && modal->isVisible()) {
    timer_.stop();
    ran_ = true;
    const QPointer<QWidget> window(modal);
    // Keys and focus changes go nowhere until the platform has made the window active, which may come
    // a little after it became the modal one.
    if (!WaitForActive(*modal)) {
      QTest::qFail(qPrintable(QStringLiteral("%1 never became active").arg(name_)), __FILE__, __LINE__);
    } else {
      act_(*modal);
    }
    if (window) {
      CloseAfterStep(*window);
    }
    return;
  }
  if (started_.elapsed() > timeout_ms_) {
    timer_.stop();
    QTest::qFail(qPrintable(QStringLiteral("no modal window %1 appeared").arg(name_)), __FILE__, __LINE__);
    CloseModalWindows();
  }
}

void RunInModal(QAction* command, const QString& name, const std::function<void(QWidget&)>& steps) {
  QVERIFY(command != nullptr);
  QVERIFY(command->isEnabled());
  const ModalStep step(name, steps);
  command->trigger();
  QVERIFY2(step.Ran(), qPrintable(QStringLiteral("the command opened no window %1").arg(name)));
}

bool WaitForActive(const QWidget& window, int timeout_ms) {
  const QPointer<const QWidget> alive(&window);
  return QTest::qWaitFor([&] { return alive != nullptr && QApplication::activeWindow() == alive; },
                         timeout_ms) &&
         alive != nullptr;
}

QWidget* FindWindow(const QString& name) {
  QWidget* widget = FindTopLevel(name);
  if (auto* window = qobject_cast<Window*>(widget)) {
    window->EnsureBuilt();
  }
  return widget;
}

void BuildEveryWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget)) {
      window->EnsureBuilt();
    }
  }
}

}  // namespace cifrolad::test
