// The clip player: finding "bart.avi" whatever its letter case, playing every frame once and stopping by
// itself, stopping on request with a single stop signal, refusing files it cannot play without showing
// anything, and fitting huge frames into the space it is given.
//
// Every clip is made by the test itself (tests/support/clip_maker.h) in a fresh temporary folder, which is
// the working directory of each test. Each frame is one flat colour, so the colour on show tells which
// frame the player is showing. The player has no word of its own for the pupil: a message box from it
// fails the test instead of waiting on screen.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "drill/clip_player.h"
#include "tests/support/clip_maker.h"
#include "tests/support/modal_answer.h"

namespace cifrolad {
namespace {

using test::Colours;
using test::Near;
using test::WriteClip;

// Room for the clip in the drill window, right of the example and above the button row.
constexpr QSize kRoom(500, 221);

QString Describe(const QList<QColor>& colours) {
  QStringList names;
  for (const QColor& colour : colours) {
    names.append(colour.name());
  }
  return names.join(u' ');
}

bool SameColours(const QList<QColor>& shown, const QList<QColor>& expected) {
  return shown.size() == expected.size() && std::equal(shown.begin(), shown.end(), expected.begin(), Near);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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

// Records the colour in the middle of every frame the player puts on show, with its index.
struct FrameLog {
  explicit FrameLog(ClipPlayer* player) {
    QObject::connect(player, &ClipPlayer::FrameShown, player, [this, player](int index) {
      const QImage& frame = player->CurrentFrame();
      indices.append(index);
      colours.append(frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2));
    });
  }
  QList<int> indices;
  QList<QColor> colours;
};

QList<int> Range(int count) {
  QList<int> indices;
  for (int i = 0; i < count; ++i) {
    indices.append(i);
  }
  return indices;
}

}  // namespace

class TestClipPlayer : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void findsTheClipWhateverItsCase_data();
  void findsTheClipWhateverItsCase();
  void looksTheClipUpAnew();

  void playsEveryFrameOnceAndStops_data();
  void playsEveryFrameOnceAndStops();
  void stopDuringPlayStopsOnce();
  void startDuringPlayRestarts();
  void leavesFocusAndClicksAlone();

  void refusesUnplayableFiles_data();
  void refusesUnplayableFiles();
  void playsWhatATruncatedClipHolds();

  void fitsFramesIntoTheRoom_data();
  void fitsFramesIntoTheRoom();

 private:
  std::unique_ptr<test::MessageAnswerer> answerer_;
  std::unique_ptr<QTemporaryDir> folder_;
  QString previous_folder_;
};

void TestClipPlayer::init() {
  answerer_ = std::make_unique<test::MessageAnswerer>();
  previous_folder_ = QDir::currentPath();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  QVERIFY(QDir::setCurrent(folder_->path()));
}

void TestClipPlayer::cleanup() {
  const QStringList messages = answerer_ ? answerer_->Texts() : QStringList{};
  answerer_.reset();
  QDir::setCurrent(previous_folder_);
  if (folder_) {
    // An unreadable leftover must not keep the folder from being removed.
    QFile::setPermissions(folder_->filePath("bart.avi"), QFile::ReadOwner | QFile::WriteOwner);
  }
  folder_.reset();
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
  QCOMPARE(ClipPlayer::FindClip(), expected);
  QCOMPARE(ClipPlayer::FindClip(QDir(folder_->path())), expected);
}

void TestClipPlayer::looksTheClipUpAnew() {
  QCOMPARE(ClipPlayer::FindClip(), QString());
  QVERIFY(WriteBytes("Bart.avi", "x"));
  QCOMPARE(ClipPlayer::FindClip(), QDir::current().absoluteFilePath("Bart.avi"));
  QVERIFY(QFile::rename("Bart.avi", "BART.AVI"));
  QCOMPARE(ClipPlayer::FindClip(), QDir::current().absoluteFilePath("BART.AVI"));
  QVERIFY(QFile::remove("BART.AVI"));
  QCOMPARE(ClipPlayer::FindClip(), QString());
}

void TestClipPlayer::playsEveryFrameOnceAndStops_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("fps");
  QTest::addColumn<int>("frames");
  QTest::addColumn<int>("interval");

  QTest::newRow("drill-sized clip, 25 fps") << QSize(137, 116) << 25 << 5 << 40;
  QTest::newRow("small clip, 10 fps") << QSize(64, 48) << 10 << 4 << 100;
  QTest::newRow("a single frame") << QSize(80, 60) << 25 << 1 << 40;
}

