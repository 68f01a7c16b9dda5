#include "common/window/window.h"

#include "common/look/panel.h"
#include "common/look/table_layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace cifrolad {
namespace {

// The window now on top of the stack, or the main window at its foot.
QWidget* TopWindow() {
  QWidget* top = QApplication::activeModalWidget();
  if (top != nullptr && top->isVisible()) {
    return top;
  }
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto shown = std::find_if(windows.begin(), windows.end(), [](QWidget* window) {
    return qobject_cast<Window*>(window) != nullptr && window->isVisible() &&
           window->windowModality() == Qt::NonModal;
  });
  return shown != windows.end() ? *shown : nullptr;
}

// The window now on top of the stack asks for the focus.
void ActivateTopWindow() {
  QWidget* top = TopWindow();
  if (top != nullptr && !top->isActiveWindow()) {
    top->raise();
    top->activateWindow();
  }
}

// When a window of the stack closes, a window manager hands the focus to whichever window it likes,
// often a blocked one below, and the pupil's keys would go nowhere. Once the closing window is gone,
// the top window asks for the focus again.
void ActivateTopWindowLater() {
  QTimer::singleShot(0, qApp, [] { ActivateTopWindow(); });
}

}  // namespace

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window), placement_(*this, [this](QSize room) { FitInto(room); }) {}

Window::~Window() {
  if (loop_ != nullptr) {
    loop_->exit(kCancel);
  }
}

void Window::BuildLater(std::function<void()> build) {
  build_ = std::move(build);
}

void Window::EnsureBuilt() {
  // Taken out first, so whatever the step itself calls (a layout, a placement) finds the window built.
  if (const std::function<void()> build = std::exchange(build_, nullptr)) {
    build();
  }
}

void Window::setVisible(bool visible) {
  if (visible) {
    EnsureBuilt();
  }
  QWidget::setVisible(visible);
}

int Window::ShowModal() {
  if (loop_ != nullptr) {
    ShowAgain();
    return kCancel;
  }
  modal_result_ = 0;
  // Under Wayland the window it opens over is its transient parent: the compositor keeps it above that
  // window and, as Wayland gives a client no say over where its windows go, may place it over that one.
  below_ = TopWindow();
  setWindowModality(Qt::ApplicationModal);
  PlaceOnScreen();
  Show(below_);
  raise();
  activateWindow();

  // The window may be destroyed while it waits (the program ends, a test drops it); then nothing of it
  // may be read afterwards, as with QDialog::exec.
  const QPointer<Window> alive(this);
  QEventLoop loop;
  loop_ = &loop;
  OnActivated();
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
  // Shown again from the window that is closing above it, it goes back over the window it opened over.
  Show(below_ != nullptr && below_->isVisible() ? below_.data() : TopWindow());
  raise();
  activateWindow();
  OnActivated();
}

void Window::Show(QWidget* below) {
  if (windowHandle() == nullptr) {
    create();
    placement_.WatchFrame();
  }
  // On X11 the program places and raises its windows itself, as it always has; under Wayland, which
  // gives a client no say over either, the transient parent is what keeps a window above the one it
  // opened over.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    windowHandle()->setTransientParent(below != nullptr ? below->windowHandle() : nullptr);
  }
  show();
  // The focused control shows its focus mark from the first moment, not only after the first Tab: the
  // pupil works by keyboard, and the program puts the focus where the next key is expected. (Showing a
  // window clears the mark, so it is set afterwards.)
  setAttribute(Qt::WA_KeyboardFocusChange);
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
  // A box the program sends the pupil to is typed over, as one entered by Tab is.
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->selectAll();
  }
}

void Window::SetPlacement(Placement placement, QPoint position) {
  placement_.Set(placement, position);
}

void Window::PlaceOnScreen() {
  // Where a window goes depends on the size its controls lay it out at.
  EnsureBuilt();
  placement_.Place();
}

void Window::FitInto(QSize room) {
  EnsureBuilt();
  if (FitTableLayout(*this, room)) {
    TableLayoutChanged();
  }
}

void Window::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawPanelFrames(*this, painter);
}

void Window::closeEvent(QCloseEvent* event) {
  if (modal_result_ == 0) {
    modal_result_ = kCancel;
  }
  OnClosing();
  emit Closing();
  ActivateTopWindowLater();
  if (loop_ == nullptr) {
    event->accept();
    return;
  }
  // A window opened modally comes again, so it is only hidden: an accepted close would destroy its
  // native window, and each opening would build it anew with its frame, properties and icon.
  event->ignore();
  hide();
  // Asked at once as well: a platform without a window manager leaves the focus with the hidden window,
  // and a window reopened before the request above would not become active again.
  ActivateTopWindow();
  loop_->exit(modal_result_);
}

}  // namespace cifrolad
