// The grade 3 motion sheet and the three grade 4 sheets (two-step problems, reduction to one, area): the
// order and bounds of their draws, what they show and accept over many refreshes, their worked examples
// and their own texts. The mechanics every sheet shares run over all sheets in test_sheets.cpp.
#include "common/random.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_catalog.h"
#include "sheets/sheet_draw.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/sheets/sheet_cases.h"
#include "tests/support/modal_answer.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace cifrolad;
using namespace cifrolad::test;

namespace {

using Values = std::vector<int>;
// (n, floor): a draw of 0..n-1, drawn again while it is floor or less.
using Draws = std::vector<std::pair<int, int>>;

struct Range {
  int low = 0;
  int high = 0;
};

// What the numbers a problem shows reveal: the drawn numbers behind them and the one right answer.
struct Reading {
  Values drawn;
  int answer = 0;
};

// A problem as the pupil sees it: its slots in reading order, its verdict labels, the ranges of the drawn
// numbers, and how the shown numbers must relate (nullopt where they break the problem's relations).
struct ProblemRule {
  const char* window = "";
  int problem = 0;
  std::vector<const char*> slot_labels;
  const char* correct = "";
  const char* wrong = "";
  std::vector<Range> drawn;
  std::function<std::optional<Reading>(const Values&)> read;
};

// b is a whole multiple of a.
bool Divides(int a, int b) {
  return a != 0 && b % a == 0;
}

const std::vector<ProblemRule>& Rules() {
  static const std::vector<ProblemRule> rules = {
      // The cheetah: distance and time shown, the speed asked.
      {"Form11",
       0,
       {"Label2", "Label4"},
       "Label7",
       "Label8",
       {{4, 9}, {11, 49}},
       [](const Values& v) -> std::optional<Reading> {
         const int distance = v[0];
         const int time = v[1];
         if (!Divides(time, distance)) {
           return std::nullopt;
         }
         return Reading{{time, distance / time}, distance / time};
       }},
      // The cyclist: distance and speed shown, the time asked.
      {"Form11",
       1,
       {"Label10", "Label17"},
       "Label13",
       "Label14",
       {{11, 29}, {6, 14}},
       [](const Values& v) -> std::optional<Reading> {
         const int distance = v[0];
         const int speed = v[1];
         if (!Divides(speed, distance)) {
           return std::nullopt;
         }
         return Reading{{speed, distance / speed}, distance / speed};
       }},
      // The purse: A roubles an hour (whole tens), B roubles in all, the hours asked.
      {"Form11",
       2,
       {"Label21", "Label28"},
       "Label24",
       "Label25",
       {{3, 14}, {2, 9}},
       [](const Values& v) -> std::optional<Reading> {
         const int a = v[0];
         const int b = v[1];
         if (!Divides(10, a) || !Divides(a, b)) {
           return std::nullopt;
         }
         return Reading{{a / 10, b / a}, b / a};
       }},
      // The runner: time and speed shown, the distance asked.
      {"Form11",
       3,
       {"Label32", "Label42"},
       "Label38",
       "Label39",
       {{11, 59}, {6, 14}},
       [](const Values& v) -> std::optional<Reading> {
         return Reading{{v[0], v[1]}, v[0] * v[1]};
       }},

      // The barrel: A kettles of B litres, C litres in the barrel; what is left.
      {"Form12",
       0,
       {"Label2", "Label4", "Label42"},
       "Label7",
       "Label8",
       {{3, 14}, {1, 5}, {4, 49}},
       [](const Values& v) -> std::optional<Reading> {
         const int left = v[2] - v[0] * v[1];
         return Reading{{v[0], v[1], left}, left};
       }},
      // The dolls: big ones, small ones in each; the big ones count too.
      {"Form12",
       1,
       {"Label18", "Label10"},
       "Label14",
       "Label15",
       {{3, 9}, {4, 14}},
       [](const Values& v) -> std::optional<Reading> {
         return Reading{{v[0], v[1]}, (v[1] + 1) * v[0]};
       }},
      // The sparrows: how many, wheat and barley grains each.
      {"Form12",
       2,
       {"Label21", "Label29", "Label19"},
       "Label25",
       "Label26",
       {{3, 9}, {4, 14}, {3, 9}},
       [](const Values& v) -> std::optional<Reading> {
         return Reading{{v[0], v[1], v[2]}, (v[1] + v[2]) * v[0]};
       }},
      // The flowers: A grown, a quarter to the teacher, the rest to the girls.
      {"Form12",
       3,
       {"Label31"},
       "Label38",
       "Label39",
       {{4, 14}},
       [](const Values& v) -> std::optional<Reading> {
         if (!Divides(4, v[0])) {
           return std::nullopt;
         }
         return Reading{{v[0] / 4}, v[0] - v[0] / 4};
       }},

      // The ice cream: the price of A portions, Vasya's money, A; the portions he can buy.
      {"Form13",
       0,
       {"Label4", "Label42", "Label2"},
       "Label7",
       "Label8",
       {{1, 19}, {3, 9}, {4, 9}},
       [](const Values& v) -> std::optional<Reading> {
         const int portions = v[2];
         if (!Divides(portions, v[0]) || !Divides(v[0] / portions, v[1])) {
           return std::nullopt;
         }
         const int price = v[0] / portions;
         return Reading{{price, portions, v[1] / price}, v[1] / price};
       }},
      // The paint: A benches from three cans, B benches left; the cans they need.
      {"Form13",
       1,
       {"Label10", "Label18"},
       "Label14",
       "Label15",
       {{4, 9}, {3, 19}},
       [](const Values& v) -> std::optional<Reading> {
         if (!Divides(3, v[0]) || !Divides(v[0] / 3, v[1])) {
           return std::nullopt;
         }
         const int per_can = v[0] / 3;
         return Reading{{per_can, v[1] / per_can}, v[1] / per_can};
       }},
      // The potatoes: the kilograms in A days, A, B; the kilograms in B days.
      {"Form13",
       2,
       {"Label29", "Label21", "Label19"},
       "Label25",
       "Label26",
       {{4, 9}, {3, 9}, {3, 14}},
       [](const Values& v) -> std::optional<Reading> {
         if (!Divides(v[1], v[0])) {
           return std::nullopt;
         }
         const int per_day = v[0] / v[1];
         return Reading{{per_day, v[1], v[2]}, per_day * v[2]};
       }},
      // The tits: A caterpillars for five tits a day, B tits; the caterpillars for a week.
      {"Form13",
       3,
       {"Label31", "Label35"},
       "Label38",
       "Label39",
       {{4, 14}, {4, 14}},
       [](const Values& v) -> std::optional<Reading> {
         if (!Divides(5, v[0])) {
           return std::nullopt;
         }
         return Reading{{v[0] / 5, v[1]}, v[0] / 5 * v[1] * 7};
       }},

      // The rectangle: perimeter and width shown, the area asked.
      {"Form14",
       0,
       {"Label2", "Label4"},
       "Label7",
       "Label8",
       {{4, 49}, {3, 49}},
       [](const Values& v) -> std::optional<Reading> {
         if (!Divides(2, v[0])) {
           return std::nullopt;
         }
         const int length = v[0] / 2 - v[1];
         return Reading{{v[1], length}, length * v[1]};
       }},
      // The square: a rectangle's area and one side, the other side 4 shorter; the square of equal perimeter.
      {"Form14",
       1,
       {"Label10", "Label18"},
       "Label14",
       "Label15",
       {{4, 9}},
       [](const Values& v) -> std::optional<Reading> {
         const int side = v[1] - 2;
         if (v[0] != (side - 2) * (side + 2)) {
           return std::nullopt;
         }
         return Reading{{side}, side * side};
       }},
      // The room: its side, the shortening and the area lost; the first area.
      {"Form14",
       2,
       {"Label21", "Label29", "Label19"},
       "Label25",
       "Label26",
       {{1, 4}, {3, 9}},
       [](const Values& v) -> std::optional<Reading> {
         if (v[2] != v[0] * v[1]) {
           return std::nullopt;
         }
         return Reading{{v[1], v[0] - v[1]}, v[0] * v[0]};
       }},
      // The plot: its area and one side; the other side.
      {"Form14",
       3,
       {"Label31", "Label35"},
       "Label38",
       "Label39",
       {{4, 14}, {4, 14}},
       [](const Values& v) -> std::optional<Reading> {
         if (!Divides(v[1], v[0])) {
           return std::nullopt;
         }
         return Reading{{v[0] / v[1], v[1]}, v[0] / v[1]};
       }},
  };
  return rules;
}

const ProblemRule& Rule(const QString& window, int problem) {
  const auto& rules = Rules();
  const auto found = std::find_if(rules.begin(), rules.end(), [&](const ProblemRule& rule) {
    return window == QLatin1String(rule.window) && rule.problem == problem;
  });
  Q_ASSERT(found != rules.end());
  return *found;
}

const SheetData& Sheet(const QString& window) {
  for (const SheetData* data : SheetCatalog()) {
    if (window == QLatin1String(data->window.name)) {
      return *data;
    }
  }
  qFatal("no sheet %s", qPrintable(window));
}

// One run of the sheet's draw function, as NewProblems runs it after reseeding.
SheetNumbers DrawSheet(const SheetData& data) {
  if (const auto* draw_all = std::get_if<DrawAll>(&data.draw)) {
    return (*draw_all)();
  }
  SheetNumbers numbers{};
  for (int i = 0; i < kProblemCount; ++i) {
    numbers[i] = std::get<DrawEach>(data.draw)(i);
  }
  return numbers;
}

QString Describe(const ProblemNumbers& numbers) {
  QStringList shown;
  for (std::int32_t value : numbers.shown) {
    shown << QString::number(value);
  }
  const QString expected =
      std::holds_alternative<std::int32_t>(numbers.expected)
          ? QString::number(std::get<std::int32_t>(numbers.expected))
          : QString::number(std::get<double>(numbers.expected)) + QStringLiteral(" (real)");
  return QStringLiteral("shows %1, expects %2").arg(shown.join(QLatin1Char(' ')), expected);
}

bool Visible(const ProblemSheet& sheet, const char* name) {
  return !sheet.findChild<QLabel*>(QString::fromLatin1(name))->isHidden();
}

// Types a new text into the problem's box, presses Enter and tells whether the verdict is right.
// Returns nullopt when no verdict or both verdicts are shown.
std::optional<bool> TypeAnswer(const ProblemSheet& sheet, const ProblemRule& rule, const QString& text) {
  auto* box = sheet.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(rule.problem + 1));
  box->clear();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
  const bool correct = Visible(sheet, rule.correct);
  const bool wrong = Visible(sheet, rule.wrong);
  if (correct == wrong) {
    return std::nullopt;
  }
  return correct;
}

