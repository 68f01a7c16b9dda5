// The clip player: finding "bart.avi" whatever its letter case; playing every frame once, each at its
// time, and stopping by itself; dropping frames that come late rather than falling behind the clip's
// clock; ending every play with one stop signal however it ends, with nothing shown or painted after it;
// leaving a start to a receiver of the stop it causes, which may begin a play of its own or delete the
// player; telling clips that play from files that do not (damaged, huge, or not clips at all) while the
// interface thread goes on answering; fitting huge frames into the space it is given; never holding up
// the thread that destroys it; and FFmpeg staying out of the program until a clip plays, through a clip
// module found where it is installed, which may also be missing or broken.
//
// Every clip is made by the test itself (tests/support/clip_maker.h) in a fresh temporary folder, which is
// the working directory of each test. Each frame is one flat colour, so the colour on show tells which
// frame the player is showing. Every play goes by a clock the test moves
// (tests/support/manual_frame_clock.h), frames and deadlines alike: the test holds it at each frame's time
// until the frame is on show, so a slow or busy machine makes a play take longer, never drop a frame or end
// early. What the test waits for in real time it waits for long, as only a failure waits that long. The
// player has no word of its own for the pupil: a message box from it fails the test instead of waiting on
// screen.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "drill/clip/clip_module.h"
#include "drill/clip/clip_player.h"
#include "tests/support/clip_files.h"
#include "tests/support/clip_maker.h"
#include "tests/support/clip_watch.h"
#include "tests/support/manual_frame_clock.h"
#include "tests/support/mapped_libraries.h"
#include "tests/support/modal_answer.h"
#include "tests/support/program_test.h"
#include "tests/support/test_main.h"
#include "tests/support/unprivileged_run.h"

namespace cifrolad {
namespace {

using test::Colours;
using test::MakeClipFile;
using test::Near;
using test::Range;
using test::ReadBytes;
using test::SameColours;
using test::WriteBytes;
using test::WriteClip;
using test::WriteCutClip;

// Room for the clip in the drill window, right of the example and above the button row.
constexpr QSize kRoom(500, 221);
// A long time that only a failure reaches: what takes longer on a slow machine (a thread to start, the
// clip module to load, a frame to be decoded, a child process to run) is waited for this long.
constexpr int kLongWaitMs = test::kFirstFrameWaitMs;
// Far past every wait a play has on its clock (the clip module's load, the first frame, a late frame):
// once a play has ended, moving the clock on this far wakes whatever it might have left behind.
constexpr qint64 kPastEveryWaitMs = 10 * (ClipPlayer::kModuleLoadWait + ClipPlayer::kFirstFrameWait).count();
// A clip's header followed by a hole of zeros that FFmpeg, left alone, would scan for hours (at some
// 17 ms a MiB): a file system keeps the hole without storing it.
constexpr qint64 kEndlessZeros = qint64{1} << 40;
// How long a child process of the test (the clip probe) may take: under QtTest's limit of five minutes
// for one test, so that a probe that hangs fails its test with what it said rather than ending the run.
constexpr int kProbeLimitMs = 240000;

QString Describe(const QList<QColor>& colours) {
  QStringList names;
  for (const QColor& colour : colours) {
    names.append(colour.name());
  }
  return names.join(u' ');
}

template <typename Number>
QString Describe(const QList<Number>& numbers) {
  QStringList texts;
  for (const Number number : numbers) {
    texts.append(QString::number(number));
  }
  return texts.join(u' ');
}

// The times of `count` frames `interval` milliseconds apart, in milliseconds after the first.
QList<qint64> EvenTimes(int count, int interval) {
  QList<qint64> times;
  for (int i = 0; i < count; ++i) {
    times.append(qint64{i} * interval);
  }
  return times;
}

// A window with the player on it, as the drill window has; it counts the clicks that reach its background.
class Host : public QWidget {
 public:
  Host() {
    resize(kRoom);
    player = new ClipPlayer(this);
    player->move(288, 72);
  }

  ClipPlayer* player;
  int background_presses = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    ++background_presses;
    QWidget::mousePressEvent(event);
  }
};

// The test's clock, counting how often the decoding thread reads it. The thread reads it once to set the
// deadline of the clip's opening, just before it opens the clip; then FFmpeg's interrupt check reads it
// again and again while the file is read. So a second read means that FFmpeg is at work on the file.
class CountingClock : public test::ManualFrameClock {
 public:
  std::function<qint64()> TimeSource() const override {
    return [time = ManualFrameClock::TimeSource(), reads = reads_] {
      reads->fetch_add(1);
      return time();
    };
  }

  int Reads() const { return reads_->load(); }

 private:
  // Shared with the decoding thread, which may read the clock after the clock is gone.
  std::shared_ptr<std::atomic<int>> reads_ = std::make_shared<std::atomic<int>>(0);
};

// The watch of the player's tests: besides what every clip watch records, when each frame came on the
// test's clock (in milliseconds after the first frame), the player's size and frame interval then; when
// the play stopped on that clock; and the player's paints.
class FrameLog : public test::ClipWatch {
 public:
  FrameLog(ClipPlayer* player, const test::ManualFrameClock* clock) : clock_(clock) {
    Watch(*player);
    connect(player, &ClipPlayer::FrameShown, this, [this](int index) {
      if (index == 0) {
        first_at = clock_->Now();
      }
      times.append(clock_->Now() - first_at);
      sizes.append(Player()->size());
      intervals.append(Player()->FrameInterval());
      hidden_while_shown = hidden_while_shown || !Player()->isVisible();
    });
    connect(player, &ClipPlayer::Stopped, this, [this] {
      stopped_at = clock_->Now() - first_at;
      // A receiver may start the player again at once: the play is over by the time it hears of it.
      left_showing = left_showing || Player()->isVisible() || Player()->IsPlaying();
    });
    player->installEventFilter(this);
  }

  void Clear() override {
    test::ClipWatch::Clear();
    times.clear();
    sizes.clear();
    intervals.clear();
    first_at = 0;
  }

  QList<qint64> times;
  QList<QSize> sizes;
  QList<int> intervals;
  // When the first frame came, on the test's clock.
  qint64 first_at = 0;
  qint64 stopped_at = -1;
  int paints = 0;
  bool hidden_while_shown = false;
  bool left_showing = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Player() && event->type() == QEvent::Paint) {
      ++paints;
    }
    return false;
  }

 private:
  const test::ManualFrameClock* clock_;
};

