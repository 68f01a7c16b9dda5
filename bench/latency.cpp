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
//   first opening: ...    the first time each kind of window opens in a program: the menu's settings,
//                         a sheet and the information window, then "Решать!" to the name window, Enter
//                         to the drill and "Закончить" to the result; each against a bare window of the
//                         same size and the same widgets of each kind, made on demand and shown
//
// Each is repeated (200 times by default; the first argument says otherwise); prints the median and the
// largest, in milliseconds, and each median as a ratio to the yardstick's. A first opening happens once
// per program, so the program is made afresh for each of its rounds (kFirstOpeningRounds); the first
// round is also the process's first, with its caches still cold.
#include "bench/paint_watch.h"
#include "bench/ui_steps.h"
#include "common/look/ui_defaults.h"
#include "core/number_text.h"
#include "drill/drill_window.h"
#include "drill/pupil_name_window.h"
#include "drill/result_window.h"
#include "drill/settings_window.h"
#include "sheets/addition_sheet.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_commands.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cifrolad::bench {
namespace {

// The goals, in milliseconds: a median well within a frame, and no interaction longer than a frame.
constexpr double kMedianGoal = 2.0;
constexpr double kLargestGoal = 16.0;

// Programs made for the first openings, the first of them the one the process started with.
constexpr int kFirstOpeningRounds = 9;

// The first openings, in the order a round makes them: the window, what is measured, its yardstick.
struct FirstOpening {
  const char* window;
  const char* what;
  const char* yardstick;
};
const FirstOpening kFirstOpenings[] = {
    {settings_window_names::kWindow, "first opening: menu → settings",
     "bare like the settings, made and shown"},
    {pupil_name_window_names::kWindow, "first opening: \"Решать!\" → name",
     "bare like the name window, made and shown"},
    {drill_window_names::kWindow, "first opening: name Enter → drill", "bare like the drill, made and shown"},
    {result_window_names::kWindow, "first opening: \"Закончить\" → result",
     "bare like the result, made and shown"},
    {addition_sheet_names::kWindow, "first opening: menu → sheet", "bare like the sheet, made and shown"},
    {about_window_names::kWindow, "first opening: menu → information",
     "bare like the information, made and shown"},
};

// A window's size and how many widgets of each kind it holds, for a bare window like it.
struct Shape {
  QSize size;
  int labels = 0;
  int boxes = 0;
  int buttons = 0;
  int others = 0;
};

Shape ShapeOf(const QWidget& window) {
  Shape shape{.size = window.size()};
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (qobject_cast<const QLabel*>(widget) != nullptr) {
      ++shape.labels;
    } else if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
      ++shape.boxes;
    } else if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
      ++shape.buttons;
    } else {
      ++shape.others;
    }
  }
  return shape;
}

// A plain Qt window of the shape, made now: labels with text, boxes, push buttons and frames in a grid.
std::unique_ptr<QWidget> MakeBare(const Shape& shape) {
  auto window = std::make_unique<QWidget>();
  window->resize(shape.size);
  int placed = 0;
  const auto place = [&placed, &shape](QWidget* widget) {
    const int columns = std::max(1, shape.size.width() / 90);
    widget->setGeometry(placed % columns * 90, placed / columns * 22 % std::max(22, shape.size.height()), 85,
                        20);
    ++placed;
  };
  for (int i = 0; i < shape.labels; ++i) {
    place(new QLabel(QStringLiteral("Сколько слоников %1").arg(i), window.get()));
  }
  for (int i = 0; i < shape.boxes; ++i) {
    place(new QLineEdit(window.get()));
  }
  for (int i = 0; i < shape.buttons; ++i) {
    place(new QPushButton(QStringLiteral("Кнопка %1").arg(i), window.get()));
  }
  for (int i = 0; i < shape.others; ++i) {
    auto* frame = new QFrame(window.get());
    frame->setFrameShape(QFrame::Panel);
    place(frame);
  }
  return window;
}

class Latency {
 public:
  Latency(std::unique_ptr<Program> program, int repeats) : program_(std::move(program)), repeats_(repeats) {}

