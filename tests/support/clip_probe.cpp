// A program of the tests' own: it starts Цифролад as the program's main() does and, once the main window
// is on screen, reports which FFmpeg libraries are mapped into the process; then it plays each clip named
// on its command line in a clip player, one after the other, and reports what each play showed and which
// FFmpeg libraries are mapped after them. It links the program's windows and nothing of the tests', so
// what it maps is what the program maps. On standard output, one line each:
//
//   start-up: <n> libraries, <m> FFmpeg libraries
//   play: <frames> frames, <stops> stops
//   after the plays: <m> FFmpeg libraries
//
// With --destroy-during-load=<library> before the clips, each play's player is destroyed instead as soon
// as the library of that file name (or of a versioned name that begins with it) is mapped (the loader is
// loading it for the clip module, the first time a clip plays), and its line says what was left of the play
// then and a few seconds later, once the decoding thread could end:
//
//   destroyed during the load: thread left <0|1>; after it: thread left <0|1>, decoding threads <n>
//
// With --change-module=<cut short|overwritten|zeroed> before the clips, the clip module's file is changed
// in place that way once the first clip has played, as a damaged disk or a careless update might while
// the program runs.
//
// The plays go by a clock of the probe's own that moves on only once each frame is on show
// (tests/support/manual_frame_clock.h), so a slow machine delays them but never cuts them short;
// --frames=<n> says how many frames each clip has, so none is waited for after them. With --real-clock
// they go by the machine's clock instead, as the program's do: for a play that must end by the player's
// own waits. --thread-end-wait=<ms> is how long a destroyed player's decoding thread is given to end
// (5000 unless given). Options come before the clips, in any order.
#include "drill/clip/clip_module.h"
#include "drill/clip/clip_player.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/manual_frame_clock.h"
#include "tests/support/mapped_libraries.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace cifrolad {
namespace {

// Far beyond what a start-up or a play of a clip the tests make takes, even on a fiftieth of one core.
constexpr int kStartUpLimitMs = test::kFirstFrameWaitMs;
constexpr int kPlayLimitMs = test::kFirstFrameWaitMs;
// The interval of every clip the tests play here (10 frames a second).
constexpr int kTestClipInterval = 100;

// What the options before the clips ask for.
struct Options {
  QString module_folder;
  QString destroy_during_load;
  QString change_module;
  int frames = -1;
  bool real_clock = false;
  int thread_end_wait_ms = 5000;
};

// Takes the options off the front of `arguments`, leaving the clips.
Options TakeOptions(QStringList& arguments) {
  Options options;
  const auto value = [](const QString& argument, const char* name) {
    const QString prefix = QLatin1String("--") + QLatin1String(name) + u'=';
    return argument.startsWith(prefix) ? std::optional<QString>(argument.mid(prefix.size())) : std::nullopt;
  };
  while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
    const QString argument = arguments.takeFirst();
    if (const auto folder = value(argument, "module-folder")) {
      options.module_folder = *folder;
    } else if (const auto library = value(argument, "destroy-during-load")) {
      options.destroy_during_load = *library;
    } else if (const auto change = value(argument, "change-module")) {
      options.change_module = *change;
    } else if (const auto frames = value(argument, "frames")) {
      options.frames = frames->toInt();
    } else if (const auto wait = value(argument, "thread-end-wait")) {
      options.thread_end_wait_ms = wait->toInt();
    } else if (argument == QLatin1String("--real-clock")) {
      options.real_clock = true;
    } else {
      std::fprintf(stderr, "unknown option %s\n", qPrintable(argument));
    }
  }
  return options;
}