// The numbers the slots show, in reading order; a slot text that is not a plain decimal number of at least
// 1 is reported and read as 0.
Values ShownNumbers(const ProblemSheet& sheet, const ProblemRule& rule, QStringList& problems) {
  Values values;
  for (const char* name : rule.slot_labels) {
    const QString text = sheet.findChild<QLabel*>(QString::fromLatin1(name))->text();
    const int value = text.toInt();
    if (value < 1 || QString::number(value) != text) {
      problems << QStringLiteral("%1 shows \"%2\"").arg(QLatin1String(name), text);
      values.push_back(0);
    } else {
      values.push_back(value);
    }
  }
  return values;
}

QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::WindowText);
}

}  // namespace

class SheetsGrades34Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void drawOrder_data();
  void drawOrder();
  void manyRefreshes_data();
  void manyRefreshes();
  void workedExamples_data();
  void workedExamples();
  void windowData_data();
  void windowData();
  void captions_data();
  void captions();
  void motionUnits();

 private:
  // Opens the sheet from its menu item and runs `steps` inside its modal loop; the sheet is closed
  // afterwards however the steps end.
  void RunInSheet(const QString& window, const std::function<void(ProblemSheet&)>& steps);

  std::unique_ptr<Program> program_;
};

void SheetsGrades34Test::initTestCase() {
  program_ = StartUp();
}

