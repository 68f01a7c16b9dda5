// Answering modal windows and message boxes from a test. A modal window runs its own event loop, so a
// test's steps inside it have to be set up before the window opens; message boxes are answered before
// they would open, so none is ever left on screen waiting for a pupil.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAction;
class QWidget;

namespace cifrolad::test {

// While it lives, every message box of the program is answered with OK the moment it would open; its
// texts and captions are kept in order. One at a time: destroying it restores showing the boxes.
class MessageAnswerer {
 public:
  MessageAnswerer();
  ~MessageAnswerer();
  MessageAnswerer(const MessageAnswerer&) = delete;
  MessageAnswerer& operator=(const MessageAnswerer&) = delete;

  const QStringList& Texts() const { return texts_; }
  const QStringList& Captions() const { return captions_; }
  void Clear();

 private:
  QStringList texts_;
  QStringList captions_;
};

// Runs `act` on the window named `name` as soon as it is the modal widget and active, then closes that
// window if `act` left it open, so the windows below never wait on a failed step. The wait belongs to
// this object: once it is destroyed, `act` can no longer run, so `act` may capture anything declared
// before it. If the window does not appear within the timeout, the current test fails and the modal
// windows that are open are closed (never the main window), so the test reports instead of hanging.
class ModalStep : public QObject {
  Q_OBJECT

 public:
  ModalStep(const QString& name, std::function<void(QWidget&)> act, int timeout_ms = 5000);
  ~ModalStep() override;

  bool Ran() const { return ran_; }

 private:
  void Poll();

  QString name_;
  std::function<void(QWidget&)> act_;
  int timeout_ms_;
  QTimer timer_;
  QElapsedTimer started_;
  bool ran_ = false;
};

// Triggers `command`, which opens the window `name` modally, and runs `steps` inside that window's
// modal loop; the window is closed afterwards however the steps end. Fails the current test if the
// command opened no such window.
void RunInModal(QAction* command, const QString& name, const std::function<void(QWidget&)>& steps);

// Waits until `window` is the application's active window. QTest::qWaitForWindowActive is no help for
// the program's windows: a window with a transient parent counts as active as soon as that parent is,
// before the platform has activated the window itself.
bool WaitForActive(const QWidget& window, int timeout_ms = 5000);

// Finds a top-level window of the program by its name, with its controls made (a window makes them when
// first needed), so that the test can look them up by name.
QWidget* FindWindow(const QString& name);

// Makes the controls of every window of the program, for a test that looks at all of them.
void BuildEveryWindow();

}  // namespace cifrolad::test