// The file names of the shared libraries mapped into this process.
QSet<QString> MappedLibraries() {
  QSet<QString> names;
  for (const QString& path : test::MappedLibraries()) {
    names.insert(path.section(u'/', -1));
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

void Play(const QString& path, const Options& options) {
  ClipPlayer player;
  test::ManualFrameClock* clock = nullptr;
  if (!options.real_clock) {
    clock = new test::ManualFrameClock;
    player.SetFrameClock(clock);
  }
  int frames = 0;
  int stops = 0;
  QObject::connect(&player, &ClipPlayer::FrameShown, [&] { ++frames; });
  QObject::connect(&player, &ClipPlayer::Stopped, [&] { ++stops; });
  if (player.Start(path, QSize(500, 221))) {
    if (clock != nullptr) {
      const bool stopped = test::PlayOnTheTestsClock(
          *clock, [&] { return frames; }, [&] { return stops > 0; }, kTestClipInterval, options.frames);
      Q_UNUSED(stopped);  // the line below tells
    } else {
      QEventLoop loop;
      QObject::connect(&player, &ClipPlayer::Stopped, &loop, &QEventLoop::quit);
      QTimer::singleShot(kPlayLimitMs, &loop, &QEventLoop::quit);
      if (stops == 0) {
        loop.exec();
      }
    }
  }
  std::printf("play: %d frames, %d stops\n", frames, stops);
}

// The threads of this process that decode clips, by the name the player gives them.
int DecodingThreads() {
  int count = 0;
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    count += name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "clip decoder" ? 1 : 0;
  }
  return count;
}

// Whether a library is mapped whose file name is `library` or, as with a versioned file that the loader
// found by its soname, begins with it.
bool IsMapped(const QString& library) {
  const QSet<QString> names = MappedLibraries();
  return std::any_of(names.begin(), names.end(),
                     [&](const QString& name) { return name.startsWith(library); });
}

void DestroyDuringLoad(const QString& path, const QString& library, int thread_end_wait_ms) {
  auto player = std::make_unique<ClipPlayer>();
  QElapsedTimer waited;
  waited.start();
  if (player->Start(path, QSize(500, 221))) {
    while (!IsMapped(library) && waited.elapsed() < kStartUpLimitMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }
  player.reset();
  const bool left = ClipPlayer::DecodingThreadLeft();
  // A thread left behind ends by itself once the load returns, and is deleted from the event loop.
  waited.restart();
  while ((ClipPlayer::DecodingThreadLeft() || DecodingThreads() > 0) &&
         waited.elapsed() < thread_end_wait_ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::printf("destroyed during the load: thread left %d; after it: thread left %d, decoding threads %d\n",
              left ? 1 : 0, ClipPlayer::DecodingThreadLeft() ? 1 : 0, DecodingThreads());
}

// Changes the clip module's file in place: the same file, so whatever maps it would see the change.
bool ChangeModule(const QString& how) {
  QFile module(QDir(ClipModule::Folder()).filePath(QString::fromLatin1(ClipModule::kFileName)));
  const qint64 size = module.size();
  if (how == QLatin1String("cut short")) {
    return module.resize(size / 2);
  }
  if (how == QLatin1String("zeroed")) {
    return module.open(QIODevice::ReadWrite) && module.write(QByteArray(size, '\0')) == size;
  }
  if (how == QLatin1String("overwritten")) {
    // As cp writes another file over it: emptied, then written anew, here with this program's own bytes.
    QFile other(QCoreApplication::applicationFilePath());
    const QByteArray bytes = other.open(QIODevice::ReadOnly) ? other.readAll() : QByteArray();
    return !bytes.isEmpty() && module.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           module.write(bytes) == bytes.size();
  }
  return false;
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
  const Options options = TakeOptions(clips);
  if (!options.module_folder.isEmpty()) {
    ClipModule::UseFolder(options.module_folder);
  }
  for (qsizetype i = 0; i < clips.size(); ++i) {
    if (options.destroy_during_load.isEmpty()) {
      Play(clips[i], options);
    } else {
      DestroyDuringLoad(clips[i], options.destroy_during_load, options.thread_end_wait_ms);
    }
    if (i == 0 && !options.change_module.isEmpty() && !ChangeModule(options.change_module)) {
      std::fputs("the clip module could not be changed\n", stderr);
      return 1;
    }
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
