// The clip player: finding "bart.avi" whatever its letter case; playing every frame once, each no sooner
// than its time, and stopping by itself; dropping frames that come late rather than falling behind the
// clip's clock; ending every play with one stop signal however it ends, with nothing shown or painted
// after it; telling clips that play from files that do not (damaged, huge, or not clips at all) while the
// interface thread goes on answering; fitting huge frames into the space it is given; never holding up
// the thread that destroys it; and FFmpeg staying out of the program until a clip plays, through a clip
// module found where it is installed, which may also be missing or broken.
//
// Every clip is made by the test itself (tests/support/clip_maker.h) in a fresh temporary folder, which is
// the working directory of each test. Each frame is one flat colour, so the colour on show tells which
// frame the player is showing. Clips whose every frame must be seen run at 10 frames a second or slower,
// so a busy test machine does not make the player drop one. The player has no word of its own for the
// pupil: a message box from it fails the test instead of waiting on screen.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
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
#include <chrono>
#include <cstdlib>
#include <memory>

#include "drill/clip/clip_module.h"
#include "drill/clip/clip_player.h"
#include "tests/support/clip_files.h"
#include "tests/support/clip_maker.h"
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
using test::ReadBytes;
using test::WriteBytes;
using test::WriteClip;
using test::WriteCutClip;

// Room for the clip in the drill window, right of the example and above the button row.
constexpr QSize kRoom(500, 221);
// However a play ends, nothing may come of it after this long.
constexpr int kAfterEndMs = static_cast<int>(ClipPlayer::kFirstFrameWait.count()) + 300;
// How soon the interface thread must answer while a clip opens: far below the seconds a damaged file
// would take, and above any hiccup of a busy machine.
constexpr qint64 kAnswerWithinMs = 500;

QString Describe(const QList<QColor>& colours) {
  QStringList names;
  for (const QColor& colour : colours) {
    names.append(colour.name());
  }
  return names.join(u' ');
}

QString Describe(const QList<int>& indices) {
  QStringList numbers;
  for (const int index : indices) {
    numbers.append(QString::number(index));
  }
  return numbers.join(u' ');
}

bool SameColours(const QList<QColor>& shown, const QList<QColor>& expected) {
  return shown.size() == expected.size() && std::equal(shown.begin(), shown.end(), expected.begin(), Near);
}

QList<int> Range(int count) {
  QList<int> indices;
  for (int i = 0; i < count; ++i) {
    indices.append(i);
  }
  return indices;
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

// Records every frame the player puts on show: its index, the colour in its middle, when it came (in
// milliseconds after the first), the player's size and frame interval then; and the player's paints.
class FrameLog : public QObject {
 public:
  explicit FrameLog(ClipPlayer* player) : player_(player) {
    connect(player, &ClipPlayer::FrameShown, this, [this](int index) {
      const QImage& frame = player_->CurrentFrame();
      if (index == 0) {
        since_first_.start();
      }
      indices.append(index);
      colours.append(frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2));
      times.append(since_first_.isValid() ? since_first_.elapsed() : -1);
      sizes.append(player_->size());
      intervals.append(player_->FrameInterval());
      hidden_while_shown = hidden_while_shown || !player_->isVisible();
    });
    connect(player, &ClipPlayer::Stopped, this, [this] {
      ++stops;
      // A receiver may start the player again at once: the play is over by the time it hears of it.
      left_showing = left_showing || player_->isVisible() || player_->IsPlaying();
    });
    player->installEventFilter(this);
  }

  void Clear() {
    indices.clear();
    colours.clear();
    times.clear();
    sizes.clear();
    intervals.clear();
  }

  QList<int> indices;
  QList<QColor> colours;
  QList<qint64> times;
  QList<QSize> sizes;
  QList<int> intervals;
  int stops = 0;
  int paints = 0;
  bool hidden_while_shown = false;
  bool left_showing = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == player_ && event->type() == QEvent::Paint) {
      ++paints;
    }
    return false;
  }

 private:
  ClipPlayer* player_;
  QElapsedTimer since_first_;
};