// Runs a play on the test's clock until `done()`. Waits for the play's first frame (or for `done()`),
// then moves the clock on a millisecond at a time, holding it at each frame's time (`times`, after the
// first frame) until that frame or a later one is on show. So each frame comes exactly at its time, and
// none is dropped unless the test itself has moved the clock past it, however slow the machine. False
// when the first frame or a later one did not come within kLongWaitMs, when no frame came and `done()`
// did not hold, or when the clock went a minute past the last frame's time.
bool PlayFrameByFrame(test::ManualFrameClock& clock, const FrameLog& log, const QList<qint64>& times,
                      const std::function<bool()>& done) {
  constexpr qint64 kPastTheLastFrameMs = 60000;
  if (!QTest::qWaitFor([&] { return !log.indices.isEmpty() || done(); }, kLongWaitMs)) {
    return false;
  }
  if (log.indices.isEmpty()) {
    return done();
  }
  const qint64 last = times.isEmpty() ? 0 : times.last();
  while (!done()) {
    const qint64 now = clock.Now() - log.first_at;
    // The frames due by now; the last of them, once shown, is on show until its successor's time.
    const qsizetype due = std::upper_bound(times.begin(), times.end(), now) - times.begin();
    if (due > 0 && !QTest::qWaitFor([&] { return done() || log.indices.last() >= due - 1; }, kLongWaitMs)) {
      return false;
    }
    if (done()) {
      break;
    }
    if (now >= last + kPastTheLastFrameMs) {
      return false;
    }
    clock.Advance(1);
    QCoreApplication::processEvents();
  }
  return true;
}

// Waits until the player's decoding thread has done all it was given so far, and delivers all it sent the
// interface thread meanwhile: a call queued to that thread now runs after everything queued before it,
// and whatever the thread sent before it came to the call is queued here by then.
bool DecodingThreadCaughtUp(const ClipPlayer& player) {
  auto* thread = player.findChild<QThread*>(QStringLiteral("clip decoder"), Qt::FindDirectChildrenOnly);
  if (thread == nullptr) {
    return false;
  }
  const auto reached = std::make_shared<std::atomic<bool>>(false);
  // An object of that thread to queue the call to; the thread deletes it once it has made the call.
  auto* there = new QObject;
  there->moveToThread(thread);
  QMetaObject::invokeMethod(
      there,
      [there, reached] {
        reached->store(true);
        there->deleteLater();
      },
      Qt::QueuedConnection);
  if (!QTest::qWaitFor([&] { return reached->load(); }, kLongWaitMs)) {
    return false;
  }
  QCoreApplication::sendPostedEvents();
  return true;
}

// The lines of a clip probe's output (tests/support/clip_probe.cpp) and what it wrote to standard error.
struct ProbeRun {
  QStringList lines;
  QString errors;
  bool finished = false;
};

ProbeRun RunProbe(const QString& probe, const QStringList& clips,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(probe, clips);
  ProbeRun run;
  run.finished = process.waitForFinished(kProbeLimitMs) && process.exitStatus() == QProcess::NormalExit &&
                 process.exitCode() == 0;
  run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  run.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// The number a probe's line gives after `label`, or -1.
int Figure(const QString& line, const QString& label) {
  const QRegularExpressionMatch match =
      QRegularExpression(QRegularExpression::escape(label) + "(\\d+)").match(line);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// An environment in which loading the clip module hangs, for `seconds` or (when empty) for longer than
// any test: the system's loader waits while it loads libavformat for the module, holding its lock, as on a
// hung disk (tests/support/hanging_load.cpp). The real module is loaded, after its size and digest are
// checked.
QProcessEnvironment HangingLoad(const QString& seconds) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LD_AUDIT"), QStringLiteral(CIFROLAD_HANGING_LOAD));
  if (!seconds.isEmpty()) {
    environment.insert(QStringLiteral("CIFROLAD_HANG_SECONDS"), seconds);
  }
  return environment;
}

// An environment in which the system's loader finds a library that defines nothing under libavformat's
// file name before the real one, as with a foreign FFmpeg on the library path.
QProcessEnvironment ForeignAvformat() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString folder = QDir::current().absoluteFilePath(QStringLiteral("foreign"));
  if (QDir().mkpath(folder)) {
    QFile::copy(QStringLiteral(CIFROLAD_EMPTY_LIBRARY),
                folder + u'/' + QStringLiteral(CIFROLAD_AVFORMAT_FILE_NAME));
  }
  environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder);
  return environment;
}

// A copy of the clip probe in bin/ of a folder laid out as an installation, and where its clip module goes.
struct InstalledProbe {
  QString program;
  QString module;
};

InstalledProbe InstallProbe() {
  QDir here = QDir::current();
  InstalledProbe probe{
      here.absoluteFilePath(QStringLiteral("bin/probe")),
      here.absoluteFilePath(QStringLiteral("lib/cifrolad/") + QString::fromLatin1(ClipModule::kFileName))};
  if (!here.mkpath(QStringLiteral("bin")) || !here.mkpath(QStringLiteral("lib/cifrolad")) ||
      !QFile::copy(QStringLiteral(CIFROLAD_CLIP_PROBE), probe.program)) {
    probe.program.clear();
  }
  return probe;
}

// The threads of this process that decode clips, by the name the player gives them.
int DecodingThreads() {
  int count = 0;
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    count +=
        ReadBytes(QStringLiteral("/proc/self/task/%1/comm").arg(task)).trimmed() == "clip decoder" ? 1 : 0;
  }
  return count;
}

// The path of a shared library this process has mapped whose file name begins with `name`.
QString MappedLibrary(const QString& name) {
  for (const QString& path : test::MappedLibraries()) {
    if (QFileInfo(path).fileName().startsWith(name)) {
      return path;
    }
  }
  return QString();
}

}  // namespace

class TestClipPlayer : public test::ProgramTest {
  Q_OBJECT

 public:
  // No program: players on windows of the tests' own, in a working folder of their own.
  TestClipPlayer() : ProgramTest({.program = false, .working_folder = true}) {}

 private slots:
  void initTestCase();
  void cleanup();

  void findsTheClipWhateverItsCase_data();
  void findsTheClipWhateverItsCase();
  void looksTheClipUpAnew();
  void playsInAFolderNamedInAnotherEncoding();

  void playsEveryFrameOnceAndStops_data();
  void playsEveryFrameOnceAndStops();
  void pacesFramesByTheirTimes();
  void dropsLateFramesKeepingTheClock();
  void everyEndStopsOnce_data();
  void everyEndStopsOnce();
  void startDuringPlayRestarts();
  void startYieldsToAReceiverOfTheStop_data();
  void startYieldsToAReceiverOfTheStop();
  void preparingShowsNothing_data();
  void preparingShowsNothing();
  void leavesFocusAndClicksAlone();

