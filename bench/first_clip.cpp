// The first clip of a run: from Enter on a wrong answer in the real drill window to the end of the paint
// that puts the clip's first frame on the screen, in a fresh process (bench/first_clip runs it many
// times, with FFmpeg's libraries in the page cache and evicted from it). Then, as a yardstick in the
// same process, Enter in a bare window's box to the end of the paint of the label it sets.
//
//   cifrolad_first_clip soon|settled CLIP
//     soon      the wrong answer as soon as the drill window is shown
//     settled   the wrong answer 1.5 s after it is shown, as a pupil who reads the example first
// Prints one line: the two times in milliseconds.
#include "bench/paint_watch.h"
#include "bench/ui_steps.h"
#include "common/look/ui_defaults.h"
#include "core/number_text.h"
#include "drill/clip/clip_player.h"
#include "drill/drill_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace cifrolad::bench {
namespace {

constexpr int kSettledMs = 1500;

class FirstClip {
 public:
  FirstClip(Program& program, bool settled) : program_(program), settled_(settled) {}

  void Start() {
    OpenDrill(program_.Main().findChild<QAction*>(QString::fromUtf8(main_window_names::kDrillCommand)),
              QStringLiteral("Соня"), [this](QWidget& drill) {
                QTimer::singleShot(settled_ ? kSettledMs : 0, &drill, [this, &drill] { AnswerWrong(drill); });
              });
  }

 private:
  void AnswerWrong(QWidget& drill) {
    auto* box = Get<QLineEdit>(drill, drill_window_names::kAnswerBox);
    auto* player = Get<ClipPlayer>(drill, drill_window_names::kClipPlayer);
    Type(box, RealToText(program_.State().ExpectedResult + 1, DecimalSeparator()));
    QObject::connect(player, &ClipPlayer::FrameShown, &drill, [this, &drill](int index) {
      if (index == 0) {
        new PaintWatch(drill, [this](double) { Yardstick(since_enter_.nsecsElapsed() / 1e6); });
      }
    });
    since_enter_.start();
    QTest::keyClick(box, Qt::Key_Return);
  }

  void Yardstick(double first_frame_ms) {
    bare_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(bare_.get());
    auto* box = new QLineEdit;
    auto* label = new QLabel(QStringLiteral("0"));
    layout->addWidget(box);
    layout->addWidget(label);
    QObject::connect(box, &QLineEdit::returnPressed, label, [label, box] { label->setText(box->text()); });
    bare_->show();
    When([this] { return bare_->windowHandle() != nullptr && bare_->windowHandle()->isExposed(); },
         [this, box, first_frame_ms] {
           Type(box, QStringLiteral("12"));
           new PaintWatch(*bare_, [first_frame_ms](double bare_ms) {
             std::printf("%.3f %.3f\n", first_frame_ms, bare_ms);
             std::fflush(stdout);
             QCoreApplication::exit(0);
           });
           QTest::keyClick(box, Qt::Key_Return);
         });
  }

  Program& program_;
  const bool settled_;
  QElapsedTimer since_enter_;
  std::unique_ptr<QWidget> bare_;
};

}  // namespace
}  // namespace cifrolad::bench

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QTemporaryDir folder;
  if (arguments.size() != 3 ||
      (arguments[1] != QLatin1String("soon") && arguments[1] != QLatin1String("settled")) ||
      !folder.isValid() || !QDir::setCurrent(folder.path()) ||
      !QFile::copy(arguments[2], QStringLiteral("bart.avi"))) {
    std::fputs("usage: cifrolad_first_clip soon|settled CLIP\n", stderr);
    return 2;
  }
  cifrolad::bench::UseBuiltClipModule();
  const auto program = cifrolad::StartUp();
  cifrolad::bench::FirstClip first_clip(*program, arguments[1] == QLatin1String("settled"));
  QTimer::singleShot(0, &app, [&first_clip] { first_clip.Start(); });
  return QApplication::exec();
}