// Runs play number `play` of a player (counted by its stops) on the test's clock until it stops; `log`
// holds the frames of this play alone.
bool PlayOnTheTestsClock(test::ManualFrameClock& clock, const FrameLog& log, int interval, int play = 1) {
  return test::PlayOnTheTestsClock(
      clock, [&] { return log.indices.size(); }, [&] { return log.stops >= play; }, interval);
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
  run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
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
  host.show();
  FrameLog log(host.player);
  QVERIFY(host.player->StartInFolder(QStringLiteral("."), kRoom));
  QTRY_COMPARE(log.stops, 1);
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

// The player shows itself with the first frame, shows every frame once in order and none before its time
// on the clip's clock, and hides and stops by itself after the last frame's time.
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
  FrameLog log(host.player);
  QList<qint64> shown_at;
  qint64 stopped_at = -1;
  connect(host.player, &ClipPlayer::FrameShown, &log, [&] { shown_at.append(clock->Now()); });
  connect(host.player, &ClipPlayer::Stopped, &log, [&] { stopped_at = clock->Now(); });

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(host.player->IsPlaying());
  QVERIFY(PlayOnTheTestsClock(*clock, log, interval));
  QTRY_COMPARE(log.stops, 1);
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
  // No frame before its time, and the last one up for one frame's time.
  for (int i = 0; i < frames; ++i) {
    QVERIFY2(shown_at[i] >= qint64{i} * interval,
             qPrintable(QStringLiteral("frame %1 at %2 ms").arg(i).arg(shown_at[i])));
  }
  QVERIFY2(stopped_at >= qint64{frames} * interval,
           qPrintable(QStringLiteral("stopped at %1 ms").arg(stopped_at)));

  // Stopping a clip that has ended raises nothing more.
  host.player->Stop();
  QCOMPARE(log.stops, 1);
}

// A clip whose frames come at uneven intervals (kept in an AVI as gaps) is paced by its frames' own
// times, not by its frame rate: no frame shows before its time, and the play lasts as long as the clip.
void TestClipPlayer::pacesFramesByTheirTimes() {
  constexpr int kFps = 50;
  const QList<int> ticks{0, 1, 15, 40};
  QVERIFY(WriteClip("bart.avi", QSize(64, 48), Colours(4), kFps, ticks));
  Host host;
  host.show();
  FrameLog log(host.player);
  QElapsedTimer since_first;
  qint64 stopped_after = -1;
  QObject::connect(host.player, &ClipPlayer::FrameShown, &log, [&](int index) {
    if (index == 0) {
      since_first.start();
    }
  });
  QObject::connect(host.player, &ClipPlayer::Stopped, &log, [&] { stopped_after = since_first.elapsed(); });
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QTRY_COMPARE_WITH_TIMEOUT(log.stops, 1, 10000);
  QVERIFY(!log.indices.isEmpty());
  QCOMPARE(log.indices.first(), 0);
  // Timers never fire early; a late machine may only drop a frame whose successor is due.
  for (qsizetype i = 0; i < log.indices.size(); ++i) {
    const int due = ticks[log.indices[i]] * 1000 / kFps;
    QVERIFY2(log.times[i] >= due - 2, qPrintable(QStringLiteral("frame %1 after %2 ms, due at %3")
                                                     .arg(log.indices[i])
                                                     .arg(log.times[i])
                                                     .arg(due)));
  }
  // The last frame stays up for one frame's time.
  QVERIFY2(stopped_after >= ticks.last() * 1000 / kFps + 1000 / kFps - 2,
           qPrintable(QStringLiteral("stopped after %1 ms").arg(stopped_after)));
}

// An interface thread held up for a while does not slow the clip down: the frames whose time has passed
// meanwhile are dropped, and the clip goes on with the frame that is due.
void TestClipPlayer::dropsLateFramesKeepingTheClock() {
  constexpr int kFrames = 25;
  constexpr int kIntervalMs = 40;
  constexpr int kStallMs = 300;
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(kFrames), 1000 / kIntervalMs));
  Host host;
  host.show();
  FrameLog log(host.player);
  // Held up just after the first frame has been shown, as a long paint or a slow slot would.
  QObject stall;
  connect(host.player, &ClipPlayer::FrameShown, &stall, [](int index) {
    if (index == 0) {
      QThread::msleep(kStallMs);
    }
  });

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QTRY_COMPARE_WITH_TIMEOUT(log.stops, 1, 10000);
  const QString shown = Describe(log.indices);
  QVERIFY2(log.indices.size() >= 2 && log.indices.size() < kFrames, qPrintable(shown));
  QCOMPARE(log.indices.first(), 0);
  QVERIFY2(std::is_sorted(log.indices.begin(), log.indices.end()) &&
               std::adjacent_find(log.indices.begin(), log.indices.end()) == log.indices.end(),
           qPrintable(shown));
  // Every frame whose successor was due before the stall ended was dropped.
  QVERIFY2(log.indices[1] >= kStallMs / kIntervalMs, qPrintable(shown));
  // The frames shown are the frames of their index.
  for (int i = 0; i < log.indices.size(); ++i) {
    QVERIFY2(Near(log.colours[i], Colours(kFrames)[log.indices[i]]), qPrintable(shown));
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
// painted after it.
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
  host.show();
  FrameLog log(host.player);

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
    QTRY_VERIFY(log.indices.size() >= 2);
    host.player->Stop();
  }
  QTRY_COMPARE(log.stops, 1);
  QVERIFY(!log.left_showing);
  QVERIFY(!host.player->isVisible());
  QVERIFY(host.player->CurrentFrame().isNull());
  QCOMPARE(!log.indices.isEmpty(), shows);

  const qsizetype frames = log.indices.size();
  log.paints = 0;
  QTest::qWait(kAfterEndMs);
  QCOMPARE(log.indices.size(), frames);
  QCOMPARE(log.paints, 0);
  QVERIFY(!host.player->isVisible());
  QCOMPARE(log.stops, 1);
  host.player->Stop();
  QCOMPARE(log.stops, 1);
}

