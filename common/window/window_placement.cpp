#include "common/window/window_placement.h"

#include "common/window/frame_metrics.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace cifrolad {
namespace {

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

WindowPlacement::WindowPlacement(QWidget& window, std::function<void(QSize)> fit_into)
    : window_(window), fit_into_(std::move(fit_into)) {}

void WindowPlacement::Set(Placement placement, QPoint position) {
  placement_ = placement;
  position_ = position;
}

void WindowPlacement::WatchFrame() {
  window_.windowHandle()->installEventFilter(new ExposeWatch(&window_, [this] { FrameKnown(); }));
}

QMargins WindowPlacement::Frame() const {
  const QWindow* handle = window_.windowHandle();
  if (handle != nullptr && handle->isExposed()) {
    return handle->frameMargins();
  }
  if (known_frame_) {
    return *known_frame_;
  }
  // Before a window manager has framed the window its frame is unknown; platforms without one draw none.
  return QGuiApplication::platformName() == QLatin1String("xcb") ? kAssumedFrame : QMargins();
}

void WindowPlacement::Place() {
  const QMargins frame = Frame();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    window_.move(position_);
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
  fit_into_(room_for_client);
  if (window_.minimumSize() != window_.maximumSize()) {
    window_.resize(window_.size().boundedTo(room.size().shrunkBy(frame)));
  }
  const QSize outer = window_.size().grownBy(frame);
  QPoint at = position_;
  if (placement_ != Placement::Fixed) {
    // The desktop is the screen without its panels and task bars.
    const QRect area = placement_ == Placement::CentreDesktop ? room : screen->geometry();
    at = QPoint(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
  }
  at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
  at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
  window_.move(at);
  placed_frame_ = frame;
  // A window's frame stays what the window manager first drew; only a first placement, made by the
  // expected frame, is checked against the real one. (Asking for the frame costs round trips to the X
  // server at every showing.)
  awaiting_frame_ = !known_frame_.has_value();
}

// Once the window manager has framed a window it has just placed by the expected frame, the window is
// placed again if the real frame is not that one.
void WindowPlacement::FrameKnown() {
  if (!std::exchange(awaiting_frame_, false)) {
    return;
  }
  known_frame_ = Frame();
  if (*known_frame_ != placed_frame_) {
    Place();
  }
}

}  // namespace cifrolad
