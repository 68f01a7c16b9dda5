#include "common/window.h"

#include "common/frame_metrics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace cifrolad {
namespace {

// When a window of the stack closes, a window manager hands the focus to whichever window it likes,
// often a blocked one below, and the pupil's keys would go nowhere. Once the closing window is gone,
// the window now on top of the stack asks for the focus again.
void ActivateTopWindowLater() {
  QTimer::singleShot(0, qApp, [] {
    QWidget* top = QApplication::activeModalWidget();
    if (top != nullptr && top->isVisible() && !top->isActiveWindow()) {
      top->raise();
      top->activateWindow();
    }
  });
}

}  // namespace

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {}

Window::~Window() {
  if (loop_ != nullptr) {
    loop_->exit(kCancel);
  }
}

int Window::ShowModal() {
  if (loop_ != nullptr) {
    ShowAgain();
    return kCancel;
  }
  modal_result_ = 0;
  setWindowModality(Qt::ApplicationModal);
  PlaceOnScreen();
  show();
  raise();
  activateWindow();

  // The window may be destroyed while it waits (the program ends, a test drops it); then nothing of it
  // may be read afterwards, as with QDialog::exec.
  const QPointer<Window> alive(this);
  QEventLoop loop;
  loop_ = &loop;
  FormActivate();
  // The activation may already have closed the window; a closed window has its result.
  if (alive && modal_result_ == 0) {
    loop.exec(QEventLoop::DialogExec);
  }
  if (!alive) {
    return kCancel;
  }
  loop_ = nullptr;
  return modal_result_;
}

void Window::ShowAgain() {
  if (isVisible()) {
    return;
  }
  show();
  raise();
  activateWindow();
  FormActivate();
}

void Window::CloseWithResult(int result) {
  modal_result_ = result;
  close();
}

void Window::FocusControl(QWidget* control) {
  if (!isActiveWindow()) {
    activateWindow();
  }
  control->setFocus(Qt::OtherFocusReason);
}

void Window::SetPlacement(Placement placement, QPoint position) {
  placement_ = placement;
  position_ = position;
}

void Window::PlaceOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (placement_ == Placement::Fixed || screen == nullptr) {
    move(position_);
    return;
  }
  // The desktop is the screen without its panels and task bars.
  const QRect area =
      placement_ == Placement::CentreDesktop ? screen->availableGeometry() : screen->geometry();
  const QSize outer = OuterSize(size());
  move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void Window::closeEvent(QCloseEvent* event) {
  if (modal_result_ == 0) {
    modal_result_ = kCancel;
  }
  FormClose();
  event->accept();
  ActivateTopWindowLater();
  if (loop_ != nullptr) {
    loop_->exit(modal_result_);
  }
}

}  // namespace cifrolad