  void Start() { FirstOpenings(0); }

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
    QWidget* sheet = FindTopLevel(QString::fromUtf8(addition_sheet_names::kWindow));
    new PaintWatch(*sheet, [this, sheet, repeat](double ms) {
      Record("menu → sheet", ms);
      QTimer::singleShot(0, sheet, [this, sheet, repeat] {
        auto* box = Get<QLineEdit>(*sheet, problem_sheet_names::kAnswerBoxes[0]);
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
              QTest::mouseClick(Get<QPushButton>(*sheet, problem_sheet_names::kExitButton), Qt::LeftButton);
            });
            QTest::mouseClick(Get<QPushButton>(*sheet, problem_sheet_names::kAgainButton), Qt::LeftButton);
          });
        });
        QTest::keyClick(box, Qt::Key_Return);
      });
    });
    QTimer::singleShot(0, qApp, [this] {
      program_->Main().findChild<QAction*>(QString::fromUtf8(sheet_command::kAddition))->trigger();
    });
  }

  void Drill() {
    WhenShown(QString::fromUtf8(settings_window_names::kWindow), [](QWidget& settings) {
      QTest::mouseClick(Get<QPushButton>(settings, settings_window_names::kSolveButton), Qt::LeftButton);
    });
    WhenShown(QString::fromUtf8(pupil_name_window_names::kWindow), [this](QWidget& name_window) {
      WhenShown(QString::fromUtf8(drill_window_names::kWindow),
                [this](QWidget& drill) { Answer(static_cast<DrillWindow&>(drill), 0); });
      auto* name_box = Get<QLineEdit>(name_window, pupil_name_window_names::kNameBox);
      Type(name_box, QStringLiteral("Соня"));
      QTest::keyClick(name_box, Qt::Key_Return);
    });
    program_->Main().findChild<QAction*>(QString::fromUtf8(main_window_names::kDrillCommand))->trigger();
  }

  void Answer(DrillWindow& drill, int repeat) {
    if (repeat == repeats_) {
      Tick(drill, 0);
      return;
    }
    auto* box = Get<QLineEdit>(drill, drill_window_names::kAnswerBox);
    Type(box, RealToText(program_->State().ExpectedResult, DecimalSeparator()));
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
    std::printf(
        "%d repeats of each (first openings: %d programs, the first with cold caches), ms from the "
        "input to the end of its paint\n",
        repeats_, kFirstOpeningRounds);
    std::printf("%-46s %8s %8s %8s %8s\n", "", "median", "largest", "first", "ratio to its yardstick");
    bool met = true;
    for (const std::string& what : order_) {
      const std::vector<double>& times = times_.at(what);
      const double median = Median(times);
      const double largest = Largest(times);
      const auto opening = std::find_if(std::begin(kFirstOpenings), std::end(kFirstOpenings),
                                        [&what](const FirstOpening& first) { return what == first.what; });
      const bool yardstick =
          std::any_of(std::begin(kFirstOpenings), std::end(kFirstOpenings),
                      [&what](const FirstOpening& first) { return what == first.yardstick; });
      // Showing a window is held against showing the bare window, a first opening against its bare
      // likeness made on demand; everything else against the bare box.
      const bool shows = what == "menu → sheet" || what == "bare window shown";
      double against = shows ? bare_shown : bare_input;
      if (opening != std::end(kFirstOpenings)) {
        against = Median(times_.at(opening->yardstick));
      } else if (yardstick) {
        against = median;
      }
      // The arrows and quotes take more bytes than columns; pad by characters.
      const int pad = 46 - static_cast<int>(QString::fromStdString(what).size());
      std::printf("%s%*s %8.3f %8.3f %8.3f %8.2f\n", what.c_str(), pad, "", median, largest, times.front(),
                  median / against);
      // A first opening happens once, so only its largest is held to a goal; the yardsticks to none.
      if (opening != std::end(kFirstOpenings)) {
        met = met && largest <= kLargestGoal;
      } else if (!yardstick) {
        met = met && median <= kMedianGoal && largest <= kLargestGoal;
      }
    }
    std::printf("aims (median <= %.0f ms, largest <= %.0f ms; a first opening: largest <= %.0f ms): %s\n",
                kMedianGoal, kLargestGoal, kLargestGoal, met ? "met" : "NOT met");
  }

  // One round of first openings in a program that has opened nothing yet: the drill's path from the
  // settings to the result and back, then a sheet and the information window, each timed from its input;
  // then each window's bare likeness. The next round has a program of its own.
  void FirstOpenings(int round) {
    if (round == kFirstOpeningRounds) {
      Bare(0);
      return;
    }
    if (round > 0) {
      program_.reset();
      program_ = StartUp();
    }
    WhenShown(QString::fromUtf8(main_window_names::kWindow),
              [this, round](QWidget&) { FirstDrillPath(round); });
  }

  // Starts watching `window`'s first paint, then gives the input.
  void Open(const char* window, std::function<void()> input) {
    new PaintWatch(*FindTopLevel(QString::fromLatin1(window)),
                   [this, window](double ms) { first_times_[window] = ms; });
    input();
  }

  void FirstDrillPath(int round) {
    shapes_.clear();
    WhenShown(QString::fromUtf8(settings_window_names::kWindow), [this](QWidget& settings) {
      WhenShown(QString::fromUtf8(pupil_name_window_names::kWindow), [this, &settings](QWidget& name_window) {
        WhenShown(
            QString::fromUtf8(drill_window_names::kWindow), [this, &settings, &name_window](QWidget& drill) {
              WhenShown(QString::fromUtf8(result_window_names::kWindow),
                        [&settings, &name_window, &drill](QWidget& result) {
                          // Back down the stack: the result closes the drill, the name window goes back to
                          // the settings.
                          result.close();
                          WhenShown(QString::fromUtf8(pupil_name_window_names::kWindow),
                                    [&settings, &name_window](QWidget&) {
                                      name_window.close();
                                      WhenShown(QString::fromUtf8(settings_window_names::kWindow),
                                                [&settings](QWidget&) { settings.close(); });
                                    });
                        });
              Open(result_window_names::kWindow, [&drill] {
                QTest::mouseClick(Get<QPushButton>(drill, drill_window_names::kFinishButton), Qt::LeftButton);
              });
            });
        auto* name_box = Get<QLineEdit>(name_window, pupil_name_window_names::kNameBox);
        Type(name_box, QStringLiteral("Соня"));
        Open(drill_window_names::kWindow, [name_box] { QTest::keyClick(name_box, Qt::Key_Return); });
      });
      Open(pupil_name_window_names::kWindow, [&settings] {
        QTest::mouseClick(Get<QPushButton>(settings, settings_window_names::kSolveButton), Qt::LeftButton);
      });
    });
    When(
        [this] {
          return first_times_.count(result_window_names::kWindow) != 0 &&
                 QApplication::activeModalWidget() == nullptr;
        },
        [this, round] { FirstMenuOpening(round, 4); });
    QTimer::singleShot(0, qApp, [this] {
      Open(settings_window_names::kWindow, [this] {
        program_->Main().findChild<QAction*>(QString::fromUtf8(main_window_names::kDrillCommand))->trigger();
      });
    });
  }

  // The sheet and the information window, each from its menu command and closed again.
  void FirstMenuOpening(int round, std::size_t index) {
    if (index == std::size(kFirstOpenings)) {
      for (const FirstOpening& opening : kFirstOpenings) {
        shapes_[opening.window] = ShapeOf(*FindTopLevel(QString::fromLatin1(opening.window)));
        Record(opening.what, first_times_.at(opening.window));
      }
      first_times_.clear();
      BareLike(round, 0);
      return;
    }
    const char* window = kFirstOpenings[index].window;
    const char* command = index == 4 ? sheet_command::kAddition : main_window_names::kAboutCommand;
    WhenShown(QString::fromLatin1(window), [](QWidget& shown) { shown.close(); });
    When([this,
          window] { return first_times_.count(window) != 0 && QApplication::activeModalWidget() == nullptr; },
         [this, round, index] { FirstMenuOpening(round, index + 1); });
    QTimer::singleShot(0, qApp, [this, window, command] {
      Open(window, [this, command] {
        program_->Main().findChild<QAction*>(QString::fromLatin1(command))->trigger();
      });
    });
  }

  // Each measured window's bare likeness, made at the moment it is asked for and shown.
  void BareLike(int round, std::size_t index) {
    if (index == std::size(kFirstOpenings)) {
      bare_.reset();
      FirstOpenings(round + 1);
      return;
    }
    bare_.reset();
    QElapsedTimer making;
    making.start();
    bare_ = MakeBare(shapes_.at(kFirstOpenings[index].window));
    const double made_ms = static_cast<double>(making.nsecsElapsed()) / 1e6;
    new PaintWatch(*bare_, [this, round, index, made_ms](double ms) {
      Record(kFirstOpenings[index].yardstick, made_ms + ms);
      QTimer::singleShot(0, qApp, [this, round, index] { BareLike(round, index + 1); });
    });
    bare_->show();
  }

  std::unique_ptr<Program> program_;
  const int repeats_;
  std::map<std::string, double> first_times_;
  std::map<std::string, Shape> shapes_;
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
  cifrolad::bench::Latency latency(cifrolad::StartUp(), repeats);
  cifrolad::bench::WhenShown(QString::fromUtf8(cifrolad::main_window_names::kWindow),
                             [&latency](QWidget&) { latency.Start(); });
  return QApplication::exec();
}