  void clipFiles_data();
  void clipFiles();
  void playsWhatATruncatedClipHolds();

  void fitsFramesIntoTheRoom_data();
  void fitsFramesIntoTheRoom();

  void destroyingAPlayingPlayer_data();
  void destroyingAPlayingPlayer();

  void ffmpegOnlyWithTheFirstClip();
  void endsWhileTheModuleLoadHangs();
  void destroyingAPlayerWhileTheModuleLoads_data();
  void destroyingAPlayerWhileTheModuleLoads();
  void moduleWhereInstalled_data();
  void moduleWhereInstalled();
  void moduleChangedAfterTheFirstClip_data();
  void moduleChangedAfterTheFirstClip();
};

// The clip module where the build writes it, not beside this test.
void TestClipPlayer::initTestCase() {
  ClipModule::UseFolder(QFileInfo(QStringLiteral(CIFROLAD_CLIP_MODULE)).path());
}

// The player has no word of its own for the pupil.
void TestClipPlayer::cleanup() {
  const QStringList messages = answerer_ ? answerer_->Texts() : QStringList{};
  ProgramTest::cleanup();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
}

void TestClipPlayer::findsTheClipWhateverItsCase_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QStringList>("folders");
  QTest::addColumn<QString>("found");

  QTest::newRow("lower case") << QStringList{"bart.avi"} << QStringList{} << "bart.avi";
  QTest::newRow("upper case") << QStringList{"BART.AVI"} << QStringList{} << "BART.AVI";
  QTest::newRow("mixed case") << QStringList{"Bart.Avi"} << QStringList{} << "Bart.Avi";
  QTest::newRow("odd case among near names")
      << QStringList{"bart.av", "bart.avi.bak", "xbart.avi", "bArT.aVi"} << QStringList{} << "bArT.aVi";
  QTest::newRow("no file") << QStringList{} << QStringList{} << "";
  QTest::newRow("only near names") << QStringList{"bart.avi~", "bart", "bart.mp4", "art.avi"} << QStringList{}
                                   << "";
  QTest::newRow("a folder is not the clip") << QStringList{} << QStringList{"bart.avi"} << "";
  QTest::newRow("a folder beside the clip")
      << QStringList{"BART.AVI"} << QStringList{"bart.avi"} << "BART.AVI";
}

void TestClipPlayer::findsTheClipWhateverItsCase() {
  QFETCH(QStringList, files);
  QFETCH(QStringList, folders);
  QFETCH(QString, found);
  for (const QString& name : files) {
    QVERIFY(WriteBytes(name, "x"));
  }
  for (const QString& name : folders) {
    QVERIFY(QDir().mkdir(name));
  }
  const QString expected = found.isEmpty() ? QString() : QDir::current().absoluteFilePath(found);
  QCOMPARE(QFileInfo(ClipPlayer::FindClip()).absoluteFilePath(), expected);
  QCOMPARE(ClipPlayer::FindClip(QDir(folder_->path())), expected);
}

// A working folder whose name is not valid UTF-8 (made on another system, or by an old tool) still plays
// its clip: the folder is reached as the process's working folder, never through its name decoded and
// encoded again.
void TestClipPlayer::playsInAFolderNamedInAnotherEncoding() {
  const QByteArray name("\xcf\xf0\xe8\xec\xe5\xf0");  // "Пример" in Windows-1251
  QVERIFY(::mkdir(name.constData(), 0700) == 0);
  const QByteArray clip = name + "/bart.avi";
  const QByteArray home = QFile::encodeName(folder_->path());
  const auto remove = qScopeGuard([&] {
    QVERIFY(::chdir(home.constData()) == 0);
    ::unlink(clip.constData());
    ::rmdir(name.constData());
  });
  QVERIFY(::chdir(name.constData()) == 0);
  QVERIFY(WriteClip("bart.avi", QSize(64, 48), Colours(3), 10));
  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);
  QVERIFY(host.player->StartInFolder(QStringLiteral("."), kRoom));
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(3, 100), [&] { return log.stops >= 1; }));
  QCOMPARE(log.stops, 1);
  QCOMPARE(log.indices, Range(3));
}

void TestClipPlayer::looksTheClipUpAnew() {
  QCOMPARE(ClipPlayer::FindClip(), QString());
  QVERIFY(WriteBytes("Bart.avi", "x"));
  QCOMPARE(QFileInfo(ClipPlayer::FindClip()).fileName(), QStringLiteral("Bart.avi"));
  QVERIFY(QFile::rename("Bart.avi", "BART.AVI"));
  QCOMPARE(QFileInfo(ClipPlayer::FindClip()).fileName(), QStringLiteral("BART.AVI"));
  QVERIFY(QFile::remove("BART.AVI"));
  QCOMPARE(ClipPlayer::FindClip(), QString());
}

void TestClipPlayer::playsEveryFrameOnceAndStops_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("fps");
  QTest::addColumn<int>("frames");
  QTest::addColumn<int>("interval");

  QTest::newRow("drill-sized clip, 10 fps") << QSize(137, 116) << 10 << 5 << 100;
  QTest::newRow("small clip, 5 fps") << QSize(64, 48) << 5 << 4 << 200;
  QTest::newRow("a single frame at 25 fps") << QSize(80, 60) << 25 << 1 << 40;
}

// The player shows itself with the first frame, shows every frame once in order, each at its time on the
// clip's clock and none before, and hides and stops by itself after the last frame's time.
void TestClipPlayer::playsEveryFrameOnceAndStops() {
  QFETCH(QSize, size);
  QFETCH(int, fps);
  QFETCH(int, frames);
  QFETCH(int, interval);
  QVERIFY(WriteClip("BART.AVI", size, Colours(frames), fps));

  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(host.player->IsPlaying());
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(frames, interval), [&] { return log.stops >= 1; }));
  QCOMPARE(log.stops, 1);
  QVERIFY(!host.player->IsPlaying());
  QVERIFY(!host.player->isVisible());
  QVERIFY(!log.hidden_while_shown);
  QVERIFY(!log.left_showing);
  QCOMPARE(host.player->pos(), QPoint(288, 72));
  QCOMPARE(log.indices, Range(frames));
  QCOMPARE(log.sizes, QList<QSize>(frames, size));
  QCOMPARE(log.intervals, QList<int>(frames, interval));
  QVERIFY2(SameColours(log.colours, Colours(frames)),
           qPrintable(Describe(log.colours) + " instead of " + Describe(Colours(frames))));
  // Each frame at its time, none before it; the last one up for one frame's time.
  QCOMPARE(log.times, EvenTimes(frames, interval));
  QVERIFY2(log.stopped_at >= qint64{frames} * interval,
           qPrintable(QStringLiteral("stopped at %1 ms").arg(log.stopped_at)));

  // Stopping a clip that has ended raises nothing more.
  host.player->Stop();
  QCOMPARE(log.stops, 1);
}