void SheetsGrades34Test::cleanupTestCase() {
  program_.reset();
}

void SheetsGrades34Test::RunInSheet(const QString& window, const std::function<void(ProblemSheet&)>& steps) {
  const auto& cases = SheetCases();
  const auto sheet_case = std::find_if(cases.begin(), cases.end(), [&](const SheetCase& candidate) {
    return window == QLatin1String(candidate.window);
  });
  QVERIFY(sheet_case != cases.end());
  auto* command = program_->Main().findChild<QAction*>(QString::fromLatin1(sheet_case->command));
  RunInModal(command, window, [&](QWidget* opened) {
    auto* sheet = qobject_cast<ProblemSheet*>(opened);
    QVERIFY(sheet != nullptr);
    steps(*sheet);
  });
}

void SheetsGrades34Test::drawOrder_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("by_problem");
  // The sheet's draws in order.
  QTest::addColumn<Draws>("draws");
  // The shown numbers and expected answers from the drawn numbers.
  QTest::addColumn<std::function<SheetNumbers(const Values&)>>("derive");

  QTest::newRow("Form11") << "Form11" << false
                          << Draws{{10, 3}, {50, 10}, {30, 10}, {15, 5}, {15, 2}, {10, 1}, {60, 10}, {15, 5}}
                          << std::function<SheetNumbers(const Values&)>([](const Values& d) {
                               return SheetNumbers{
                                   {{.shown = {d[0] * d[1], d[0]}, .expected = d[1]},
                                    {.shown = {d[3] * d[2], d[2]}, .expected = d[3]},
                                    {.shown = {10 * d[4], 10 * d[4] * d[5]}, .expected = d[5]},
                                    {.shown = {d[6], d[7]}, .expected = d[6] * d[7]}}};
                             });
  QTest::newRow("Form12") << "Form12" << true << Draws{{6, 0},  {15, 2}, {50, 3}, {10, 2}, {15, 3},
                                                       {15, 3}, {10, 2}, {10, 2}, {15, 3}}
                          << std::function<SheetNumbers(const Values&)>([](const Values& d) {
                               return SheetNumbers{
                                   {{.shown = {d[1], d[0], d[1] * d[0] + d[2]}, .expected = d[2]},
                                    {.shown = {d[3], d[4]}, .expected = (d[4] + 1) * d[3]},
                                    {.shown = {d[6], d[5], d[7]}, .expected = (d[7] + d[5]) * d[6]},
                                    {.shown = {4 * d[8]}, .expected = 4 * d[8] - d[8]}}};
                             });
  QTest::newRow("Form13") << "Form13" << true << Draws{{20, 0}, {10, 2}, {10, 3}, {20, 2}, {10, 3},
                                                       {10, 3}, {10, 2}, {15, 2}, {15, 3}, {15, 3}}
                          << std::function<SheetNumbers(const Values&)>([](const Values& d) {
                               return SheetNumbers{
                                   {{.shown = {d[0] * d[1], d[2] * d[0], d[1]}, .expected = d[2]},
                                    {.shown = {d[4] * 3, d[4] * d[3]}, .expected = d[3]},
                                    {.shown = {d[5] * d[6], d[6], d[7]}, .expected = d[7] * d[5]},
                                    {.shown = {d[9] * 5, d[8]}, .expected = d[9] * d[8] * 7}}};
                             });
  QTest::newRow("Form14") << "Form14" << true
                          << Draws{{50, 3}, {50, 2}, {10, 3}, {5, 0}, {10, 2}, {15, 3}, {15, 3}}
                          << std::function<SheetNumbers(const Values&)>([](const Values& d) {
                               const int side = d[3] + d[4];
                               return SheetNumbers{
                                   {{.shown = {(d[1] + d[0]) * 2, d[0]}, .expected = d[1] * d[0]},
                                    {.shown = {(d[2] - 2) * (d[2] + 2), d[2] + 2}, .expected = d[2] * d[2]},
                                    {.shown = {side, d[3], side * d[3]}, .expected = side * side},
                                    {.shown = {d[6] * d[5], d[6]}, .expected = d[5]}}};
                             });
}

