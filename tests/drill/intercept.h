// Closes the named window whenever it appears, and counts its appearances: for steps that must not open
// it, or whose opening alone is the point.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace cifrolad::test {

class Intercept : public QObject {
  Q_OBJECT

 public:
  explicit Intercept(const char* name);
  int Count() const { return count_; }

 private:
  QString name_;
  QTimer timer_;
  int count_ = 0;
};

}  // namespace cifrolad::test
