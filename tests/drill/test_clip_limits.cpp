// The clip decoder's limits: a clip whose pictures would take gigabytes once decoded is refused before
// FFmpeg sets them up, whether its header tells the truth or not, and whether it starts huge or turns
// huge while it plays; clips of ordinary sizes and codecs still play to their last frame; and however
// often a clip that cannot be played is tried, standard error gets one line about it in a run.
//
// The decoder is the clip module's, loaded as the program loads it, and driven as the player's decoding
// thread drives it: open, then read and convert frame after frame. Every clip is made by the test itself
// (tests/support/clip_maker.h) in a fresh temporary folder. Memory is read from /proc/self/status: the
// peak is reset before each attempt, so what is measured is that attempt's growth alone.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "drill/clip/clip_decoder.h"
#include "drill/clip/clip_module.h"
#include "drill/clip/module/ffmpeg_decoder.h"
#include "tests/support/clip_maker.h"
#include "tests/support/test_main.h"

namespace cifrolad {
namespace {

using test::Colours;

// Above the 64 MiB of pictures the module lets one clip take and FFmpeg's tables beside them, and below
// what the hostile clips cost a decoder without limits: about 110 MB for the mildest (which its frame
// sizes give away too), 1.4 and 2 GB for the bombs.
constexpr qint64 kMostGrowthKb = 100 * 1024;
// The clips' frames are converted as the player converts them, to the size they are shown at.
constexpr QSize kShown(160, 120);
// No clip made here has more; a decoder that went on past it would be reading frames that do not exist.
constexpr int kMostFrames = 100;
// The largest picture the decoder takes is a square of this side; the tables below hold clips at it and
// a macroblock row past it.
constexpr int kLargestSide = 2048;
static_assert(FfmpegDecoder::kMaxFramePixels == kLargestSide * kLargestSide);

// A figure in kB from /proc/self/status ("VmRSS", "VmHWM"), or -1.
qint64 StatusKb(const QByteArray& name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return -1;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(name + ':')) {
      return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
  }
  return -1;
}

// Sets the process's peak resident size back to its present size.
bool ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

struct Attempt {
  bool opened = false;
  QList<QSize> sizes;
  qint64 growth_kb = -1;
};

// Opens the clip and reads and converts its frames to the end, as the player does.
Attempt Decode(const QString& path) {
  Attempt attempt;
  const std::unique_ptr<ClipDecoder> decoder = ClipModule::NewDecoder(ClipModule::Folder());
  if (!decoder) {
    return attempt;
  }
  const qint64 before_kb = StatusKb("VmRSS");
  if (before_kb < 0 || !ResetPeak()) {
    return attempt;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kShown.width()) * kShown.height());
  const QByteArray file = QFile::encodeName(path);
  attempt.opened = decoder->Open(file.constData(), nullptr, nullptr);
  while (attempt.opened && attempt.sizes.size() < kMostFrames && decoder->ReadFrame()) {
    attempt.sizes.append(QSize(decoder->FrameWidth(), decoder->FrameHeight()));
    if (!decoder->ConvertFrame(pixels.data(), kShown.width(), kShown.height(), kShown.width() * 4)) {
      break;
    }
  }
  const qint64 peak_kb = StatusKb("VmHWM");
  attempt.growth_kb = peak_kb < 0 ? -1 : peak_kb - before_kb;
  return attempt;
}

QString Describe(const QList<QSize>& sizes) {
  QStringList names;
  for (const QSize& size : sizes) {
    names.append(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
  }
  return names.join(u' ');
}

// An MJPEG clip whose frames are all there but hold nothing a decoder can read: each frame's data is
// overwritten with zeros, so no picture begins anywhere in it.
bool WriteBlankedClip(const QString& path) {
  if (!test::WriteClip(path, QSize(96, 72), Colours(5), 10)) {
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) {
    return false;
  }
  QByteArray bytes = file.readAll();
  // Frame chunks lie between "movi" and the index, which names them again.
  const qsizetype index = bytes.lastIndexOf("idx1");
  int blanked = 0;
  for (qsizetype chunk = bytes.indexOf("00dc", bytes.indexOf("movi")); chunk >= 0 && chunk + 8 <= index;
       chunk = bytes.indexOf("00dc", chunk + 8)) {
    const auto* size_bytes = reinterpret_cast<const unsigned char*>(bytes.constData() + chunk + 4);
    const qsizetype size = size_bytes[0] | size_bytes[1] << 8 | size_bytes[2] << 16 | size_bytes[3] << 24;
    if (size > 0 && chunk + 8 + size <= index) {
      bytes.replace(chunk + 8, size, QByteArray(size, '\0'));
      ++blanked;
    }
  }
  return blanked == 5 && file.seek(0) && file.write(bytes) == bytes.size();
}

// Kinds of clip for the tables below; false when the clip could not be made.
bool MakeClip(const QString& kind, const QString& path) {
  if (kind == QLatin1String("picture bomb")) {
    return test::WritePictureBomb(path, QSize(16000, 16000));
  }
  if (kind == QLatin1String("switch to 8192x8192")) {
    return test::WriteSizeSwitchBomb(path, QSize(8192, 8192), 3);
  }
  if (kind == QLatin1String("switch to 2048x2048")) {
    // Within the pixels a picture may have, but 16 reference frames of 4:4:4 10-bit at this size are
    // 400 MB; the decoder keeps them all once as many pictures have come.
    return test::WriteSizeSwitchBomb(path, QSize(2048, 2048), 20);
  }
  if (kind == QLatin1String("switch to 1024x1024")) {
    // One picture of it is 6 MB; only its 16 reference frames make it too much.
    return test::WriteSizeSwitchBomb(path, QSize(1024, 1024), 20);
  }
  if (kind == QLatin1String("2048x2048 from the start")) {
    return test::WriteSizeSwitchBomb(path, QSize(2048, 2048), 20, 0);
  }
  if (kind == QLatin1String("just too large")) {
    return test::WriteClip(path, QSize(kLargestSide, kLargestSide + 16), Colours(2), 10);
  }
  if (kind == QLatin1String("blanked frames")) {
    return WriteBlankedClip(path);
  }
  if (kind == QLatin1String("not a clip")) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("RIFF, but not a clip at all\n") > 0;
  }
  if (kind == QLatin1String("good")) {
    return test::WriteClip(path, QSize(96, 72), Colours(3), 10);
  }
  return false;
}

