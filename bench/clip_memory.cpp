// Clip memory: the peak resident memory of one clip's play, for each kind of clip, in a process of its
// own that loads the clip module, opens the clip, and reads every frame and converts it to the size the
// drill window shows it at, as the player's decoding thread does. A baseline process loads the module
// and does nothing more; each clip's figure is also given over that baseline. The clips are made in a
// temporary folder by the tests' clip maker (tests/support/clip_maker.h): two ordinary ones and two
// hostile ones that a decoder without limits spends gigabytes on.
//
//   cifrolad_clip_memory [runs]        each kind `runs` times (3 unless told otherwise); prints the table
//   cifrolad_clip_memory --play CLIP   one play ("-": the baseline); prints "peak_kib frames ms"
#include "drill/clip/clip_decoder.h"
#include "drill/clip/clip_module.h"
#include "tests/support/clip_maker.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace cifrolad::bench {
namespace {

// Room for the clip in the drill window.
constexpr QSize kRoom(500, 221);
// Long enough for the slowest play of the hostile clips by a decoder without limits.
constexpr int kPlayLimitMs = 10 * 60 * 1000;

long PeakKib() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return -1;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) {
      return line.mid(6).trimmed().split(' ').first().toLong();
    }
  }
  return -1;
}

// One play in this process; "-" loads the module and plays nothing.
int Play(const QString& clip) {
  ClipModule::UseFolder(QStringLiteral(CIFROLAD_CLIP_MODULE_FOLDER));
  const std::unique_ptr<ClipDecoder> decoder = ClipModule::NewDecoder(ClipModule::Folder());
  if (!decoder) {
    return 1;
  }
  int frames = 0;
  QElapsedTimer playing;
  playing.start();
  const QByteArray file = QFile::encodeName(clip);
  if (clip != QLatin1String("-") && decoder->Open(file.constData(), nullptr, nullptr)) {
    std::vector<std::uint32_t> pixels;
    while (decoder->ReadFrame()) {
      QSize shown(decoder->FrameWidth(), decoder->FrameHeight());
      if (shown.width() > kRoom.width() || shown.height() > kRoom.height()) {
        shown = shown.scaled(kRoom, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
      }
      pixels.resize(static_cast<std::size_t>(shown.width()) * static_cast<std::size_t>(shown.height()));
      if (!decoder->ConvertFrame(pixels.data(), shown.width(), shown.height(), shown.width() * 4)) {
        break;
      }
      ++frames;
    }
  }
  std::printf("%ld %d %lld\n", PeakKib(), frames, static_cast<long long>(playing.elapsed()));
  return 0;
}

struct Kind {
  const char* name;
  std::function<bool(const QString&)> make;
};

struct Figures {
  long peak_kib = -1;
  int frames = 0;
  long long ms = 0;
};

bool Measure(const QString& clip, Figures& figures) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play"), clip});
  if (!process.waitForFinished(kPlayLimitMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return false;
  }
  const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
  if (words.size() != 3) {
    return false;
  }
  figures = Figures{words[0].toLong(), words[1].toInt(), words[2].toLongLong()};
  return figures.peak_kib > 0;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int Run(int runs) {
  QTemporaryDir folder;
  if (!folder.isValid()) {
    return 1;
  }
  const QList<Kind> kinds{
      {"nothing (baseline)", nullptr},
      {"320x240 MJPEG, 50 frames",
       [](const QString& path) { return test::WriteClip(path, QSize(320, 240), test::Colours(50), 10); }},
      {"1280x720 H.264, 50 frames",
       [](const QString& path) {
         return test::WriteEncodedClip(path, "libx264", QSize(1280, 720), test::Colours(50), 10);
       }},
      {"PNG 16000x16000 RGBA64 in 320x240",
       [](const QString& path) { return test::WritePictureBomb(path, QSize(16000, 16000)); }},
      {"H.264 320x240 -> 8192x8192 4:4:4 10b",
       [](const QString& path) { return test::WriteSizeSwitchBomb(path, QSize(8192, 8192), 12); }},
  };
  std::printf("clip memory, median of %d runs each\n", runs);
  std::printf("  %-38s %6s %9s %13s %8s\n", "clip", "frames", "peak MiB", "over baseline", "time s");
  long baseline_kib = 0;
  for (int i = 0; i < kinds.size(); ++i) {
    const Kind& kind = kinds[i];
    QString clip = QStringLiteral("-");
    if (kind.make) {
      clip = folder.filePath(QStringLiteral("clip%1.avi").arg(i));
      if (!kind.make(clip)) {
        std::printf("  %-38s could not be made (no libx264?)\n", kind.name);
        continue;
      }
    }
    std::vector<long> peaks;
    std::vector<int> frames;
    std::vector<long long> times;
    for (int run = 0; run < runs; ++run) {
      Figures figures;
      if (!Measure(clip, figures)) {
        std::printf("  %-38s the play failed\n", kind.name);
        return 1;
      }
      peaks.push_back(figures.peak_kib);
      frames.push_back(figures.frames);
      times.push_back(figures.ms);
    }
    const long peak = Median(peaks);
    if (!kind.make) {
      baseline_kib = peak;
    }
    std::printf("  %-38s %6d %9.1f %13.1f %8.2f\n", kind.name, Median(frames), peak / 1024.0,
                (peak - baseline_kib) / 1024.0, Median(times) / 1000.0);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace cifrolad::bench

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 3 && arguments[1] == QLatin1String("--play")) {
    return cifrolad::bench::Play(arguments[2]);
  }
  const int runs = arguments.size() > 1 ? arguments[1].toInt() : 3;
  if (arguments.size() > 2 || runs < 1) {
    std::fputs("usage: cifrolad_clip_memory [runs]\n", stderr);
    return 2;
  }
  return cifrolad::bench::Run(runs);
}