// The sheet draws exactly its numbers in their fixed order, each by rejection (an offset added to a
// smaller draw would give other numbers from the same seed), and derives what it shows and expects.
void SheetsGrades34Test::drawOrder() {
  QFETCH(QString, window);
  QFETCH(bool, by_problem);
  QFETCH(Draws, draws);
  QFETCH(std::function<SheetNumbers(const Values&)>, derive);
  const SheetData& data = Sheet(window);
  QCOMPARE(std::holds_alternative<DrawEach>(data.draw), by_problem);
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Seed(seed);
    Values drawn;
    for (const auto& [n, floor] : draws) {
      drawn.push_back(DrawAbove(n, floor));
    }
    const SheetNumbers expected = derive(drawn);
    Seed(seed);
    const SheetNumbers actual = DrawSheet(data);
    for (int i = 0; i < kProblemCount; ++i) {
      QVERIFY2(actual[i].shown == expected[i].shown && actual[i].expected == expected[i].expected,
               qPrintable(QStringLiteral("seed %1, problem %2: %3 instead of %4")
                              .arg(seed)
                              .arg(i + 1)
                              .arg(Describe(actual[i]), Describe(expected[i]))));
    }
  }
}

void SheetsGrades34Test::manyRefreshes_data() {
  QTest::addColumn<QString>("window");
  for (const char* window : {"Form11", "Form12", "Form13", "Form14"}) {
    QTest::newRow(window) << QString::fromLatin1(window);
  }
}