bool NeedsH264(const QString& kind) {
  return kind.contains(QLatin1String("1024")) || kind.contains(QLatin1String("2048")) ||
         kind.contains(QLatin1String("8192"));
}

// While it lives, whatever the process writes to standard error goes to a file instead.
class StderrCapture {
 public:
  explicit StderrCapture(const QString& path) : path_(path) {
    const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (file >= 0 && saved_ >= 0) {
      capturing_ = dup2(file, STDERR_FILENO) >= 0;
    }
    if (file >= 0) {
      close(file);
    }
  }
  ~StderrCapture() { Stop(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  bool Capturing() const { return capturing_; }

  // Ends the capture and returns its lines.
  QStringList Stop() {
    if (capturing_) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      capturing_ = false;
    }
    if (saved_ >= 0) {
      close(saved_);
      saved_ = -1;
    }
    QFile file(path_);
    return file.open(QIODevice::ReadOnly)
               ? QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
               : QStringList{};
  }

 private:
  QString path_;
  int saved_ = -1;
  bool capturing_ = false;
};

}  // namespace

class TestClipLimits : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void refusesHugePictures_data();
  void refusesHugePictures();
  void playsOrdinaryClips_data();
  void playsOrdinaryClips();
  void saysOnceWhyAClipCannotPlay_data();
  void saysOnceWhyAClipCannotPlay();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

// The clip module where the build writes it, not beside this test.
void TestClipLimits::initTestCase() {
  ClipModule::UseFolder(QFileInfo(QStringLiteral(CIFROLAD_CLIP_MODULE)).path());
}

void TestClipLimits::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

void TestClipLimits::cleanup() {
  folder_.reset();
}

void TestClipLimits::refusesHugePictures_data() {
  QTest::addColumn<QString>("kind");
  // The 320x240 frames it plays before it turns huge.
  QTest::addColumn<int>("small_frames");

  QTest::newRow("a 16000x16000 16-bit RGBA PNG behind a 320x240 header") << "picture bomb" << 0;
  QTest::newRow("MJPEG a macroblock row too high for the largest picture") << "just too large" << 0;
  QTest::newRow("H.264: 8 s of 320x240, then 8192x8192 4:4:4 10-bit with 16 references")
      << "switch to 8192x8192" << 8;
  QTest::newRow("H.264: 8 s of 320x240, then 2048x2048 4:4:4 10-bit with 16 references")
      << "switch to 2048x2048" << 8;
  QTest::newRow("H.264: 8 s of 320x240, then 1024x1024 4:4:4 10-bit with 16 references")
      << "switch to 1024x1024" << 8;
  QTest::newRow("H.264: 2048x2048 4:4:4 10-bit with 16 references behind a 320x240 header")
      << "2048x2048 from the start" << 0;
}

// The clip plays what it holds of ordinary size and not one huge frame, and the attempt leaves the
// process's memory as it was, within the margin of FFmpeg's own tables.
void TestClipLimits::refusesHugePictures() {
  QFETCH(QString, kind);
  QFETCH(int, small_frames);
  if (NeedsH264(kind) && !test::CanWriteH264()) {
    QSKIP("This FFmpeg has no libx264 encoder to make the H.264 clip with");
  }
  const QString path = folder_->filePath(QStringLiteral("bart.avi"));
  QVERIFY(MakeClip(kind, path));

  const Attempt attempt = Decode(path);
  QVERIFY2(attempt.growth_kb >= 0, "the resident size of the process cannot be read or reset");
  QVERIFY2(attempt.growth_kb < kMostGrowthKb,
           qPrintable(QStringLiteral("grew by %1 MB").arg(attempt.growth_kb / 1024)));
  QVERIFY2(attempt.sizes == QList<QSize>(small_frames, QSize(320, 240)), qPrintable(Describe(attempt.sizes)));
  QVERIFY2(small_frames == 0 || attempt.opened, "the clip's ordinary start did not open");
}

