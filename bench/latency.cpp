// Latency of single interactions, in the program's own process on a real X server (run by
// bench/latency on a private Xvfb): from the input event to the end of the paint it causes.
//
//   menu → sheet          the menu command of the grade 1 addition sheet, to the sheet shown painted
//   sheet Enter → verdict Enter on a typed answer, to the verdict painted
//   sheet "Еще раз"       a click on "Еще раз", to the new numbers painted
//   drill Enter → example Enter on a right answer, to the next example painted
//   drill clock tick      one tick of the drill's clock, to its label painted
//   bare Enter → label    yardstick: Enter in a bare window's box sets a label's text
//   bare window shown     yardstick: a bare window of a sheet's size and number of widgets (sixty
//                         labels, four boxes, two buttons) shown, to its first paint
//
// Each is repeated (200 times by default; the first argument says otherwise); prints the median and the
// largest, in milliseconds, and each median as a ratio to the yardstick's.
#include "bench/paint_watch.h"
#include "bench/ui_steps.h"
#include "common/ui_defaults.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cifrolad::bench {
namespace {

// The goals, in milliseconds: a median well within a frame, and no interaction longer than a frame.
constexpr double kMedianGoal = 2.0;
constexpr double kLargestGoal = 16.0;

class Latency {
 public:
  Latency(Program& program, int repeats) : program_(program), repeats_(repeats) {}

  void Start() { Bare(0); }

 private:
  void Record(const char* what, double ms) {
    if (times_.find(what) == times_.end()) {
      order_.emplace_back(what);
    }
    times_[what].push_back(ms);
  }

  // A window of nothing but a box and a label, in the same process and on the same server.
  void Bare(int repeat) {
    if (repeat == 0) {
      bare_ = std::make_unique<QWidget>();
      auto* layout = new QVBoxLayout(bare_.get());
      bare_label_ = new QLabel(QStringLiteral("0"));
      bare_box_ = new QLineEdit;
      layout->addWidget(bare_label_);
      layout->addWidget(bare_box_);
      QObject::connect(bare_box_, &QLineEdit::returnPressed, bare_label_,
                       [this] { bare_label_->setText(QString::number(bare_label_->text().toInt() + 1)); });
      bare_->show();
      bare_->activateWindow();
    }
    if (repeat == repeats_) {
      bare_.reset();
      BareShown(0);
      return;
    }
    QTimer::singleShot(0, bare_.get(), [this, repeat] {
      new PaintWatch(*bare_, [this, repeat](double ms) {
        Record("bare Enter → label", ms);
        Bare(repeat + 1);
      });
      QTest::keyClick(bare_box_, Qt::Key_Return);
    });
  }

  void BareShown(int repeat) {
    if (repeat == 0) {
      bare_ = std::make_unique<QWidget>();
      bare_->resize(700, 500);
      for (int label = 0; label < 60; ++label) {
        (new QLabel(QStringLiteral("Сколько слоников %1").arg(label), bare_.get()))
            ->move(10 + label % 4 * 170, 10 + label / 4 * 26);
      }
      for (int box = 0; box < 4; ++box) {
        (new QLineEdit(bare_.get()))->setGeometry(20 + box * 170, 420, 120, 24);
      }
      (new QPushButton(QStringLiteral("Еще раз"), bare_.get()))->move(20, 455);
      (new QPushButton(QStringLiteral("Выход"), bare_.get()))->move(200, 455);
    }
    if (repeat == repeats_) {
      bare_.reset();
      WhenNoModal([this] { Sheet(0); });
      return;
    }
    new PaintWatch(*bare_, [this, repeat](double ms) {
      Record("bare window shown", ms);
      bare_->hide();
      QTimer::singleShot(0, bare_.get(), [this, repeat] { BareShown(repeat + 1); });
    });
    bare_->show();
  }

  // The sheet from the menu, an answer, "Еще раз", and "Выход" back to the main window.
  void Sheet(int repeat) {
    if (repeat == repeats_) {
      Drill();
      return;
    }
    QWidget* sheet = FindWindow(QStringLiteral("Form6"));
    new PaintWatch(*sheet, [this, sheet, repeat](double ms) {
      Record("menu → sheet", ms);
      QTimer::singleShot(0, sheet, [this, sheet, repeat] {
        auto* box = Get<QLineEdit>(*sheet, "Edit1");
        Type(box, QStringLiteral("0"));
        new PaintWatch(*sheet, [this, sheet, repeat](double verdict_ms) {
          Record("sheet Enter → verdict", verdict_ms);
          QTimer::singleShot(0, sheet, [this, sheet, repeat] {
            new PaintWatch(*sheet, [this, sheet, repeat](double again_ms) {
              Record("sheet \"Еще раз\" → numbers", again_ms);
              // The next opening waits until the server has taken the sheet off the screen, as any
              // pupil's would.
              When(
                  [sheet] {
                    return QApplication::activeModalWidget() == nullptr &&
                           !sheet->windowHandle()->isExposed();
                  },
                  [this, repeat] { Sheet(repeat + 1); });
              QTest::mouseClick(Get<QPushButton>(*sheet, "BitBtn2"), Qt::LeftButton);
            });
            QTest::mouseClick(Get<QPushButton>(*sheet, "BitBtn1"), Qt::LeftButton);
          });
        });
        QTest::keyClick(box, Qt::Key_Return);
      });
    });
    QTimer::singleShot(0, qApp,
                       [this] { program_.Main().findChild<QAction*>(QStringLiteral("N4"))->trigger(); });
  }