// "Еще раз" again and again: every slot shows a plain number, the shown numbers keep the problem's
// relations, the drawn numbers behind them stay within their ranges and reach both ends, and from time to
// time the answer worked out from the shown numbers is typed: it is right, one more is wrong.
void SheetsGrades34Test::manyRefreshes() {
  QFETCH(QString, window);
  constexpr int kRefreshes = 1500;
  constexpr int kAnswerEvery = 50;
  RunInSheet(window, [&](ProblemSheet& sheet) {
    auto* again = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    std::vector<std::vector<Range>> seen(kProblemCount);
    for (int i = 0; i < kProblemCount; ++i) {
      seen[i].assign(Rule(window, i).drawn.size(), Range{INT_MAX, INT_MIN});
    }
    for (int refresh = 0; refresh < kRefreshes; ++refresh) {
      QTest::mouseClick(again, Qt::LeftButton);
      for (int i = 0; i < kProblemCount; ++i) {
        const ProblemRule& rule = Rule(window, i);
        QStringList problems;
        const Values shown = ShownNumbers(sheet, rule, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        const std::optional<Reading> reading = rule.read(shown);
        QVERIFY2(reading.has_value(),
                 qPrintable(QStringLiteral("problem %1 shows numbers that do not fit").arg(i + 1)));
        for (std::size_t k = 0; k < rule.drawn.size(); ++k) {
          const int value = reading->drawn[k];
          QVERIFY2(value >= rule.drawn[k].low && value <= rule.drawn[k].high,
                   qPrintable(
                       QStringLiteral("problem %1, drawn number %2 is %3").arg(i + 1).arg(k + 1).arg(value)));
          seen[i][k].low = std::min(seen[i][k].low, value);
          seen[i][k].high = std::max(seen[i][k].high, value);
        }
        if (refresh % kAnswerEvery == 0) {
          QCOMPARE(TypeAnswer(sheet, rule, QString::number(reading->answer + 1)), std::optional<bool>(false));
          QCOMPARE(TypeAnswer(sheet, rule, QString::number(reading->answer)), std::optional<bool>(true));
        }
      }
    }
    for (int i = 0; i < kProblemCount; ++i) {
      const ProblemRule& rule = Rule(window, i);
      for (std::size_t k = 0; k < rule.drawn.size(); ++k) {
        QVERIFY2(seen[i][k].low == rule.drawn[k].low && seen[i][k].high == rule.drawn[k].high,
                 qPrintable(QStringLiteral("problem %1, drawn number %2 came out %3..%4, not %5..%6")
                                .arg(i + 1)
                                .arg(k + 1)
                                .arg(seen[i][k].low)
                                .arg(seen[i][k].high)
                                .arg(rule.drawn[k].low)
                                .arg(rule.drawn[k].high)));
      }
    }
  });
}

void SheetsGrades34Test::workedExamples_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("problem");
  QTest::addColumn<Values>("shown");  // in the slots' reading order
  QTest::addColumn<QString>("right");
  QTest::addColumn<QString>("wrong");

  QTest::newRow("cheetah 96 m in 4 s") << "Form11" << 0 << Values{96, 4} << "24"
                                       << "4";
  QTest::newRow("cyclist 66 km at 11 km/h") << "Form11" << 1 << Values{66, 11} << "6"
                                            << "11";
  QTest::newRow("purse A=30 B=60") << "Form11" << 2 << Values{30, 60} << "2"
                                   << "3";
  QTest::newRow("runner 11 s at 6 m/s") << "Form11" << 3 << Values{11, 6} << "66"
                                        << "17";
  QTest::newRow("runner up to 826 m") << "Form11" << 3 << Values{59, 14} << "826"
                                      << "825";
  QTest::newRow("barrel A=3 B=1 C=7") << "Form12" << 0 << Values{3, 1, 7} << "4"
                                      << "3";
  QTest::newRow("dolls 3 holding 4 each") << "Form12" << 1 << Values{3, 4} << "15"
                                          << "12";
  QTest::newRow("sparrows 3 with 4 and 3 grains") << "Form12" << 2 << Values{3, 4, 3} << "21"
                                                  << "12";
  QTest::newRow("flowers 16 grown") << "Form12" << 3 << Values{16} << "12"
                                    << "4";
  QTest::newRow("ice cream A=3 for 15, 20 in the pocket") << "Form13" << 0 << Values{15, 20, 3} << "4"
                                                          << "5";
  QTest::newRow("paint A=12 B=12") << "Form13" << 1 << Values{12, 12} << "3"
                                   << "1";
  QTest::newRow("potatoes 12 kg in A=3 days, B=3") << "Form13" << 2 << Values{12, 3, 3} << "12"
                                                   << "4";
  QTest::newRow("tits A=20 B=4") << "Form13" << 3 << Values{20, 4} << "112"
                                 << "16";
  QTest::newRow("tits up to 1372") << "Form13" << 3 << Values{70, 14} << "1372"
                                   << "196";
  QTest::newRow("rectangle 14 dm around, 4 wide") << "Form14" << 0 << Values{14, 4} << "12"
                                                  << "40";
  QTest::newRow("rectangle up to 2401") << "Form14" << 0 << Values{196, 49} << "2401"
                                        << "2400";
  QTest::newRow("square from area 12 and side 6") << "Form14" << 1 << Values{12, 6} << "16"
                                                  << "12";
  QTest::newRow("room side 4 less 1 losing 4") << "Form14" << 2 << Values{4, 1, 4} << "16"
                                               << "9";
  QTest::newRow("plot 16 with a side of 4") << "Form14" << 3 << Values{16, 4} << "4"
                                            << "16";
}