void TestClipPlayer::playsEveryFrameOnceAndStops() {
  QFETCH(QSize, size);
  QFETCH(int, fps);
  QFETCH(int, frames);
  QFETCH(int, interval);
  QVERIFY(WriteClip("BART.AVI", size, Colours(frames), fps));

  Host host;
  host.show();
  FrameLog log(host.player);
  QSignalSpy stopped(host.player, &ClipPlayer::Stopped);

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QVERIFY(host.player->IsPlaying());
  QVERIFY(host.player->isVisible());
  QCOMPARE(host.player->size(), size);
  QCOMPARE(host.player->pos(), QPoint(288, 72));
  QCOMPARE(host.player->FrameInterval(), interval);
  QCOMPARE(log.indices, QList<int>{0});

  QTRY_COMPARE(stopped.count(), 1);
  QVERIFY(!host.player->IsPlaying());
  QVERIFY(!host.player->isVisible());
  QCOMPARE(log.indices, Range(frames));
  QVERIFY2(SameColours(log.colours, Colours(frames)),
           qPrintable(Describe(log.colours) + " instead of " + Describe(Colours(frames))));

  // Stopping a clip that has ended raises nothing more.
  host.player->Stop();
  QCOMPARE(stopped.count(), 1);
}

void TestClipPlayer::stopDuringPlayStopsOnce() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(50)));
  Host host;
  host.show();
  FrameLog log(host.player);
  QSignalSpy stopped(host.player, &ClipPlayer::Stopped);

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QTRY_VERIFY(log.indices.size() >= 2);
  host.player->Stop();
  QCOMPARE(stopped.count(), 1);
  QVERIFY(!host.player->IsPlaying());
  QVERIFY(!host.player->isVisible());
  const qsizetype shown = log.indices.size();
  QVERIFY(shown < 50);

  host.player->Stop();
  QCOMPARE(stopped.count(), 1);
  // Nothing more is shown once stopped, however long the clip would have run.
  QTest::qWait(5 * host.player->FrameInterval());
  QCOMPARE(log.indices.size(), shown);
  QCOMPARE(stopped.count(), 1);
}

void TestClipPlayer::startDuringPlayRestarts() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(50)));
  Host host;
  host.show();
  FrameLog log(host.player);
  QSignalSpy stopped(host.player, &ClipPlayer::Stopped);

  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QTRY_VERIFY(log.indices.size() >= 3);
  log.indices.clear();
  log.colours.clear();

  // A new start ends the play in progress with its one stop signal and begins again at the first frame.
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QCOMPARE(stopped.count(), 1);
  QVERIFY(host.player->IsPlaying());
  QVERIFY(host.player->isVisible());
  QCOMPARE(log.indices, QList<int>{0});
  QVERIFY(Near(log.colours.first(), Colours(1).first()));

  host.player->Stop();
  QCOMPARE(stopped.count(), 2);
}

void TestClipPlayer::leavesFocusAndClicksAlone() {
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(50)));
  Host host;
  auto* answer = new QLineEdit(&host);
  answer->setGeometry(288, 80, 121, 37);
  host.show();
  host.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&host));
  answer->setFocus();
  QCOMPARE(QApplication::focusWidget(), answer);

  QSignalSpy stopped(host.player, &ClipPlayer::Stopped);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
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
  QCOMPARE(stopped.count(), 1);
}

void TestClipPlayer::refusesUnplayableFiles_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("empty file") << "empty";
  QTest::newRow("only the start of the header") << "header";
  QTest::newRow("text") << "text";
  QTest::newRow("a folder") << "folder";
  QTest::newRow("unreadable") << "unreadable";
  QTest::newRow("a pipe") << "pipe";
  QTest::newRow("no frames") << "no frames";
  QTest::newRow("dangling link") << "dangling";
  QTest::newRow("missing") << "missing";
}

