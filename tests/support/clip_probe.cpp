// A program of the tests' own: it starts Цифролад as the program's main() does and, once the main window
// is on screen, reports which FFmpeg libraries are mapped into the process; then it plays each clip named
// on its command line in a clip player, one after the other, and reports what each play showed and which
// FFmpeg libraries are mapped after them. It links the program's windows and nothing of the tests', so
// what it maps is what the program maps. On standard output, one line each:
//
//   start-up: <n> libraries, <m> FFmpeg libraries
//   play: <frames> frames, <stops> stops
//   after the plays: <m> FFmpeg libraries
#include "drill/clip/clip_module.h"
#include "drill/clip/clip_player.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace cifrolad {
namespace {

// Long enough for any clip the tests make to end by itself.
constexpr int kPlayLimitMs = 20000;
constexpr int kStartUpLimitMs = 10000;

// The file names of the shared libraries mapped into this process.
QSet<QString> MappedLibraries() {
  QSet<QString> names;
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return names;
  }
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.lastIndexOf('/');
    if (slash >= 0 && line.indexOf(".so", slash) >= 0) {
      names.insert(QString::fromLocal8Bit(line.mid(slash + 1)));
    }
  }
  return names;
}

qsizetype FfmpegLibraries(const QSet<QString>& names) {
  qsizetype count = 0;
  for (const QString& name : names) {
    count += name.startsWith(QLatin1String("libav")) || name.startsWith(QLatin1String("libsw")) ? 1 : 0;
  }
  return count;
}

bool WaitForExposure(QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kStartUpLimitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
      QCoreApplication::processEvents();
      return true;
    }
  }
  return false;
}

void Play(const QString& path) {
  ClipPlayer player;
  int frames = 0;
  int stops = 0;
  QEventLoop loop;
  QObject::connect(&player, &ClipPlayer::FrameShown, [&] { ++frames; });
  QObject::connect(&player, &ClipPlayer::Stopped, [&] {
    ++stops;
    loop.quit();
  });
  QTimer::singleShot(kPlayLimitMs, &loop, &QEventLoop::quit);
  if (player.Start(path, QSize(500, 221))) {
    loop.exec();
  }
  std::printf("play: %d frames, %d stops\n", frames, stops);
}

}  // namespace
}  // namespace cifrolad

namespace cifrolad {
namespace {

int Run(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const auto program = StartUp();
  if (!WaitForExposure(program->Main())) {
    std::fputs("the main window did not come on screen\n", stderr);
    return 1;
  }
  const QSet<QString> libraries = MappedLibraries();
  std::printf("start-up: %lld libraries, %lld FFmpeg libraries\n", static_cast<long long>(libraries.size()),
              static_cast<long long>(FfmpegLibraries(libraries)));
  QStringList clips = QCoreApplication::arguments().mid(1);
  const QString module_folder = QStringLiteral("--module-folder=");
  if (!clips.isEmpty() && clips.first().startsWith(module_folder)) {
    ClipModule::UseFolder(clips.takeFirst().mid(module_folder.size()));
  }
  for (const QString& clip : clips) {
    Play(clip);
  }
  std::printf("after the plays: %lld FFmpeg libraries\n",
              static_cast<long long>(FfmpegLibraries(MappedLibraries())));
  return 0;
}

}  // namespace
}  // namespace cifrolad

// Ends as the program does, also when a clip's decoding thread was left behind.
int main(int argc, char* argv[]) {
  cifrolad::EndProcess(cifrolad::Run(argc, argv));
}