// A clip whose frames come at uneven intervals (kept in an AVI as gaps) is paced by its frames' own
// times, not by its frame rate: each frame shows at its own time, none before it, and the play lasts as
// long as the clip.
void TestClipPlayer::pacesFramesByTheirTimes() {
  constexpr int kFps = 50;
  const QList<int> ticks{0, 1, 15, 40};
  QList<qint64> times;
  for (const int tick : ticks) {
    times.append(qint64{tick} * 1000 / kFps);
  }
  QVERIFY(WriteClip("bart.avi", QSize(64, 48), Colours(4), kFps, ticks));
  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(PlayFrameByFrame(*clock, log, times, [&] { return log.stops >= 1; }));
  QCOMPARE(log.stops, 1);
  QCOMPARE(log.indices, Range(4));
  QVERIFY2(log.times == times, qPrintable(Describe(log.times) + " instead of " + Describe(times)));
  // The last frame stays up for one frame's time.
  QVERIFY2(log.stopped_at >= times.last() + 1000 / kFps,
           qPrintable(QStringLiteral("stopped at %1 ms").arg(log.stopped_at)));
}

// An interface thread held up for a while does not slow the clip down: the frames whose successor's time
// has passed meanwhile are dropped, and the clip goes on with the frame that is due, on its own clock.
void TestClipPlayer::dropsLateFramesKeepingTheClock() {
  constexpr int kFrames = 25;
  constexpr int kIntervalMs = 40;
  constexpr int kStallMs = 300;
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(kFrames), 1000 / kIntervalMs));
  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);
  // Held up just after the first frame has been shown, as a long paint or a slow slot would: the clip's
  // clock goes on meanwhile.
  QObject stall;
  connect(host.player, &ClipPlayer::FrameShown, &stall, [clock](int index) {
    if (index == 0) {
      clock->Advance(kStallMs);
    }
  });

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(kFrames, kIntervalMs), [&] { return log.stops >= 1; }));
  QCOMPARE(log.stops, 1);
  // Every frame whose successor was due by the stall's end was dropped; the one due then came at once,
  // and every later one at its time.
  constexpr int kDueAfterTheStall = kStallMs / kIntervalMs;
  QList<int> shown{0};
  QList<qint64> times{0};
  for (int i = kDueAfterTheStall; i < kFrames; ++i) {
    shown.append(i);
    times.append(std::max<qint64>(qint64{i} * kIntervalMs, kStallMs));
  }
  QVERIFY2(log.indices == shown, qPrintable(Describe(log.indices)));
  QVERIFY2(log.times == times, qPrintable(Describe(log.times)));
  // The frames shown are the frames of their index.
  for (int i = 0; i < log.indices.size(); ++i) {
    QVERIFY2(Near(log.colours[i], Colours(kFrames)[log.indices[i]]), qPrintable(Describe(log.indices)));
  }
}

void TestClipPlayer::everyEndStopsOnce_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("shows");
  QTest::newRow("the clip's end") << "end" << true;
  QTest::newRow("Stop() while frames are shown") << "stop" << true;
  QTest::newRow("Stop() by a receiver of a frame") << "stop on a frame" << true;
  QTest::newRow("Stop() before the first frame") << "stop at once" << false;
  QTest::newRow("a file that does not play") << "text" << false;
  QTest::newRow("a first frame that is not ready in time") << "zeros" << false;
}

// However a play ends, it raises Stopped() once, the player is hidden by then, and nothing is shown or
// painted after it: not when the clip's clock has gone far on, nor once all the decoding thread was
// doing has come through.
void TestClipPlayer::everyEndStopsOnce() {
  QFETCH(QString, how);
  QFETCH(bool, shows);
  const QString path = QDir::current().absoluteFilePath("bart.avi");
  if (how == QLatin1String("end")) {
    QVERIFY(WriteClip(path, QSize(96, 72), Colours(3), 10));
  } else if (how == QLatin1String("text")) {
    QVERIFY(MakeClipFile("text", path));
  } else if (how == QLatin1String("zeros")) {
    QVERIFY(MakeClipFile("zeros after the header", path));
  } else {
    QVERIFY(WriteClip(path, QSize(96, 72), Colours(50), 25));
  }
  Host host;
  auto* clock = new CountingClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);
  const auto stopped = [&] { return log.stops >= 1; };

  if (how == QLatin1String("stop on a frame")) {
    connect(host.player, &ClipPlayer::FrameShown, &log, [&host](int index) {
      if (index >= 1) {
        host.player->Stop();
      }
    });
  }
  QVERIFY(host.player->Start(path, kRoom));
  if (how == QLatin1String("stop at once")) {
    host.player->Stop();
  } else if (how == QLatin1String("stop")) {
    QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(50, 40), [&] { return log.indices.size() >= 2; }));
    host.player->Stop();
  } else if (how == QLatin1String("zeros")) {
    // FFmpeg is scanning the file; the player gives it kFirstFrameWait from the opening on, to the
    // millisecond.
    QVERIFY(QTest::qWaitFor([&] { return clock->Reads() >= 2; }, kLongWaitMs));
    QCoreApplication::processEvents();
    clock->Advance(ClipPlayer::kFirstFrameWait.count() - 1);
    QCoreApplication::processEvents();
    QCOMPARE(log.stops, 0);
    clock->Advance(1);
  } else if (how == QLatin1String("end")) {
    QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(3, 100), stopped));
  } else if (how == QLatin1String("stop on a frame")) {
    QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(50, 40), stopped));
  } else {
    QVERIFY(QTest::qWaitFor(stopped, kLongWaitMs));
  }
  QCOMPARE(log.stops, 1);
  QVERIFY(!log.left_showing);
  QVERIFY(!host.player->isVisible());
  QVERIFY(host.player->CurrentFrame().isNull());
  QCOMPARE(!log.indices.isEmpty(), shows);

  const qsizetype frames = log.indices.size();
  log.paints = 0;
  clock->Advance(kPastEveryWaitMs);
  QVERIFY(DecodingThreadCaughtUp(*host.player));
  QCOMPARE(log.indices.size(), frames);
  QCOMPARE(log.paints, 0);
  QVERIFY(!host.player->isVisible());
  QCOMPARE(log.stops, 1);
  host.player->Stop();
  QCOMPARE(log.stops, 1);
}

