// Answering modal windows from a test. A modal window runs its own event loop, so the test's next step
// has to be queued before the window opens; these helpers act once the expected window is the active
// modal widget.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QTimer;

namespace cifrolad::test {

// Runs `act` on the window named `name` as soon as it is the active modal widget (polled from the event
// loop). Fails the current test if that does not happen within the timeout, and then closes every open
// window so the waiting modal loops end and the test reports instead of hanging.
void OnModal(const QString& name, std::function<void(QWidget*)> act, int timeout_ms = 5000);

// Triggers `command` (which opens the window `name` modally) and runs `steps` inside that window's modal
// loop; the window is closed afterwards however the steps end. Fails the current test if the command
// opened no such window.
void RunInModal(QAction* command, const QString& name, const std::function<void(QWidget*)>& steps);

// While it lives, answers every message box with OK and remembers the texts, in order.
class MessageBoxAnswerer : public QObject {
  Q_OBJECT

 public:
  MessageBoxAnswerer();
  ~MessageBoxAnswerer() override;

  const QStringList& Texts() const { return texts_; }
  // The captions of the answered boxes, in order.
  const QStringList& Captions() const { return captions_; }
  void Clear();

 private:
  void Poll();

  QTimer* timer_;
  QStringList texts_;
  QStringList captions_;
};

// Finds a top-level window of the program by its name.
QWidget* FindWindow(const QString& name);

// A control of a window by name; fails the current test (returns null) when absent.
template <typename T>
T* Control(const QString& window, const QString& name) {
  QWidget* top = FindWindow(window);
  return top != nullptr ? top->findChild<T*>(name) : nullptr;
}

}  // namespace cifrolad::test
