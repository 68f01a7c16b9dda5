// Where a window stands on the screen each time it opens: by its table's policy, by the frame the
// window manager draws around it, and wholly inside the screen's free area, laid out smaller where it
// would not fit. The frame is known only once the window manager has drawn it; until then the expected
// frame is used, and a window placed by it is placed again if the real one differs.
#pragma once

#include "common/window/placement.h"

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace cifrolad {

class WindowPlacement {
 public:
  // `fit_into` lays the window out as a whole at the largest scale, at most its table's, at which its
  // client area fits into the room it is given.
  WindowPlacement(QWidget& window, std::function<void(QSize)> fit_into);

  void Set(Placement placement, QPoint position);
  // Puts the window where it belongs now.
  void Place();
  // Watches the window's native window, which must exist, for the moment it is framed on screen.
  void WatchFrame();

 private:
  // The window manager's frame around the window: the real one once the window is on screen, else the
  // one expected.
  QMargins Frame() const;
  void FrameKnown();

  QWidget& window_;
  std::function<void(QSize)> fit_into_;
  Placement placement_ = Placement::CentreDesktop;
  QPoint position_;
  std::optional<QMargins> known_frame_;
  QMargins placed_frame_;
  bool awaiting_frame_ = false;
};

}  // namespace cifrolad
