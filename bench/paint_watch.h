// Measures one interaction: from its own creation, just before the input is delivered, to the end of
// the next paint of a window, whether that window is repainted or shown for the first time.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace cifrolad::bench {

class PaintWatch : public QObject {
  Q_OBJECT

 public:
  // `done` gets the milliseconds taken, once; the watch then deletes itself.
  PaintWatch(QWidget& window, std::function<void(double)> done);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Report();

  QWidget& window_;
  std::function<void(double)> done_;
  QElapsedTimer since_input_;
  bool painting_ = false;
};

}  // namespace cifrolad::bench