void TestClipPlayer::startDuringPlayRestarts() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(50), 25));
  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(50, 40), [&] { return log.indices.size() >= 3; }));
  log.Clear();

  // A new start ends the play in progress with its one stop signal and begins again at the first frame.
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QCOMPARE(log.stops, 1);
  QVERIFY(host.player->IsPlaying());
  QVERIFY(QTest::qWaitFor([&] { return !log.indices.isEmpty(); }, kLongWaitMs));
  QCOMPARE(log.indices.first(), 0);
  QVERIFY(Near(log.colours.first(), Colours(1).first()));
  QVERIFY(host.player->isVisible());

  host.player->Stop();
  QCOMPARE(log.stops, 2);
}

void TestClipPlayer::startYieldsToAReceiverOfTheStop_data() {
  QTest::addColumn<bool>("deletes");
  QTest::newRow("the receiver begins a play of its own") << false;
  QTest::newRow("the receiver deletes the player") << true;
}

// A start stops the play in progress first, and a receiver of that play's Stopped() may then begin a play
// of its own or delete the player. Either way the start returns false and begins nothing: the receiver's
// play goes on, is the one that plays and ends with a Stopped() of its own (every play has exactly one);
// and nothing touches a player that is gone (the sanitizer build would see it), whose decoding thread ends.
void TestClipPlayer::startYieldsToAReceiverOfTheStop() {
  QFETCH(bool, deletes);
  // Three clips of three frame sizes, so the size on show tells which is playing.
  constexpr QSize kOwnSize(80, 60);
  QVERIFY(WriteClip("first.avi", QSize(96, 72), Colours(50), 25));
  QVERIFY(WriteClip("own.avi", kOwnSize, Colours(3), 10));
  QVERIFY(WriteClip("asked.avi", QSize(64, 48), Colours(3), 10));
  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);
  const QPointer<ClipPlayer> alive(host.player);
  // Acts on the first play's stop alone; connected after the log, so the log has counted it by then.
  QObject receiver;
  bool own_began = false;
  connect(host.player, &ClipPlayer::Stopped, &receiver, [&] {
    if (log.stops != 1) {
      return;
    }
    if (deletes) {
      delete host.player;
      host.player = nullptr;
    } else {
      own_began = host.player->Start(QStringLiteral("own.avi"), kRoom);
    }
  });

  QVERIFY(host.player->Start(QStringLiteral("first.avi"), kRoom));
  QVERIFY(QTest::qWaitFor([&] { return !log.indices.isEmpty(); }, kLongWaitMs));
  log.Clear();
  ClipPlayer* const player = host.player;
  QVERIFY(!player->Start(QStringLiteral("asked.avi"), kRoom));
  QCOMPARE(log.stops, 1);
  QVERIFY(!log.left_showing);

  if (deletes) {
    QVERIFY(alive.isNull());
    QVERIFY(QTest::qWaitFor([] { return DecodingThreads() == 0 && !ClipPlayer::DecodingThreadLeft(); },
                            kLongWaitMs));
    QVERIFY(log.indices.isEmpty());
    QCOMPARE(log.stops, 1);
    return;
  }
  QVERIFY(own_began);
  QVERIFY(host.player->IsPlaying());
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(3, 100), [&] { return log.stops >= 2; }));
  QCOMPARE(log.stops, 2);
  QCOMPARE(log.indices, Range(3));
  QCOMPARE(log.sizes, QList<QSize>(3, kOwnSize));
  QVERIFY2(SameColours(log.colours, Colours(3)), qPrintable(Describe(log.colours)));
  QVERIFY(!log.left_showing);
  QVERIFY(!host.player->IsPlaying());
  // No play of the start that yielded comes later, nor a stop for it.
  clock->Advance(kPastEveryWaitMs);
  QVERIFY(DecodingThreadCaughtUp(*host.player));
  QCOMPARE(log.indices, Range(3));
  QCOMPARE(log.stops, 2);
  QVERIFY(!host.player->isVisible());
}

void TestClipPlayer::preparingShowsNothing_data() {
  QTest::addColumn<bool>("start_at_once");
  QTest::newRow("a play started while the clip is prepared") << true;
  QTest::newRow("a play started after") << false;
}

// Preparing the first play shows and signals nothing; the play that follows, whether it overtakes the
// preparation or comes after it, plays every frame from the first and stops once.
void TestClipPlayer::preparingShowsNothing() {
  QFETCH(bool, start_at_once);
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(4), 10));
  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);

  host.player->PrepareInFolder(QDir::currentPath(), kRoom);
  host.player->PrepareInFolder(QDir::currentPath(), kRoom);
  QVERIFY(!host.player->IsPlaying());
  if (!start_at_once) {
    // The decoding thread has loaded the module and decoded the first frame.
    QVERIFY(DecodingThreadCaughtUp(*host.player));
    QVERIFY(log.indices.isEmpty());
    QCOMPARE(log.stops, 0);
    QVERIFY(host.player->isHidden());
  }
  QVERIFY(host.player->StartInFolder(QDir::currentPath(), kRoom));
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(4, 100), [&] { return log.stops >= 1; }));
  QCOMPARE(log.stops, 1);
  QCOMPARE(log.indices, Range(4));
  QVERIFY(host.player->isHidden());
}

void TestClipPlayer::leavesFocusAndClicksAlone() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(50), 25));
  Host host;
  // The clock stays at the first frame: the clip plays on, whatever the machine's speed.
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  auto* answer = new QLineEdit(&host);
  answer->setGeometry(288, 80, 121, 37);
  host.player->raise();
  host.show();
  host.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&host, kLongWaitMs));
  answer->setFocus();
  QCOMPARE(QApplication::focusWidget(), answer);

  FrameLog log(host.player, clock);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(QTest::qWaitFor([&] { return host.player->isVisible(); }, kLongWaitMs));
  QCOMPARE(QApplication::focusWidget(), answer);

  // A click on the player is not a click on the window's background and does not stop the clip.
  QTest::mouseClick(host.player, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QCOMPARE(host.background_presses, 0);
  QVERIFY(host.player->IsPlaying());
  QCOMPARE(QApplication::focusWidget(), answer);

  // The host's own background still gets its clicks.
  QTest::mouseClick(&host, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QCOMPARE(host.background_presses, 1);

  host.player->Stop();
  QCOMPARE(log.stops, 1);
}

void TestClipPlayer::clipFiles_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("frames");
  // Whether FFmpeg would take seconds over the file.
  QTest::addColumn<bool>("slow");

  QTest::newRow("a good clip") << "good" << 5 << false;
  QTest::newRow("huge frames") << "huge frames" << 2 << false;
  QTest::newRow("an empty file") << "empty" << 0 << false;
  QTest::newRow("cut at the start of its header") << "header start" << 0 << false;
  QTest::newRow("text") << "text" << 0 << false;
  QTest::newRow("an AVI without frames") << "no frames" << 0 << false;
  QTest::newRow("the header, then 256 MiB of zeros") << "zeros after the header" << 0 << true;
  QTest::newRow("one frame, then 256 MiB of zeros") << "zeros after one frame" << 0 << true;
  QTest::newRow("a folder") << "folder" << 0 << false;
  QTest::newRow("unreadable") << "unreadable" << 0 << false;
  QTest::newRow("a pipe") << "pipe" << 0 << false;
  QTest::newRow("a dangling link") << "dangling link" << 0 << false;
  QTest::newRow("missing") << "missing" << 0 << false;
}