void TestClipLimits::playsOrdinaryClips_data() {
  QTest::addColumn<QString>("encoder");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("frames");

  QTest::newRow("320x240 MJPEG") << "mjpeg" << QSize(320, 240) << 12;
  QTest::newRow("1280x720 H.264") << "libx264" << QSize(1280, 720) << 12;
  QTest::newRow("1280x720 MPEG-4") << "mpeg4" << QSize(1280, 720) << 12;
  QTest::newRow("1920x1080 H.264") << "libx264" << QSize(1920, 1080) << 6;
  QTest::newRow("2000x1500 MJPEG") << "mjpeg" << QSize(2000, 1500) << 3;
  QTest::newRow("MJPEG of the largest picture") << "mjpeg" << QSize(kLargestSide, kLargestSide) << 2;
}

void TestClipLimits::playsOrdinaryClips() {
  QFETCH(QString, encoder);
  QFETCH(QSize, size);
  QFETCH(int, frames);
  if (encoder == QLatin1String("libx264") && !test::CanWriteH264()) {
    QSKIP("This FFmpeg has no libx264 encoder to make the H.264 clip with");
  }
  const QString path = folder_->filePath(QStringLiteral("bart.avi"));
  QVERIFY(encoder == QLatin1String("mjpeg")
              ? test::WriteClip(path, size, Colours(frames), 10)
              : test::WriteEncodedClip(path, encoder.toLatin1().constData(), size, Colours(frames), 10));

  const Attempt attempt = Decode(path);
  QVERIFY(attempt.opened);
  QVERIFY2(attempt.sizes == QList<QSize>(frames, size), qPrintable(Describe(attempt.sizes)));
}

void TestClipLimits::saysOnceWhyAClipCannotPlay_data() {
  QTest::addColumn<QString>("kind");
  // Clips of that kind, each in a file of its own, and how often each is tried.
  QTest::addColumn<int>("clips");
  QTest::addColumn<int>("tries");
  QTest::addColumn<bool>("plays");

  QTest::newRow("a good clip") << "good" << 1 << 3 << true;
  QTest::newRow("frames with nothing in them") << "blanked frames" << 1 << 4 << false;
  QTest::newRow("two clips with nothing in their frames") << "blanked frames" << 2 << 3 << false;
  QTest::newRow("not a clip") << "not a clip" << 1 << 3 << false;
  QTest::newRow("the picture bomb") << "picture bomb" << 1 << 3 << false;
  QTest::newRow("a clip that turns huge") << "switch to 2048x2048" << 1 << 2 << false;
}

// Nothing of FFmpeg's own reaches standard error; a clip that cannot be played gets one line, the first
// time it is tried, with its name and a reason, and a good clip none.
void TestClipLimits::saysOnceWhyAClipCannotPlay() {
  QFETCH(QString, kind);
  QFETCH(int, clips);
  QFETCH(int, tries);
  QFETCH(bool, plays);
  if (NeedsH264(kind) && !test::CanWriteH264()) {
    QSKIP("This FFmpeg has no libx264 encoder to make the H.264 clip with");
  }
  QStringList paths;
  for (int i = 0; i < clips; ++i) {
    paths.append(folder_->filePath(QStringLiteral("clip%1.avi").arg(i)));
    QVERIFY(MakeClip(kind, paths.last()));
  }

  StderrCapture capture(folder_->filePath(QStringLiteral("stderr.txt")));
  QVERIFY(capture.Capturing());
  QList<int> frames;
  for (int round = 0; round < tries; ++round) {
    for (const QString& path : paths) {
      frames.append(static_cast<int>(Decode(path).sizes.size()));
    }
  }
  const QStringList lines = capture.Stop();

  QVERIFY2(lines.size() == (plays ? 0 : clips),
           qPrintable(QStringLiteral("%1 lines:\n").arg(lines.size()) + lines.join(u'\n')));
  for (int i = 0; i < lines.size(); ++i) {
    const QString start = QStringLiteral("cifrolad: the clip %1 cannot be played: ").arg(paths[i]);
    QVERIFY2(lines[i].startsWith(start) && lines[i].size() > start.size(), qPrintable(lines[i]));
  }
  for (const int count : frames) {
    QVERIFY2(plays ? count == 3 : count == frames.first(),
             qPrintable(QStringLiteral("%1 frames").arg(count)));
  }
}

}  // namespace cifrolad

CIFROLAD_TEST_MAIN(cifrolad::TestClipLimits)
#include "test_clip_limits.moc"
