// Soak: 20,000 answers typed into the real drill window, one in four wrong, with a clip beside the
// program that every wrong answer starts and the next Enter stops. Prints the resident memory at the
// start and after every 1,000 answers, and the time from Enter to the end of the repaint it causes
// (median and largest of each thousand and of the whole run). Runs headless (offscreen platform).
//
//   cifrolad_soak [answers] [clip]      the clip is copied to "bart.avi" in a fresh working folder
#include "bench/paint_watch.h"
#include "bench/ui_steps.h"
#include "common/look/ui_defaults.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <cstdio>
#include <vector>

namespace cifrolad::bench {
namespace {

constexpr int kReportEvery = 1000;

class Soak {
 public:
  // Every figure kept has its room from the start, so the soak's own memory does not grow as it runs.
  Soak(Program& program, int answers)
      : program_(program), answers_(answers), all_times_(static_cast<std::size_t>(answers)) {
    times_.reserve(kReportEvery);
  }

  void Start() {
    std::printf("answers  resident KiB  ms per answer: median  largest\n");
    std::printf("%7d  %12ld\n", 0, ResidentKib());
    OpenDrill(program_.Main().findChild<QAction*>(QString::fromUtf8(main_window_names::kDrillCommand)),
              QStringLiteral("Соня"), [this](QWidget& drill) { Answer(drill); });
  }

 private:
  void Answer(QWidget& drill) {
    auto* box = Get<QLineEdit>(drill, drill_window_names::kAnswerBox);
    const DrillState& state = program_.State();
    // Every fourth answer is wrong; the Enter after it stops the clip that it started.
    const bool wrong = done_ % 4 == 1;
    Type(box, RealToText(state.ExpectedResult + (wrong ? 1 : 0), DecimalSeparator()));
    new PaintWatch(drill, [this, &drill](double ms) {
      times_.push_back(ms);
      all_times_[static_cast<std::size_t>(done_)] = ms;
      ++done_;
      if (done_ % kReportEvery == 0) {
        std::printf("%7d  %12ld  %20.3f  %7.3f\n", done_, ResidentKib(), Median(times_), Largest(times_));
        std::fflush(stdout);
        times_.clear();
      }
      if (done_ == 2 && QFile::exists(QStringLiteral("bart.avi"))) {
        // The first clip is waited for, as a pupil would watch it: it loads the clip module, which
        // belongs to the first thousand answers however fast they come.
        auto* player = Get<QWidget>(drill, drill_window_names::kClipPlayer);
        When([player] { return player->isVisible(); }, [this, &drill] { Answer(drill); });
      } else if (done_ < answers_) {
        QTimer::singleShot(0, &drill, [this, &drill] { Answer(drill); });
      } else {
        std::printf("all %d answers: median %.3f ms, largest %.3f ms\n", done_, Median(all_times_),
                    Largest(all_times_));
        QCoreApplication::exit(0);
      }
    });
    QTest::keyClick(box, Qt::Key_Return);
  }

  Program& program_;
  const int answers_;
  int done_ = 0;
  std::vector<double> times_;
  std::vector<double> all_times_;
};

}  // namespace
}  // namespace cifrolad::bench

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const int answers = arguments.size() > 1 ? arguments[1].toInt() : 20000;
  QTemporaryDir folder;
  if (answers < 1 || !folder.isValid() || !QDir::setCurrent(folder.path())) {
    std::fputs("usage: cifrolad_soak [answers] [clip]\n", stderr);
    return 2;
  }
  if (arguments.size() > 2 && !QFile::copy(arguments[2], QStringLiteral("bart.avi"))) {
    std::fprintf(stderr, "cannot copy %s\n", qPrintable(arguments[2]));
    return 2;
  }
  cifrolad::bench::UseBuiltClipModule();
  const auto program = cifrolad::StartUp();
  cifrolad::bench::Soak soak(*program, answers);
  QTimer::singleShot(0, &app, [&soak] { soak.Start(); });
  return QApplication::exec();
}