// The worked examples, answered in the real box. The numbers come from the sheet's own draw function (the
// first seed that draws the example), so the expected answer is the sheet's formula, not the test's.
void SheetsGrades34Test::workedExamples() {
  QFETCH(QString, window);
  QFETCH(int, problem);
  QFETCH(Values, shown);
  QFETCH(QString, right);
  QFETCH(QString, wrong);
  const SheetData& data = Sheet(window);
  std::optional<ProblemNumbers> example;
  for (std::uint32_t seed = 0; seed < 1'000'000 && !example; ++seed) {
    Seed(seed);
    const ProblemNumbers drawn = DrawSheet(data)[problem];
    if (std::equal(shown.begin(), shown.end(), drawn.shown.begin())) {
      example = drawn;
    }
  }
  QVERIFY2(example.has_value(), "the sheet never draws this example");
  RunInSheet(window, [&](ProblemSheet& sheet) {
    SheetNumbers numbers = sheet.Numbers();
    numbers[problem] = *example;
    sheet.ShowNumbers(numbers);
    const ProblemRule& rule = Rule(window, problem);
    for (std::size_t k = 0; k < shown.size(); ++k) {
      QCOMPARE(sheet.findChild<QLabel*>(QString::fromLatin1(rule.slot_labels[k]))->text(),
               QString::number(shown[k]));
    }
    QCOMPARE(TypeAnswer(sheet, rule, wrong), std::optional<bool>(false));
    QCOMPARE(TypeAnswer(sheet, rule, right), std::optional<bool>(true));
  });
}

void SheetsGrades34Test::windowData_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("outer");
  QTest::addColumn<QList<QRect>>("panels");
  QTest::addColumn<QList<QRect>>("buttons");
  // Per problem: the prompt's place, the box, the correct and the wrong verdict's places.
  QTest::addColumn<QList<QPoint>>("prompts");
  QTest::addColumn<QList<QRect>>("boxes");
  QTest::addColumn<QList<QPoint>>("corrects");
  QTest::addColumn<QList<QPoint>>("wrongs");

  const QList<QPoint> grade4_prompts(4, QPoint(9, 122));
  const QList<QRect> grade4_boxes(4, QRect(89, 114, 121, 32));
  const QList<QPoint> grade4_corrects(4, QPoint(9, 151));
  const QList<QPoint> grade4_wrongs(4, QPoint(161, 151));
  const QList<QRect> grade4_buttons{{171, 421, 113, 33}, {403, 421, 97, 33}};

  QTest::newRow("Form11")
      << "Form11"
      << "3 класс. задачи на движение в 1 действие" << QSize(725, 491)
      << QList<QRect>{{4, 28, 345, 157}, {356, 27, 341, 158}, {4, 198, 345, 173}, {356, 198, 342, 173}}
      << QList<QRect>{{171, 415, 113, 33}, {403, 415, 97, 33}}
      << QList<QPoint>{{8, 85}, {4, 90}, {7, 102}, {4, 100}}
      << QList<QRect>{{81, 77, 121, 32}, {84, 82, 121, 32}, {87, 94, 121, 32}, {84, 92, 121, 32}}
      << QList<QPoint>{{6, 124}, {4, 124}, {5, 140}, {5, 138}}
      << QList<QPoint>{{158, 124}, {156, 124}, {157, 140}, {157, 138}};
  // The first box and the second prompt stand off the common answer row.
  QList<QPoint> two_step_prompts = grade4_prompts;
  two_step_prompts[1] = {9, 120};
  QList<QRect> two_step_boxes = grade4_boxes;
  two_step_boxes[0] = {90, 115, 121, 32};
  QTest::newRow("Form12")
      << "Form12"
      << "4 класс. Задачи в два действия" << QSize(726, 491)
      << QList<QRect>{{3, 27, 345, 189}, {356, 28, 345, 189}, {4, 228, 345, 189}, {356, 228, 345, 189}}
      << grade4_buttons << two_step_prompts << two_step_boxes << grade4_corrects << grade4_wrongs;
  QTest::newRow("Form13")
      << "Form13"
      << "4 класс. Задачи на приведение к единице" << QSize(722, 492)
      << QList<QRect>{{4, 28, 345, 181}, {355, 27, 334, 182}, {4, 220, 346, 189}, {356, 220, 333, 189}}
      << grade4_buttons << grade4_prompts << grade4_boxes << grade4_corrects << grade4_wrongs;
  QTest::newRow("Form14")
      << "Form14"
      << "4 класс. Задачи на вычисление площади" << QSize(722, 493)
      << QList<QRect>{{4, 28, 345, 189}, {356, 28, 350, 189}, {4, 228, 346, 189}, {356, 228, 349, 189}}
      << grade4_buttons << grade4_prompts << grade4_boxes << grade4_corrects << grade4_wrongs;
}