  void Drill() {
    WhenShown(QStringLiteral("Form1"), [](QWidget& settings) {
      QTest::mouseClick(Get<QPushButton>(settings, "BitBtn1"), Qt::LeftButton);
    });
    WhenShown(QStringLiteral("Form2"), [this](QWidget& name_window) {
      WhenShown(QStringLiteral("Form4"),
                [this](QWidget& drill) { Answer(static_cast<DrillWindow&>(drill), 0); });
      auto* name = Get<QLineEdit>(name_window, "Edit1");
      Type(name, QStringLiteral("Соня"));
      QTest::keyClick(name, Qt::Key_Return);
    });
    program_.Main().findChild<QAction*>(QStringLiteral("N1"))->trigger();
  }

  void Answer(DrillWindow& drill, int repeat) {
    if (repeat == repeats_) {
      Tick(drill, 0);
      return;
    }
    auto* box = Get<QLineEdit>(drill, "Edit1");
    Type(box, RealToText(program_.State().ExpectedResult, DecimalSeparator()));
    new PaintWatch(drill, [this, &drill, repeat](double ms) {
      Record("drill Enter → next example", ms);
      QTimer::singleShot(0, &drill, [this, &drill, repeat] { Answer(drill, repeat + 1); });
    });
    QTest::keyClick(box, Qt::Key_Return);
  }

  void Tick(DrillWindow& drill, int repeat) {
    if (repeat == repeats_) {
      Report();
      QCoreApplication::exit(0);
      return;
    }
    new PaintWatch(drill, [this, &drill, repeat](double ms) {
      Record("drill clock tick → label", ms);
      QTimer::singleShot(0, &drill, [this, &drill, repeat] { Tick(drill, repeat + 1); });
    });
    drill.OnClockTick();
  }

  void Report() const {
    const double bare_input = Median(times_.at("bare Enter → label"));
    const double bare_shown = Median(times_.at("bare window shown"));
    std::printf("%d repeats of each, ms from the input to the end of its paint\n", repeats_);
    std::printf("%-36s %8s %8s %8s\n", "", "median", "largest", "ratio to its yardstick");
    bool met = true;
    for (const std::string& what : order_) {
      const std::vector<double>& times = times_.at(what);
      const double median = Median(times);
      const double largest = Largest(times);
      // The arrows and quotes take more bytes than columns; pad by characters.
      const int pad = 36 - static_cast<int>(QString::fromStdString(what).size());
      // Showing a window is held against showing the bare window; everything else against the bare box.
      const bool shows = what == "menu → sheet" || what == "bare window shown";
      std::printf("%s%*s %8.3f %8.3f %8.2f\n", what.c_str(), pad, "", median, largest,
                  median / (shows ? bare_shown : bare_input));
      met = met && median <= kMedianGoal && largest <= kLargestGoal;
    }
    std::printf("aims (median <= %.0f ms, largest <= %.0f ms): %s\n", kMedianGoal, kLargestGoal,
                met ? "met" : "NOT met");
  }

  Program& program_;
  const int repeats_;
  std::map<std::string, std::vector<double>> times_;
  std::vector<std::string> order_;
  std::unique_ptr<QWidget> bare_;
  QLabel* bare_label_ = nullptr;
  QLineEdit* bare_box_ = nullptr;
};

}  // namespace
}  // namespace cifrolad::bench

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const int repeats = arguments.size() > 1 ? arguments[1].toInt() : 200;
  if (repeats < 1) {
    std::fputs("usage: cifrolad_latency [repeats]\n", stderr);
    return 2;
  }
  const auto program = cifrolad::StartUp();
  cifrolad::bench::Latency latency(*program, repeats);
  cifrolad::bench::WhenShown(QStringLiteral("Form3"), [&latency](QWidget&) { latency.Start(); });
  return QApplication::exec();
}
