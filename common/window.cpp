#include "common/window.h"

#include "common/frame_metrics.h"
#include "common/panel.h"
#include "common/table_layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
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

// Tells its window when the platform has exposed it, by then framed by the window manager.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(QObject* parent, std::function<void()> exposed)
      : QObject(parent), exposed_(std::move(exposed)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      exposed_();
    }
    return false;
  }

 private:
  std::function<void()> exposed_;
};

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
    windowHandle()->installEventFilter(new ExposeWatch(this, [this] { FrameKnown(); }));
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
  placement_ = placement;
  position_ = position;
}

QMargins Window::Frame() const {
  const QWindow* handle = windowHandle();
  if (handle != nullptr && handle->isExposed()) {
    return handle->frameMargins();
  }
  if (known_frame_) {
    return *known_frame_;
  }
  // Before a window manager has framed the window its frame is unknown; platforms without one draw none.
  return QGuiApplication::platformName() == QLatin1String("xcb") ? kAssumedFrame : QMargins();
}

void Window::PlaceOnScreen() {
  const QMargins frame = Frame();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    move(position_);
    return;
  }
  // A window never opens partly off the screen: one too large for the room there is at the desktop's
  // scale is laid out smaller as a whole, and any window is moved into it (its top-left corner first,
  // where it still cannot fit).
  const QRect room = screen->availableGeometry();
  QSize room_for_client = room.size().shrunkBy(frame);
  // At a fractional scale the free area, the frame and the window are each rounded on their way to
  // the screen's pixels, together by up to two of the window's.
  const qreal ratio = screen->devicePixelRatio();
  if (ratio != std::floor(ratio)) {
    room_for_client -= QSize(2, 2);
  }
  FitInto(room_for_client);
  if (minimumSize() != maximumSize()) {
    resize(size().boundedTo(room.size().shrunkBy(frame)));
  }
  const QSize outer = size().grownBy(frame);
  QPoint at = position_;
  if (placement_ != Placement::Fixed) {
    // The desktop is the screen without its panels and task bars.
    const QRect area = placement_ == Placement::CentreDesktop ? room : screen->geometry();
    at = QPoint(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
  }
  at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
  at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
  move(at);
  placed_frame_ = frame;
  // A window's frame stays what the window manager first drew; only a first placement, made by the
  // expected frame, is checked against the real one. (Asking for the frame costs round trips to the X
  // server at every showing.)
  awaiting_frame_ = !known_frame_.has_value();
}

void Window::FitInto(QSize room) {
  if (FitTableLayout(*this, room)) {
    TableLayoutChanged();
  }
}

// Once the window manager has framed a window it has just placed by the expected frame, the window is
// placed again if the real frame is not that one.
void Window::FrameKnown() {
  if (!std::exchange(awaiting_frame_, false)) {
    return;
  }
  known_frame_ = Frame();
  if (*known_frame_ != placed_frame_) {
    PlaceOnScreen();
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