// The window, its panels, buttons and answer rows stand where the sheet's layout puts them, and the verdict
// labels it names are the ones the answers show.
void SheetsGrades34Test::windowData() {
  QFETCH(QString, window);
  QFETCH(QString, caption);
  QFETCH(QSize, outer);
  QFETCH(QList<QRect>, panels);
  QFETCH(QList<QRect>, buttons);
  QFETCH(QList<QPoint>, prompts);
  QFETCH(QList<QRect>, boxes);
  QFETCH(QList<QPoint>, corrects);
  QFETCH(QList<QPoint>, wrongs);
  RunInSheet(window, [&](ProblemSheet& sheet) {
    QCOMPARE(sheet.windowTitle(), caption);
    // The frame is 4 px on each side and the title bar 19 px.
    QCOMPARE(sheet.size(), outer - QSize(8, 27));
    for (int b = 0; b < 2; ++b) {
      auto* button = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(b + 1));
      QCOMPARE(button->geometry(), buttons[b]);
      QVERIFY(!button->font().bold());
    }
    QCOMPARE(sheet.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("Еще раз"));
    QCOMPARE(sheet.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("Выход"));
    for (int i = 0; i < kProblemCount; ++i) {
      auto* panel = sheet.findChild<QWidget*>(QStringLiteral("Panel%1").arg(i + 1));
      QCOMPARE(panel->geometry(), panels[i]);
      auto* box = panel->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
      QVERIFY(box != nullptr);
      QCOMPARE(box->geometry(), boxes[i]);
      const ProblemRule& rule = Rule(window, i);
      auto* correct = panel->findChild<QLabel*>(QString::fromLatin1(rule.correct));
      auto* wrong = panel->findChild<QLabel*>(QString::fromLatin1(rule.wrong));
      QVERIFY(correct != nullptr && wrong != nullptr);
      QCOMPARE(correct->text(), QStringLiteral("Ответ верный"));
      QCOMPARE(wrong->text(), QStringLiteral("Ответ неверный"));
      QCOMPARE(correct->pos(), corrects[i]);
      QCOMPARE(wrong->pos(), wrongs[i]);
      QCOMPARE(TextColour(correct), QColor(0, 128, 128));
      QCOMPARE(TextColour(wrong), QColor(255, 0, 0));
      const QList<QLabel*> prompt = panel->findChildren<QLabel*>();
      const auto found = std::find_if(prompt.begin(), prompt.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Ответ:");
      });
      QVERIFY(found != prompt.end());
      QCOMPARE((*found)->pos(), prompts[i]);
      QCOMPARE((*found)->buddy(), box);
    }
  });
}