void TestClipPlayer::startDuringPlayRestarts() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(50)));
  Host host;
  host.show();
  FrameLog log(host.player);

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QTRY_VERIFY(log.indices.size() >= 3);
  log.Clear();

  // A new start ends the play in progress with its one stop signal and begins again at the first frame.
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QCOMPARE(log.stops, 1);
  QVERIFY(host.player->IsPlaying());
  QTRY_VERIFY(!log.indices.isEmpty());
  QCOMPARE(log.indices.first(), 0);
  QVERIFY(Near(log.colours.first(), Colours(1).first()));
  QVERIFY(host.player->isVisible());

  host.player->Stop();
  QCOMPARE(log.stops, 2);
}

void TestClipPlayer::preparingShowsNothing_data() {
  QTest::addColumn<bool>("start_at_once");
  QTest::newRow("a play started while the clip is prepared") << true;
  QTest::newRow("a play started after") << false;
}

// Preparing the first play shows and signals nothing; the play that follows, whether it overtakes the
// preparation or comes after it, plays from the first frame and stops once.
void TestClipPlayer::preparingShowsNothing() {
  QFETCH(bool, start_at_once);
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(4), 10));
  Host host;
  host.show();
  FrameLog log(host.player);

  host.player->PrepareInFolder(QDir::currentPath(), kRoom);
  host.player->PrepareInFolder(QDir::currentPath(), kRoom);
  QVERIFY(!host.player->IsPlaying());
  if (!start_at_once) {
    QTest::qWait(2 * static_cast<int>(ClipPlayer::kFirstFrameWait.count()));
    QVERIFY(log.indices.isEmpty());
    QCOMPARE(log.stops, 0);
    QVERIFY(host.player->isHidden());
  }
  QVERIFY(host.player->StartInFolder(QDir::currentPath(), kRoom));
  QTRY_COMPARE(log.stops, 1);
  // From its first frame (a late frame may be dropped on a busy machine, never the first).
  QVERIFY(!log.indices.isEmpty());
  QCOMPARE(log.indices.first(), 0);
  QVERIFY(host.player->isHidden());
}

void TestClipPlayer::leavesFocusAndClicksAlone() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(50)));
  Host host;
  auto* answer = new QLineEdit(&host);
  answer->setGeometry(288, 80, 121, 37);
  host.player->raise();
  host.show();
  host.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&host));
  answer->setFocus();
  QCOMPARE(QApplication::focusWidget(), answer);

  FrameLog log(host.player);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QTRY_VERIFY(host.player->isVisible());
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
// interface thread answers at once while the file is opened, before a slow file's outcome is known; and
// the decoding thread is free again right after: a good clip plays next.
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
  FrameLog log(host.player);
  qint64 answered_after = -1;
  int stops_when_answered = -1;
  QElapsedTimer since;
  since.start();
  // Whatever the file, the play begins: the decoding thread is the one to find out that it is no clip.
  QVERIFY(host.player->Start(path, kRoom));
  QTimer::singleShot(0, &log, [&] {
    answered_after = since.elapsed();
    stops_when_answered = log.stops;
  });
  QTRY_VERIFY(answered_after >= 0);
  QVERIFY2(answered_after < kAnswerWithinMs, qPrintable(QStringLiteral("after %1 ms").arg(answered_after)));
  if (slow) {
    QCOMPARE(stops_when_answered, 0);
    // FFmpeg scans the file for seconds of the machine's time: on the clip's clock its waits run out.
    clock->Advance(ClipPlayer::kModuleLoadWait.count() + ClipPlayer::kFirstFrameWait.count());
  }
  QVERIFY(PlayOnTheTestsClock(*clock, log, 100));
  QCOMPARE(log.stops, 1);
  QVERIFY(!host.player->IsPlaying());
  QVERIFY(!host.player->isVisible());
  QCOMPARE(log.indices, Range(frames));
  QVERIFY(SameColours(log.colours, Colours(frames)));

  QVERIFY(WriteClip("next.avi", QSize(64, 48), Colours(1), 10));
  log.Clear();
  QVERIFY(host.player->Start("next.avi", kRoom));
  QVERIFY(PlayOnTheTestsClock(*clock, log, 100, 2));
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
  FrameLog log(host.player);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(PlayOnTheTestsClock(*clock, log, 100));
  QTRY_COMPARE(log.stops, 1);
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
  // Slow enough to be still on show when the test looks.
  QVERIFY(WriteClip("bart.avi", frame, Colours(2), 1));

  Host host;
  if (minimum.isValid()) {
    host.player->setMinimumSize(minimum);
  }
  host.show();
  FrameLog log(host.player);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), room));
  QTRY_VERIFY(!log.indices.isEmpty());
  const QSize size = host.player->CurrentFrame().size();
  const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  if (room.isValid()) {
    QVERIFY2(size.width() <= room.width() && size.height() <= room.height(), qPrintable(where));
  }
  // The aspect ratio is kept to the pixel; which way a fraction of a pixel is rounded does not matter.
  QVERIFY2(std::abs(size.width() - shown.width()) <= 1 && std::abs(size.height() - shown.height()) <= 1,
           qPrintable(where));
  QCOMPARE(host.player->size(), size.expandedTo(minimum.isValid() ? minimum : QSize()));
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