// What becomes of each kind of file: the frames it shows, if any, and one stop for every play begun. The
// interface thread answers at once while the file is opened: an event sent to it after the start comes
// through before a slow file's outcome is known. And the decoding thread is free again right after: a
// good clip plays next.
void TestClipPlayer::clipFiles() {
  QFETCH(QString, kind);
  QFETCH(int, frames);
  QFETCH(bool, slow);
  if (kind == QLatin1String("unreadable") && test::RunningAsRoot()) {
    // Permissions do not stop the superuser.
    const test::UnprivilegedRun run = test::RunCurrentTestUnprivileged();
    QVERIFY2(run.passed, qPrintable(run.output));
    return;
  }
  const QString path = QDir::current().absoluteFilePath("bart.avi");
  QVERIFY(MakeClipFile(kind, path));
  if (kind == QLatin1String("unreadable")) {
    QVERIFY(!QFile(path).open(QIODevice::ReadOnly));
  }

  Host host;
  // Frames and deadlines go by the test's clock (every clip here runs at 10 frames a second).
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);
  bool answered = false;
  int stops_when_answered = -1;
  // Whatever the file, the play begins: the decoding thread is the one to find out that it is no clip.
  QVERIFY(host.player->Start(path, kRoom));
  QTimer::singleShot(0, &log, [&] {
    answered = true;
    stops_when_answered = log.stops;
  });
  QVERIFY(QTest::qWaitFor([&] { return answered; }, kLongWaitMs));
  if (slow) {
    // FFmpeg would scan the file for seconds of the machine's time, and its deadline is on the clip's
    // clock, which has not moved: the file cannot have been refused yet.
    QCOMPARE(stops_when_answered, 0);
    // On the clip's clock the player's waits run out.
    clock->Advance(ClipPlayer::kModuleLoadWait.count() + ClipPlayer::kFirstFrameWait.count());
  }
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(frames, 100), [&] { return log.stops >= 1; }));
  QCOMPARE(log.stops, 1);
  QVERIFY(!host.player->IsPlaying());
  QVERIFY(!host.player->isVisible());
  QCOMPARE(log.indices, Range(frames));
  QVERIFY(SameColours(log.colours, Colours(frames)));

  QVERIFY(WriteClip("next.avi", QSize(64, 48), Colours(1), 10));
  log.Clear();
  QVERIFY(host.player->Start("next.avi", kRoom));
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(1, 100), [&] { return log.stops >= 2; }));
  QCOMPARE(log.indices, QList<int>{0});
  QCOMPARE(log.stops, 2);
}

void TestClipPlayer::playsWhatATruncatedClipHolds() {
  constexpr int kFrames = 10;
  constexpr int kWhole = 6;
  // Cut in the middle of the seventh frame's chunk, so the frames before it are whole.
  QVERIFY(WriteCutClip("bart.avi", kFrames, kWhole, 100, 0));

  Host host;
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  host.show();
  FrameLog log(host.player, clock);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  // The clock is held for the whole frames alone: the damaged one may never come.
  QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(kWhole, 100), [&] { return log.stops >= 1; }));
  QCOMPARE(log.stops, 1);
  QVERIFY(!host.player->isVisible());
  // The damaged frame may or may not be shown, in part; nothing after it is.
  QVERIFY2(log.indices.size() == kWhole || log.indices.size() == kWhole + 1,
           qPrintable(Describe(log.colours)));
  QCOMPARE(log.indices, Range(static_cast<int>(log.indices.size())));
  QVERIFY2(SameColours(log.colours.first(kWhole), Colours(kWhole)), qPrintable(Describe(log.colours)));
}

void TestClipPlayer::fitsFramesIntoTheRoom_data() {
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QSize>("room");
  QTest::addColumn<QSize>("minimum");
  QTest::addColumn<QSize>("shown");

  QTest::newRow("huge, limited by height") << QSize(2000, 1500) << kRoom << QSize() << QSize(295, 221);
  QTest::newRow("wide, limited by width") << QSize(1600, 200) << kRoom << QSize() << QSize(500, 63);
  QTest::newRow("tall, limited by height") << QSize(120, 900) << kRoom << QSize() << QSize(29, 221);
  QTest::newRow("exactly the room") << kRoom << kRoom << QSize() << kRoom;
  QTest::newRow("smaller: natural size") << QSize(137, 116) << kRoom << QSize() << QSize(137, 116);
  QTest::newRow("no limit") << QSize(640, 480) << QSize() << QSize() << QSize(640, 480);
  QTest::newRow("smaller than the player's minimum")
      << QSize(64, 48) << kRoom << QSize(121, 45) << QSize(64, 48);
}

// Frames are scaled down to fit the room, keeping their aspect ratio, never up; a player held larger
// than the frame by its minimum size shows the frame in its top-left corner and the window's colour
// around it.
void TestClipPlayer::fitsFramesIntoTheRoom() {
  QFETCH(QSize, frame);
  QFETCH(QSize, room);
  QFETCH(QSize, minimum);
  QFETCH(QSize, shown);
  QVERIFY(WriteClip("bart.avi", frame, Colours(2), 1));

  Host host;
  // The clock stays at the first frame, so that frame is on show when the test looks.
  auto* clock = new test::ManualFrameClock;
  host.player->SetFrameClock(clock);
  if (minimum.isValid()) {
    host.player->setMinimumSize(minimum);
  }
  host.show();
  FrameLog log(host.player, clock);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), room));
  QVERIFY(QTest::qWaitFor([&] { return !log.indices.isEmpty(); }, kLongWaitMs));
  const QSize size = host.player->CurrentFrame().size();
  const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  if (room.isValid()) {
    QVERIFY2(size.width() <= room.width() && size.height() <= room.height(), qPrintable(where));
  }
  // The aspect ratio is kept to the pixel; which way a fraction of a pixel is rounded does not matter.
  QVERIFY2(std::abs(size.width() - shown.width()) <= 1 && std::abs(size.height() - shown.height()) <= 1,
           qPrintable(where));
  QCOMPARE(host.player->size(), size.expandedTo(minimum.isValid() ? minimum : QSize()));
  QCOMPARE(log.indices, QList<int>{0});
  QVERIFY2(Near(log.colours.first(), Colours(1).first()), qPrintable(Describe(log.colours)));

  const QImage painted = host.player->grab().toImage();
  QVERIFY(Near(painted.pixelColor(size.width() / 2, size.height() / 2), Colours(1).first()));
  if (host.player->width() > size.width()) {
    QCOMPARE(painted.pixelColor(host.player->width() - 1, 0), host.player->palette().window().color());
  }
  host.player->Stop();
}

