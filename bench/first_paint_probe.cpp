#include "bench/first_paint_probe.h"

#include "tests/support/mapped_libraries.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <time.h>

#include <cstdio>

namespace cifrolad::bench {
namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

FirstPaintProbe::FirstPaintProbe(QWidget& window) : window_(window) {
  window_.installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // The paint event is delivered before the window's backing store is flushed to the screen; the
    // flush ends the same pass, so the next turn of the event loop comes after it.
    QTimer::singleShot(0, this, &FirstPaintProbe::Report);
  }
  return false;
}

void FirstPaintProbe::Report() {
  const long long painted = MonotonicNanoseconds();
  const QSet<QString> libraries = test::MappedLibraries();
  int ffmpeg = 0;
  for (const QString& path : libraries) {
    const QString name = path.section(u'/', -1);
    if (name.startsWith(QLatin1String("libav")) || name.startsWith(QLatin1String("libsw"))) {
      ++ffmpeg;
    }
  }
  std::printf("painted_ns %lld\nlibraries %lld\nffmpeg_libraries %d\n", painted,
              static_cast<long long>(libraries.size()), ffmpeg);
  std::fflush(stdout);
  QApplication::quit();
}

}  // namespace cifrolad::bench
