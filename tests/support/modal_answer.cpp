#include "tests/support/modal_answer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

namespace cifrolad::test {

void OnModal(const QString& name, std::function<void(QWidget*)> act, int timeout_ms) {
  auto* timer = new QTimer(qApp);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act = std::move(act), started, timeout_ms] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->objectName() == name && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
      return;
    }
    if (started->elapsed() > timeout_ms) {
      timer->stop();
      timer->deleteLater();
      QTest::qFail(qPrintable(QStringLiteral("no modal window %1 appeared").arg(name)), __FILE__, __LINE__);
      // Close whatever is open, so the waiting modal loops end and the test reports instead of hanging.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
          window->close();
        }
      }
    }
  });
  timer->start(5);
}

void RunInModal(QAction* command, const QString& name, const std::function<void(QWidget*)>& steps) {
  QVERIFY(command != nullptr);
  QVERIFY(command->isEnabled());
  bool ran = false;
  OnModal(name, [&](QWidget* window) {
    const auto close = qScopeGuard([window] {
      if (window->isVisible()) {
        window->close();
      }
    });
    ran = true;
    steps(window);
  });
  command->trigger();
  QVERIFY2(ran, qPrintable(QStringLiteral("the command opened no window %1").arg(name)));
}

MessageBoxAnswerer::MessageBoxAnswerer() : timer_(new QTimer(this)) {
  connect(timer_, &QTimer::timeout, this, &MessageBoxAnswerer::Poll);
  timer_->start(5);
}

MessageBoxAnswerer::~MessageBoxAnswerer() = default;

void MessageBoxAnswerer::Clear() {
  texts_.clear();
  captions_.clear();
}

void MessageBoxAnswerer::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) {
    return;
  }
  texts_ << box->text();
  captions_ << box->windowTitle();
  box->button(QMessageBox::Ok)->click();
}

QWidget* FindWindow(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) {
      return widget;
    }
  }
  return nullptr;
}

}  // namespace cifrolad::test
