// The base of every window: a top-level widget with the modal opening the drill's stack of windows needs.
//
// QDialog::exec() ends as soon as its dialog is hidden, but a drill window hides while the window above
// it is open and must keep waiting in place. ShowModal() therefore runs its own event loop that ends only
// when the window is closed. "Becoming active" is an explicit call (OnActivated), made once per modal
// opening and again when another window shows this hidden one (ShowAgain); it never runs because a
// message box closed or the user switched programs. Where a window stands on the screen is the part of
// its WindowPlacement.
//
// Most windows are never opened in a run, and making all their controls (text shaping, fonts, hundreds of
// widgets) was most of the start-up. So a window object exists from start-up with its name, caption and
// size, while its controls are made by the step it hands to BuildLater, run once: when the window is
// first shown (however it is shown), placed or laid out, or when code asks for the controls.
#pragma once

#include "common/window/placement.h"
#include "common/window/window_placement.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

class QCloseEvent;
class QPaintEvent;
class QEventLoop;

namespace cifrolad {

class Window : public QWidget {
  Q_OBJECT

 public:
  // The modal result of every button that closes a window, and of the window's close button.
  static constexpr int kCancel = 2;

  explicit Window(QWidget* parent = nullptr);
  ~Window() override;

  // Shows the window, blocks every other window, runs OnActivated and waits until the window closes.
  // Hiding the window does not end the wait. Returns the modal result.
  int ShowModal();
  bool IsModalOpen() const { return loop_ != nullptr; }

  // Shows this window again when it is hidden while waiting in the modal stack, and makes it active.
  // Nothing happens when it is already shown.
  void ShowAgain();

  // Closes the window with a modal result; the same as the close button for result kCancel.
  void CloseWithResult(int result);

  int ModalResult() const { return modal_result_; }

  // The step that makes the window's controls and wires their handlers, run once by EnsureBuilt.
  void BuildLater(std::function<void()> build);
  // Makes the window's controls now, when they are not made yet.
  void EnsureBuilt();
  bool ControlsBuilt() const { return !build_; }

  void setVisible(bool visible) override;

  // Where the window sits each time it opens modally; PlaceOnScreen puts it there now, by the frame the
  // window manager draws around it and wholly inside the screen's free area.
  void SetPlacement(Placement placement, QPoint position = {});
  void PlaceOnScreen();
  // Lays the window out as a whole at the largest scale, at most its table's, at which its client area
  // fits into `room`: geometry and fonts by one factor, so every control stays whole.
  void FitInto(QSize room);
  // Shows the window above `below` (none: a window of its own); once it is framed on screen, it is placed
  // again if its frame is not the one it was placed by.
  void Show(QWidget* below = nullptr);

  // Puts the keyboard focus on a control of this window, activating the window first: a lower window
  // is not always re-activated by the platform when the one above it closes. A text box gets its
  // whole text selected.
  void FocusControl(QWidget* control);

 signals:
  // The window is closing in any way, after its own closing handling (OnClosing) and before it hides:
  // whoever opened it may show the window below again now.
  void Closing();

 protected:
  // The window becomes active: once per opening, and when shown again by ShowAgain.
  virtual void OnActivated() {}
  // The window closes in any way (a closing button or the close button); Closing follows.
  virtual void OnClosing() {}
  // The window has been laid out again from its tables at another scale: what it placed itself (lines
  // that flowed, controls it made) it places again.
  virtual void TableLayoutChanged() {}
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QEventLoop* loop_ = nullptr;
  // The window this one opened over.
  QPointer<QWidget> below_;
  int modal_result_ = 0;
  WindowPlacement placement_;
  // Empty once the controls are made.
  std::function<void()> build_;
};

}  // namespace cifrolad
