// The clock a clip's play goes by: a steady count of milliseconds, and one wake-up at a time when the next
// frame or deadline is due; the decoding thread's deadlines read the same time. The player's own is the
// machine's steady clock with a precise timer; a test gives the player a clock that moves only when it is
// told to (ClipPlayer::SetFrameClock), so what the test sees does not depend on how fast the machine is.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QtGlobal>

#include <functional>

class QTimer;

namespace cifrolad {

class FrameClock : public QObject {
  Q_OBJECT

 public:
  explicit FrameClock(QObject* parent = nullptr);

  // Milliseconds since some moment before the first call; never goes back.
  virtual qint64 Now() const;
  // The same time as a function that any thread may call, also once the clock is gone.
  virtual std::function<qint64()> TimeSource() const;
  // Emits Woke() once, `ms` from now (at once when not positive), instead of any wake-up asked for before.
  virtual void WakeIn(qint64 ms);
  // Drops the wake-up asked for, if any.
  virtual void Cancel();

 signals:
  void Woke();

 private:
  QElapsedTimer since_;
  QTimer* timer_;
};

}  // namespace cifrolad
