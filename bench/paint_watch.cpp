#include "bench/paint_watch.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace cifrolad::bench {

PaintWatch::PaintWatch(QWidget& window, std::function<void(double)> done)
    : QObject(qApp), window_(window), done_(std::move(done)) {
  qApp->installEventFilter(this);
  since_input_.start();
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
  // A shown window paints all of itself while its exposure is handled; a repaint is one update request
  // to the window, in which every changed widget paints and the result is flushed to the screen.
  const bool repaint = watched == &window_ && event->type() == QEvent::UpdateRequest;
  const bool exposed = event->type() == QEvent::Expose && watched->isWindowType() &&
                       watched == window_.windowHandle() && window_.windowHandle()->isExposed();
  if ((repaint || exposed) && !painting_) {
    painting_ = true;
    // Queued behind the event being filtered, so the time is taken when its handling has ended.
    QMetaObject::invokeMethod(this, &PaintWatch::Report, Qt::QueuedConnection);
  }
  return false;
}

void PaintWatch::Report() {
  const double taken = static_cast<double>(since_input_.nsecsElapsed()) / 1e6;
  qApp->removeEventFilter(this);
  deleteLater();
  done_(taken);
}

}  // namespace cifrolad::bench