void TestClipPlayer::refusesUnplayableFiles() {
  QFETCH(QString, kind);
  const QString path = QDir::current().absoluteFilePath("bart.avi");
  if (kind == "empty") {
    QVERIFY(WriteBytes(path, QByteArray()));
  } else if (kind == "header") {
    QVERIFY(WriteClip(path, QSize(96, 72), Colours(5)));
    QVERIFY(QFile::resize(path, 100));
  } else if (kind == "text") {
    QVERIFY(WriteBytes(path, "Это не видео, а просто текст.\nRIFF AVI LIST movi\n"));
  } else if (kind == "folder") {
    QVERIFY(QDir().mkdir(path));
  } else if (kind == "unreadable") {
    QVERIFY(WriteClip(path, QSize(96, 72), Colours(5)));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) {
      QSKIP("Permissions do not keep this user from reading the file (running as root)");
    }
  } else if (kind == "pipe") {
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  } else if (kind == "no frames") {
    QVERIFY(WriteClip(path, QSize(96, 72), {}));
  } else if (kind == "dangling") {
    QVERIFY(QFile::link(QDir::current().absoluteFilePath("gone.avi"), path));
  }

  Host host;
  host.show();
  FrameLog log(host.player);
  QSignalSpy stopped(host.player, &ClipPlayer::Stopped);
  QVERIFY(!host.player->Start(path, kRoom));
  QVERIFY(!host.player->IsPlaying());
  QVERIFY(!host.player->isVisible());
  QVERIFY(log.indices.isEmpty());
  QCOMPARE(stopped.count(), 0);

  // What the lookup makes of the same file: found or not, nothing plays.
  const QString found = ClipPlayer::FindClip();
  if (!found.isEmpty()) {
    QVERIFY(!host.player->Start(found, kRoom));
    QVERIFY(!host.player->isVisible());
  }
  host.player->Stop();
  QCOMPARE(stopped.count(), 0);
}

void TestClipPlayer::playsWhatATruncatedClipHolds() {
  constexpr int kFrames = 10;
  constexpr int kWhole = 6;
  QVERIFY(WriteClip("bart.avi", QSize(96, 72), Colours(kFrames)));
  // Cut the file in the middle of the seventh frame's chunk, so the frames before it are whole.
  QFile file("bart.avi");
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  qsizetype chunk = bytes.indexOf("movi");
  for (int i = 0; i <= kWhole && chunk >= 0; ++i) {
    chunk = bytes.indexOf("00dc", chunk + 4);
  }
  QVERIFY(chunk > 0);
  QVERIFY(file.resize(chunk + 100));

  Host host;
  host.show();
  FrameLog log(host.player);
  QSignalSpy stopped(host.player, &ClipPlayer::Stopped);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), kRoom));
  QTRY_COMPARE(stopped.count(), 1);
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
  QTest::addColumn<QSize>("shown");

  QTest::newRow("huge, limited by height") << QSize(2000, 1500) << kRoom << QSize(295, 221);
  QTest::newRow("wide, limited by width") << QSize(1600, 200) << kRoom << QSize(500, 63);
  QTest::newRow("tall, limited by height") << QSize(120, 900) << kRoom << QSize(29, 221);
  QTest::newRow("exactly the room") << kRoom << kRoom << kRoom;
  QTest::newRow("smaller: natural size") << QSize(137, 116) << kRoom << QSize(137, 116);
  QTest::newRow("no limit") << QSize(640, 480) << QSize() << QSize(640, 480);
}

void TestClipPlayer::fitsFramesIntoTheRoom() {
  QFETCH(QSize, frame);
  QFETCH(QSize, room);
  QFETCH(QSize, shown);
  QVERIFY(WriteClip("bart.avi", frame, Colours(2)));

  Host host;
  host.show();
  FrameLog log(host.player);
  QVERIFY(host.player->Start(ClipPlayer::FindClip(), room));
  const QSize size = host.player->size();
  if (room.isValid()) {
    QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
  }
  // The aspect ratio is kept to the pixel; which way a fraction of a pixel is rounded does not matter.
  QVERIFY2(std::abs(size.width() - shown.width()) <= 1 && std::abs(size.height() - shown.height()) <= 1,
           qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
  QCOMPARE(host.player->CurrentFrame().size(), size);
  QVERIFY2(Near(log.colours.first(), Colours(1).first()), qPrintable(Describe(log.colours)));
  host.player->Stop();
}

}  // namespace cifrolad

QTEST_MAIN(cifrolad::TestClipPlayer)
#include "test_clip_player.moc"