void TestClipPlayer::destroyingAPlayingPlayer_data() {
  QTest::addColumn<QString>("when");
  QTest::newRow("while a damaged file is being opened") << "opening";
  QTest::newRow("before the first frame") << "at once";
  QTest::newRow("while frames are shown") << "playing";
}

// Destroying a playing player does not wait for its play: the decoding thread stops wherever it is, deep
// in a damaged file that FFmpeg would otherwise scan for hours, or waiting to hand over a frame while the
// clip's clock stands still, and ends. A thread still working for a destroyed player could hand it frames,
// a use after free; one the destructor left to end by itself (it waits for a thread only so long, and a
// slow machine may take longer) is gone soon after too, and counted as left no more. The play ends
// without Stopped(): its receivers may be gone with the player.
void TestClipPlayer::destroyingAPlayingPlayer() {
  QFETCH(QString, when);
  const QString path = QDir::current().absoluteFilePath("bart.avi");
  QVERIFY(when == QLatin1String("opening") ? WriteCutClip(path, 5, 0, 0, kEndlessZeros)
                                           : WriteClip(path, QSize(96, 72), Colours(50), 25));
  Host host;
  host.show();
  auto* player = new ClipPlayer(&host);
  auto* clock = new CountingClock;
  player->SetFrameClock(clock);
  FrameLog log(player, clock);
  QVERIFY(player->Start(path, kRoom));
  if (when == QLatin1String("opening")) {
    // FFmpeg asks its interrupt check as it reads; on the test's clock the opening's deadline never comes.
    QVERIFY(QTest::qWaitFor([&] { return clock->Reads() >= 2; }, kLongWaitMs));
    QVERIFY(log.indices.isEmpty());
  } else if (when == QLatin1String("playing")) {
    QVERIFY(PlayFrameByFrame(*clock, log, EvenTimes(50, 40), [&] { return log.indices.size() >= 2; }));
  }
  QVERIFY(QTest::qWaitFor([] { return DecodingThreads() == 1; }, kLongWaitMs));

  delete player;
  QVERIFY2(QTest::qWaitFor([] { return DecodingThreads() == 0 && !ClipPlayer::DecodingThreadLeft(); },
                           kLongWaitMs),
           qPrintable(QStringLiteral("%1 decoding threads, %2")
                          .arg(DecodingThreads())
                          .arg(ClipPlayer::DecodingThreadLeft() ? "one left" : "none left")));
  QCOMPARE(log.stops, 0);
}

// The program maps no FFmpeg library at start-up; the first clip that plays loads them, through the clip
// module. Seen in a process of its own that links what the program links (tests/support/clip_probe.cpp).
void TestClipPlayer::ffmpegOnlyWithTheFirstClip() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));
  const ProbeRun run = RunProbe(QStringLiteral(CIFROLAD_CLIP_PROBE),
                                {QStringLiteral("--module-folder=") + ClipModule::Folder(),
                                 QStringLiteral("--frames=3"), ClipPlayer::FindClip()});
  QVERIFY2(run.finished, qPrintable(run.lines.join(u'\n') + run.errors));
  QCOMPARE(run.lines.size(), 3);
  // The libraries were read: Qt's at least.
  QVERIFY2(Figure(run.lines[0], "start-up: ") > 10, qPrintable(run.lines[0]));
  QCOMPARE(Figure(run.lines[0], "libraries, "), 0);
  QCOMPARE(run.lines[1], QStringLiteral("play: 3 frames, 1 stops"));
  // libavformat, libavcodec, libavutil, libswscale and what they need of their kind.
  QVERIFY2(Figure(run.lines[2], "after the plays: ") >= 4, qPrintable(run.lines[2]));
  QVERIFY2(!run.errors.contains(QLatin1String("cifrolad:")), qPrintable(run.errors));
}

// Loading the clip module may hang (a hung disk or file system holds the system's loader inside it, with
// its lock). The play ends without a frame at its deadline, and the program ends as soon as it is done,
// though the thread loading the module never comes back and the loader's lock is never released. The
// probe's plays go by the machine's clock here, as the program's do: the load never ends, so how fast the
// machine is changes nothing.
void TestClipPlayer::endsWhileTheModuleLoadHangs() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));
  const ProbeRun run = RunProbe(QStringLiteral(CIFROLAD_CLIP_PROBE),
                                {QStringLiteral("--module-folder=") + ClipModule::Folder(),
                                 QStringLiteral("--real-clock"), ClipPlayer::FindClip()},
                                HangingLoad({}));
  QVERIFY2(run.finished, qPrintable(run.lines.join(u'\n') + run.errors));
  QCOMPARE(run.lines.size(), 3);
  QCOMPARE(run.lines[1], QStringLiteral("play: 0 frames, 1 stops"));
}

void TestClipPlayer::destroyingAPlayerWhileTheModuleLoads_data() {
  QTest::addColumn<QString>("hang_seconds");
  // How long the probe gives the thread to end: as long as loading FFmpeg may take on a slow machine
  // once the hang is over, or a while for a thread that is never to end.
  QTest::addColumn<int>("thread_end_wait_ms");
  QTest::addColumn<QString>("after");
  QTest::newRow("a load that returns")
      << "2" << test::kFirstFrameWaitMs << "thread left 0, decoding threads 0";
  QTest::newRow("a load that never returns") << "" << 2000 << "thread left 1, decoding threads 1";
}

