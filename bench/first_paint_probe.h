// Reports, on standard output, the moment a window has first been painted and flushed to the screen, then
// ends the application. Used by the start-up benchmark for the program and for the bare window it is
// compared with, so both are measured the same way.
#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace cifrolad::bench {

class FirstPaintProbe : public QObject {
  Q_OBJECT

 public:
  explicit FirstPaintProbe(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Report();

  QWidget& window_;
  bool painted_ = false;
};

}  // namespace cifrolad::bench