void SheetsGrades34Test::captions_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<bool>("blue");  // a letter or a legend caption; else black words

  // Captions whose spaces, hyphens, letters and punctuation are easy to lose, at their places.
  const auto row = [](const char* window, const char* label, const char* text, QPoint at, bool blue) {
    QTest::addRow("%s %s", window, label)
        << QString::fromLatin1(window) << QString::fromLatin1(label) << QString::fromUtf8(text) << at << blue;
  };
  row("Form11", "Label26", "рублей в час. За сколько вре-", {110, 34}, false);
  row("Form11", "Label29", "мени там растаяли", {6, 59}, false);
  row("Form11", "Label35", "A", {91, 35}, true);
  row("Form11", "Label45", "B", {160, 58}, true);
  row("Form11", "Label46", "A=", {220, 59}, true);
  row("Form11", "Label47", "B=", {279, 59}, true);
  row("Form11", "Label43", "м/с. Какое растояние пробежал", {37, 32}, false);
  row("Form11", "Label18", "км/ч. Сколько времени", {128, 33}, false);
  row("Form12", "Label44", "B ", {273, 9}, true);
  row("Form12", "Label45", "C", {138, 28}, true);
  row("Form12", "Label48", "C=", {105, 88}, true);
  row("Form12", "Label5", "воды останется в бочке, если из нее ", {3, 49}, false);
  row("Form12", "Label20", "Каждый из ", {5, 9}, false);
  row("Form12", "Label23", "Сколько зерен склевала стая? ", {8, 60}, false);
  row("Form12", "Label30", "Юра вырастил ", {5, 3}, false);
  row("Form12", "Label35", "Остальные раздал по цветочку девочкам в классе. Сколько цветов ", {5, 43}, false);
  row("Form12", "Label50", "A=", {187, 85}, true);
  row("Form13", "Label33", "порций мороженого нужно зап-", {56, 8}, false);
  row("Form13", "Label3", "латить", {6, 34}, false);
  row("Form13", "Label17", "скамеек в парке. Сколь-", {116, 33}, false);
  row("Form13", "Label12", "ко нужно банок краски, чтобы покра-", {7, 58}, false);
  row("Form13", "Label16", "сить остальные", {4, 80}, false);
  row("Form13", "Label5", "Сколько порций мороженого может купить ", {5, 59}, false);
  row("Form13", "Label22", "картофеля. Сколько кг картофеля она ", {2, 34}, false);
  row("Form13", "Label59", "A", {244, 9}, true);
  row("Form13", "Label60", "B", {258, 36}, true);
  row("Form13", "Label62", "B=", {236, 60}, true);
  row("Form14", "Label20", "Если одну сторону квадратной ком-", {4, 3}, false);
  row("Form14", "Label22", "наты, длина которой", {3, 25}, false);
  row("Form14", "Label45", "м  уменьшили", {199, 25}, false);
  row("Form14", "Label44", "м2,", {263, 8}, false);
  row("Form14", "Label46", "м2. Какова была первоначальная", {44, 69}, false);
  row("Form14", "Label40", "м2. Одна из его", {186, 5}, false);
  row("Form14", "Label30", "Площадь участка ", {5, 5}, false);
  row("Form14", "Label1", "м. Найти длину", {163, 30}, false);
}

// With one-digit numbers in every slot nothing needs to make room, so every piece stands at its own place.
void SheetsGrades34Test::captions() {
  QFETCH(QString, window);
  QFETCH(QString, label);
  QFETCH(QString, text);
  QFETCH(QPoint, at);
  QFETCH(bool, blue);
  RunInSheet(window, [&](ProblemSheet& sheet) {
    SheetNumbers narrow{};
    for (ProblemNumbers& problem : narrow) {
      problem.shown.fill(1);
    }
    sheet.ShowNumbers(narrow);
    auto* piece = sheet.findChild<QLabel*>(label);
    QVERIFY(piece != nullptr);
    QCOMPARE(piece->text(), text);
    QCOMPARE(piece->pos(), at);
    QCOMPARE(TextColour(piece), blue ? QColor(0, 0, 255) : QColor(0, 0, 0));
    QCOMPARE(piece->font().pixelSize(), 16);
  });
}

// Each answer box of the motion sheet is followed by the unit of its answer, in black 19 px.
void SheetsGrades34Test::motionUnits() {
  struct Unit {
    const char* name;
    const char* text;
    QPoint at;
  };
  const Unit units[kProblemCount] = {{"Label5", "м/с", {211, 83}},
                                     {"Label19", "ч", {211, 87}},
                                     {"Label30", "ч", {211, 100}},
                                     {"Label44", "м", {211, 97}}};
  RunInSheet(QStringLiteral("Form11"), [&](ProblemSheet& sheet) {
    for (int i = 0; i < kProblemCount; ++i) {
      auto* panel = sheet.findChild<QWidget*>(QStringLiteral("Panel%1").arg(i + 1));
      auto* unit = panel->findChild<QLabel*>(QString::fromLatin1(units[i].name));
      QVERIFY(unit != nullptr);
      QCOMPARE(unit->text(), QString::fromUtf8(units[i].text));
      QCOMPARE(unit->pos(), units[i].at);
      QCOMPARE(TextColour(unit), QColor(0, 0, 0));
      QCOMPARE(unit->font().pixelSize(), 19);
      QVERIFY(!unit->isHidden());
      const QRect box = panel->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))->geometry();
      QVERIFY(unit->x() > box.right());
    }
  });
}

QTEST_MAIN(SheetsGrades34Test)
#include "test_sheets_grades_3_4.moc"