// A player destroyed while the first play loads the clip module does not wait for the load: its decoding
// thread is left to end by itself. Once the load returns, the thread ends and is gone; while it does not,
// the program still ends at once.
void TestClipPlayer::destroyingAPlayerWhileTheModuleLoads() {
  QFETCH(QString, hang_seconds);
  QFETCH(int, thread_end_wait_ms);
  QFETCH(QString, after);
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));
  const ProbeRun run =
      RunProbe(QStringLiteral(CIFROLAD_CLIP_PROBE),
               {QStringLiteral("--module-folder=") + ClipModule::Folder(),
                QStringLiteral("--destroy-during-load=" CIFROLAD_AVFORMAT_FILE_NAME),
                QStringLiteral("--thread-end-wait=%1").arg(thread_end_wait_ms), ClipPlayer::FindClip()},
               HangingLoad(hang_seconds));
  QVERIFY2(run.finished, qPrintable(run.lines.join(u'\n') + run.errors));
  QCOMPARE(run.lines.size(), 3);
  QCOMPARE(run.lines[1], QStringLiteral("destroyed during the load: thread left 1; after it: ") + after);
}

void TestClipPlayer::moduleWhereInstalled_data() {
  QTest::addColumn<QString>("module");
  QTest::addColumn<int>("frames");
  // What the one line on standard error says after "cifrolad: the clip module cannot be loaded: ".
  QTest::addColumn<QString>("said");
  const QString not_built = QStringLiteral("is not the clip module this program was built with");
  QTest::newRow("the clip module") << "module" << 3 << "";
  QTest::newRow("no module") << "missing" << 0 << "was not found";
  QTest::newRow("not a library") << "text" << 0 << not_built;
  QTest::newRow("a library that is no clip module") << "other library" << 0 << not_built;
  QTest::newRow("the clip module cut short") << "cut short" << 0 << not_built;
  QTest::newRow("the clip module and more") << "longer" << 0 << not_built;
  QTest::newRow("a library that crashes as it loads") << "crashing" << 0 << not_built;
  QTest::newRow("a foreign libavformat first in the loader's path")
      << "foreign FFmpeg" << 0 << "undefined symbol";
}

// The program finds its clip module in lib/cifrolad beside the folder of its executable, as both are
// installed, and loads it only when it is the module the program was built with, binding every symbol of
// it and of FFmpeg as it loads. Without one there, or with an FFmpeg that lacks what the module needs, a
// clip behaves as no clip: no frame, one stop for every play, and one line on standard error for the
// whole run; a damaged or foreign library is never run, so it cannot take the program down.
void TestClipPlayer::moduleWhereInstalled() {
  QFETCH(QString, module);
  QFETCH(int, frames);
  QFETCH(QString, said);
  const InstalledProbe probe = InstallProbe();
  const QString& installed = probe.module;
  if (module == QLatin1String("module") || module == QLatin1String("foreign FFmpeg")) {
    QVERIFY(QFile::copy(QStringLiteral(CIFROLAD_CLIP_MODULE), installed));
  } else if (module == QLatin1String("text")) {
    QVERIFY(WriteBytes(installed, "not a library\n"));
  } else if (module == QLatin1String("cut short") || module == QLatin1String("longer")) {
    QByteArray bytes = ReadBytes(QStringLiteral(CIFROLAD_CLIP_MODULE));
    bytes = module == QLatin1String("longer") ? bytes + '\0' : bytes.left(bytes.size() * 3 / 4);
    QVERIFY(WriteBytes(installed, bytes));
  } else if (module == QLatin1String("crashing")) {
    QVERIFY(QFile::copy(QStringLiteral(CIFROLAD_CRASHING_MODULE), installed));
  } else if (module == QLatin1String("other library")) {
    // zlib: mapped by Qt itself, and loading a second copy of it does no harm.
    const QString zlib = MappedLibrary(QStringLiteral("libz.so"));
    QVERIFY2(!zlib.isEmpty(), "zlib is not mapped");
    QVERIFY(QFile::copy(zlib, installed));
  }
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));

  const QString clip = ClipPlayer::FindClip();
  const ProbeRun run =
      RunProbe(probe.program, {QStringLiteral("--frames=3"), clip, clip},
               module == QLatin1String("foreign FFmpeg") ? ForeignAvformat()
                                                         : QProcessEnvironment::systemEnvironment());
  QVERIFY2(run.finished, qPrintable(run.lines.join(u'\n') + run.errors));
  QCOMPARE(run.lines.size(), 4);
  QCOMPARE(Figure(run.lines[0], "libraries, "), 0);
  const QString play = QStringLiteral("play: %1 frames, 1 stops").arg(frames);
  QVERIFY2(run.lines[1] == play && run.lines[2] == play,
           qPrintable(run.lines.join(u'\n') + u'\n' + run.errors));
  const QStringList lines = run.errors.split(u'\n').filter(QStringLiteral("cifrolad: "));
  if (frames > 0) {
    QVERIFY2(Figure(run.lines[3], "after the plays: ") >= 4, qPrintable(run.lines[3]));
    QVERIFY2(lines.isEmpty(), qPrintable(run.errors));
  } else {
    QCOMPARE(run.lines[3], QStringLiteral("after the plays: 0 FFmpeg libraries"));
    QVERIFY2(lines.size() == 1 &&
                 lines.first().startsWith(QLatin1String("cifrolad: the clip module cannot be loaded: ")) &&
                 lines.first().contains(said),
             qPrintable(run.errors));
  }
}

void TestClipPlayer::moduleChangedAfterTheFirstClip_data() {
  QTest::addColumn<QString>("change");
  QTest::newRow("cut short") << "cut short";
  QTest::newRow("overwritten in place by another program") << "overwritten";
  QTest::newRow("zeroed") << "zeroed";
}

// The module's file changed on disk once the module is loaded (a damaged disk, a careless update) leaves
// the running program alone: it runs the module it checked, so the next clip plays as the first did, and
// the program ends normally.
void TestClipPlayer::moduleChangedAfterTheFirstClip() {
  QFETCH(QString, change);
  const InstalledProbe probe = InstallProbe();
  QVERIFY(QFile::copy(QStringLiteral(CIFROLAD_CLIP_MODULE), probe.module));
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));
  const QString clip = ClipPlayer::FindClip();
  const ProbeRun run = RunProbe(
      probe.program, {QStringLiteral("--change-module=") + change, QStringLiteral("--frames=3"), clip, clip});
  QVERIFY2(run.finished, qPrintable(run.lines.join(u'\n') + run.errors));
  QCOMPARE(run.lines.size(), 4);
  QCOMPARE(run.lines[1], QStringLiteral("play: 3 frames, 1 stops"));
  QCOMPARE(run.lines[2], QStringLiteral("play: 3 frames, 1 stops"));
  QVERIFY2(!run.errors.contains(QLatin1String("cifrolad:")), qPrintable(run.errors));
  QVERIFY(ReadBytes(probe.module) != ReadBytes(QStringLiteral(CIFROLAD_CLIP_MODULE)));
}

}  // namespace cifrolad

CIFROLAD_TEST_MAIN(cifrolad::TestClipPlayer)
#include "test_clip_player.moc"