// Destroying a playing player holds the interface thread up no longer than a frame's decoding, and nothing
// of the play goes on afterwards: its decoding thread ends (a thread still working for a destroyed player
// could hand it frames, a use after free) and none is left behind.
void TestClipPlayer::destroyingAPlayingPlayer() {
  QFETCH(QString, when);
  const QString path = QDir::current().absoluteFilePath("bart.avi");
  QVERIFY(when == QLatin1String("opening") ? MakeClipFile("zeros after the header", path)
                                           : WriteClip(path, QSize(96, 72), Colours(50), 25));
  Host host;
  host.show();
  auto* player = new ClipPlayer(&host);
  QObject receiver;
  int frames = 0;
  connect(player, &ClipPlayer::FrameShown, &receiver, [&] { ++frames; });
  QVERIFY(player->Start(path, kRoom));
  if (when == QLatin1String("opening")) {
    QTest::qWait(50);
    QCOMPARE(frames, 0);
  } else if (when == QLatin1String("playing")) {
    QTRY_VERIFY(frames >= 2);
  }
  QTRY_COMPARE(DecodingThreads(), 1);

  QElapsedTimer destroying;
  destroying.start();
  delete player;
  const qint64 took = destroying.elapsed();
  QVERIFY2(took < kAnswerWithinMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
  QVERIFY(!ClipPlayer::DecodingThreadLeft());
  QTRY_COMPARE(DecodingThreads(), 0);
}

// The program maps no FFmpeg library at start-up; the first clip that plays loads them, through the clip
// module. Seen in a process of its own that links what the program links (tests/support/clip_probe.cpp).
void TestClipPlayer::ffmpegOnlyWithTheFirstClip() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));
  const ProbeRun run =
      RunProbe(QStringLiteral(CIFROLAD_CLIP_PROBE),
               {QStringLiteral("--module-folder=") + ClipModule::Folder(), ClipPlayer::FindClip()});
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
// though the thread loading the module never comes back and the loader's lock is never released.
void TestClipPlayer::endsWhileTheModuleLoadHangs() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));
  const ProbeRun run = RunProbe(
      QStringLiteral(CIFROLAD_CLIP_PROBE),
      {QStringLiteral("--module-folder=") + ClipModule::Folder(), ClipPlayer::FindClip()}, HangingLoad({}));
  QVERIFY2(run.finished, qPrintable(run.lines.join(u'\n') + run.errors));
  QCOMPARE(run.lines.size(), 3);
  QCOMPARE(run.lines[1], QStringLiteral("play: 0 frames, 1 stops"));
}

void TestClipPlayer::destroyingAPlayerWhileTheModuleLoads_data() {
  QTest::addColumn<QString>("hang_seconds");
  QTest::addColumn<QString>("after");
  QTest::newRow("a load that returns") << "2"
                                       << "thread left 0, decoding threads 0";
  QTest::newRow("a load that never returns") << ""
                                             << "thread left 1, decoding threads 1";
}

// A player destroyed while the first play loads the clip module does not wait for the load: its decoding
// thread is left to end by itself. Once the load returns, the thread ends and is gone; while it does not,
// the program still ends at once.
void TestClipPlayer::destroyingAPlayerWhileTheModuleLoads() {
  QFETCH(QString, hang_seconds);
  QFETCH(QString, after);
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(3), 10));
  const ProbeRun run =
      RunProbe(QStringLiteral(CIFROLAD_CLIP_PROBE),
               {QStringLiteral("--module-folder=") + ClipModule::Folder(),
                QStringLiteral("--destroy-during-load=" CIFROLAD_AVFORMAT_FILE_NAME), ClipPlayer::FindClip()},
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
      RunProbe(probe.program, {clip, clip},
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
  const ProbeRun run = RunProbe(probe.program, {QStringLiteral("--change-module=") + change, clip, clip});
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
