// The grade 1 subtraction, grade 2 perimeter, grade 2 composite and grade 3 composite sheets (Form7 to
// Form10): the order and ranges of their draws, the answer each problem accepts for the numbers it shows,
// the sheets' worked examples, and their texts. The mechanics every sheet shares (wrong-answer policy,
// focus, tab order, layout with the widest numbers) run over these sheets' rows in test_sheets.cpp.
#include "common/random.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_catalog.h"
#include "sheets/sheet_draw.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/modal_answer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

using namespace cifrolad;
using namespace cifrolad::test;

namespace {

struct Range {
  int low = 0;
  int high = 0;
};

// The shown numbers of one problem, in the reading order of its slots.
using Shown = std::vector<int>;

// What one problem of a sheet must show and accept, written from the sheet's description: the range of
// every slot, the answer as a formula over the shown numbers and its range, and what else the shown
// numbers always satisfy.
struct ProblemRule {
  std::vector<const char*> slot_names;
  std::vector<Range> ranges;
  std::function<int(const Shown&)> answer;
  Range answer_range;
  bool real = false;  // the answer is a real quotient that the typed integer must equal exactly
  std::function<bool(const Shown&)> holds = [](const Shown&) { return true; };
};

// One draw of the sheet's order: a uniform 0..n-1 drawn again while it is `floor` or less, and where its
// value turns up among the numbers the draw function returns.
struct DrawStep {
  int n = 0;
  int floor = 0;
  std::function<int(const SheetNumbers&)> value;
};

struct SheetRule {
  const char* window = "";
  const char* command = "";
  const char* caption = "";
  const char* instruction = "";
  std::array<ProblemRule, kProblemCount> problems;
  std::vector<DrawStep> draw_order;
};

int Expected(const SheetNumbers& numbers, int problem) {
  return std::get<std::int32_t>(numbers[problem].expected);
}

std::function<int(const SheetNumbers&)> ShownAt(int problem, int slot) {
  return [problem, slot](const SheetNumbers& numbers) { return numbers[problem].shown[slot]; };
}

std::function<int(const SheetNumbers&)> ExpectedOf(int problem) {
  return [problem](const SheetNumbers& numbers) { return Expected(numbers, problem); };
}

// The random factor of a product shown in `slot`, the other factor being C in `c_slot`.
std::function<int(const SheetNumbers&)> FactorAt(int problem, int slot, int c_slot) {
  return [=](const SheetNumbers& numbers) {
    return numbers[problem].shown[slot] / numbers[problem].shown[c_slot];
  };
}

const std::vector<SheetRule>& Rules() {
  static const std::vector<SheetRule> rules = [] {
    const Range digit{1, 9};
    // Form7: A = difference + B is shown first, B second; the answer is A - B.
    const auto subtraction = [digit](const char* a, const char* b) {
      return ProblemRule{.slot_names = {a, b},
                         .ranges = {{2, 18}, digit},
                         .answer = [](const Shown& s) { return s[0] - s[1]; },
                         .answer_range = digit};
    };
    const ProblemRule rectangle_1{.slot_names = {"Label2", "Label4"},
                                  .ranges = {digit, digit},
                                  .answer = [](const Shown& s) { return 2 * (s[0] + s[1]); },
                                  .answer_range = {4, 36}};
    ProblemRule rectangle_3 = rectangle_1;
    rectangle_3.slot_names = {"Label18", "Label20"};
    const auto square = [digit](const char* side) {
      return ProblemRule{.slot_names = {side},
                         .ranges = {digit},
                         .answer = [](const Shown& s) { return 4 * s[0]; },
                         .answer_range = {4, 36}};
    };
    const auto multiples_of_c = [](const Shown& s) { return s[0] % s[2] == 0 && s[1] % s[2] == 0; };

    return std::vector<SheetRule>{
        {.window = "Form7",
         .command = "N5",
         .caption = "1 класс. Задачи на вычитание",
         .instruction = "Label37",
         .problems = {subtraction("Label2", "Label4"), subtraction("Label10", "Label12"),
                      subtraction("Label18", "Label20"), subtraction("Label26", "Label34")},
         // D1..D4 (the answers), then S1..S4 (the shown B).
         .draw_order = {{10, 0, ExpectedOf(0)},
                        {10, 0, ExpectedOf(1)},
                        {10, 0, ExpectedOf(2)},
                        {10, 0, ExpectedOf(3)},
                        {10, 0, ShownAt(0, 1)},
                        {10, 0, ShownAt(1, 1)},
                        {10, 0, ShownAt(2, 1)},
                        {10, 0, ShownAt(3, 1)}}},
        {.window = "Form8",
         .command = "N6",
         .caption = "2 класс. Задачи на нахождение периметра",
         .instruction = "Label38",
         .problems = {rectangle_1, square("Label10"), rectangle_3, square("Label26")},
         // L1, S2, L3, S4, W1, W3.
         .draw_order = {{10, 0, ShownAt(0, 0)},
                        {10, 0, ShownAt(1, 0)},
                        {10, 0, ShownAt(2, 0)},
                        {10, 0, ShownAt(3, 0)},
                        {10, 0, ShownAt(0, 1)},
                        {10, 0, ShownAt(2, 1)}}},
        {.window = "Form9",
         .command = "N7",
         .caption = "2 класс. Составные задачи разных типов",
         .instruction = "Label37",
         .problems = {ProblemRule{
                          .slot_names = {"Label4", "Label2"},  // how many more, A on the raspberry bush
                          .ranges = {digit, digit},
                          .answer = [](const Shown& s) { return 2 * s[1] + s[0]; },
                          .answer_range = {3, 27}},
                      ProblemRule{
                          .slot_names = {"Label10", "Label18"},  // oranges, how many fewer tangerines
                          .ranges = {{2, 18}, digit},
                          .answer = [](const Shown& s) { return s[0] + (s[0] - s[1]); },
                          .answer_range = {3, 27},
                          .holds = [](const Shown& s) { return s[0] - s[1] >= 1 && s[0] - s[1] <= 9; }},
                      ProblemRule{.slot_names = {"Label20", "Label28"},  // A living room, B dining room
                                  .ranges = {digit, digit},
                                  .answer = [](const Shown& s) { return 2 * (s[0] + s[1]); },
                                  .answer_range = {4, 36}},
                      ProblemRule{.slot_names = {"Label30", "Label41"},  // boys, how many more girls
                                  .ranges = {digit, digit},
                                  .answer = [](const Shown& s) { return 2 * s[0] + s[1]; },
                                  .answer_range = {3, 27}}},
         // Raspberry bush, tangerines, living room, boys, then more on the currant bush, fewer
         // tangerines, dining room, more girls.
         .draw_order = {{10, 0, ShownAt(0, 1)},
                        {10, 0, [](const SheetNumbers& n) { return n[1].shown[0] - n[1].shown[1]; }},
                        {10, 0, ShownAt(2, 0)},
                        {10, 0, ShownAt(3, 0)},
                        {10, 0, ShownAt(0, 0)},
                        {10, 0, ShownAt(1, 1)},
                        {10, 0, ShownAt(2, 1)},
                        {10, 0, ShownAt(3, 1)}}},
        {.window = "Form10",
         .command = "N9",
         .caption = "3 класс. Составные задачи",
         .instruction = "Label37",
         .problems = {ProblemRule{.slot_names = {"Label2", "Label4", "Label42"},  // A, B, C
                                  .ranges = {{3, 126}, {3, 126}, {3, 9}},
                                  .answer = [](const Shown& s) { return (s[0] + s[1]) / s[2]; },
                                  .answer_range = {2, 28},
                                  .real = true,
                                  .holds = multiples_of_c},
                      ProblemRule{.slot_names = {"Label11", "Label19", "Label43"},  // A, B, C
                                  .ranges = {{3, 126}, {3, 81}, {3, 9}},
                                  .answer = [](const Shown& s) { return (s[0] + s[1]) / s[2]; },
                                  .answer_range = {2, 23},
                                  .real = true,
                                  .holds =
                                      [multiples_of_c](const Shown& s) {
                                        return multiples_of_c(s) && s[0] <= 14 * s[2] && s[1] <= 9 * s[2];
                                      }},
                      ProblemRule{.slot_names = {"Label20", "Label28"},  // A at first, B to the grandson
                                  .ranges = {{9, 42}, {4, 14}},
                                  .answer = [](const Shown& s) { return s[0] - 2 * s[1]; },
                                  .answer_range = {1, 14}},
                      ProblemRule{.slot_names = {"Label30", "Label41"},  // metres for each buyer, metres left
                                  .ranges = {{2, 14}, {4, 14}},
                                  .answer = [](const Shown& s) { return 3 * s[0] + s[1]; },
                                  .answer_range = {10, 56}}},
         // Problem by problem. A product's factor is drawn again while the product (factor x C) is 0,
         // which, C being at least 3, is drawing the factor again while it is 0.
         .draw_order = {{10, 2, ShownAt(0, 2)},
                        {15, 0, FactorAt(0, 1, 2)},
                        {15, 0, FactorAt(0, 0, 2)},
                        {10, 2, ShownAt(1, 2)},
                        {10, 0, FactorAt(1, 1, 2)},
                        {15, 0, FactorAt(1, 0, 2)},
                        {15, 3, ShownAt(2, 1)},
                        {15, 0, ExpectedOf(2)},
                        {15, 3, ShownAt(3, 1)},
                        {15, 1, ShownAt(3, 0)}}},
    };
  }();
  return rules;
}

const SheetData& DataOf(const char* window) {
  for (const SheetData* data : SheetCatalog()) {
    if (QString::fromUtf8(data->window.name) == QString::fromUtf8(window)) {
      return *data;
    }
  }
  qFatal("no sheet %s in the catalog", window);
}

// The draw NewProblems makes after its reseed: all problems at once, or problem 1 to 4 in turn.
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

Shown ShownOf(const ProblemNumbers& numbers, const ProblemRule& rule) {
  return Shown(numbers.shown.begin(),
               numbers.shown.begin() + static_cast<std::ptrdiff_t>(rule.slot_names.size()));
}

// The expected answer as the whole number the pupil types; a real quotient must be whole.
std::optional<int> WholeAnswer(const Answer& answer) {
  if (const auto* real = std::get_if<double>(&answer)) {
    if (std::floor(*real) != *real) {
      return std::nullopt;
    }
    return static_cast<int>(*real);
  }
  return std::get<std::int32_t>(answer);
}

QString RuleName(const SheetRule& rule, int problem) {
  return QStringLiteral("%1 problem %2").arg(QString::fromUtf8(rule.window)).arg(problem + 1);
}

QLineEdit* Box(const QWidget& sheet, int problem) {
  return sheet.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(problem + 1));
}

QLabel* Label(const QWidget& sheet, const char* name) {
  return sheet.findChild<QLabel*>(QString::fromUtf8(name));
}

bool Visible(const ProblemSheet& sheet, const char* verdict) {
  return !Label(sheet, verdict)->isHidden();
}

QString Focused(const QWidget& sheet) {
  return sheet.focusWidget() != nullptr ? sheet.focusWidget()->objectName() : QString();
}

// Types a new text into an answer box, letters of any alphabet included, and presses Enter there.
void Enter(QLineEdit* box, const QString& text) {
  box->clear();
  for (const QChar character : text) {
    if (character.unicode() < 0x80) {
      QTest::keyClick(box, character.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
  }
  QVERIFY2(box->text() == text, qPrintable(box->text()));
  QTest::keyClick(box, Qt::Key_Return);
}

enum class Outcome { Right, Wrong, NotANumber };

}  // namespace

Q_DECLARE_METATYPE(Outcome)

class SheetsForm7ToForm10Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void drawOrder_data();
  void drawOrder();
  void drawsReachTheirRanges_data();
  void drawsReachTheirRanges();
  void shownNumbersAndAnswers_data();
  void shownNumbersAndAnswers();
  void workedExamples_data();
  void workedExamples();
  void windowTexts_data();
  void windowTexts();
  void pieceTexts_data();
  void pieceTexts();

 private:
  static void AddRuleRows();
  static const SheetRule& Rule();
  // Opens the sheet from its menu command and runs `steps` inside its modal loop; the sheet is closed
  // afterwards however the steps end.
  void RunInSheet(const SheetRule& rule, const std::function<void(ProblemSheet&)>& steps);

  std::unique_ptr<Program> program_;
};

void SheetsForm7ToForm10Test::initTestCase() {
  program_ = StartUp();
}

void SheetsForm7ToForm10Test::cleanupTestCase() {
  program_.reset();
}

void SheetsForm7ToForm10Test::AddRuleRows() {
  QTest::addColumn<int>("sheet");
  for (int i = 0; i < static_cast<int>(Rules().size()); ++i) {
    QTest::newRow(Rules()[i].window) << i;
  }
}

const SheetRule& SheetsForm7ToForm10Test::Rule() {
  QFETCH(int, sheet);
  return Rules()[sheet];
}

void SheetsForm7ToForm10Test::RunInSheet(const SheetRule& rule,
                                         const std::function<void(ProblemSheet&)>& steps) {
  auto* command = program_->Main().findChild<QAction*>(QString::fromUtf8(rule.command));
  RunInModal(command, QString::fromUtf8(rule.window), [&](QWidget* window) {
    auto* sheet = qobject_cast<ProblemSheet*>(window);
    QVERIFY(sheet != nullptr);
    steps(*sheet);
  });
}

void SheetsForm7ToForm10Test::drawOrder_data() {
  AddRuleRows();
}

// Each number comes from the draw of its place in the sheet's order, with that draw's bound and re-draw
// condition: replaying the order on the same seed gives the same numbers.
void SheetsForm7ToForm10Test::drawOrder() {
  const SheetRule& rule = Rule();
  const SheetData& data = DataOf(rule.window);
  for (std::uint32_t seed : {1u, 5u, 77u, 2024u, 65535u}) {
    Seed(seed);
    std::vector<int> replayed;
    for (const DrawStep& step : rule.draw_order) {
      replayed.push_back(DrawAbove(step.n, step.floor));
    }
    Seed(seed);
    const SheetNumbers numbers = DrawSheet(data);
    for (std::size_t k = 0; k < rule.draw_order.size(); ++k) {
      QVERIFY2(rule.draw_order[k].value(numbers) == replayed[k],
               qPrintable(QStringLiteral("draw %1 with seed %2").arg(k + 1).arg(seed)));
    }
    // Nothing is drawn beyond the order: the generator goes on where the replay stopped.
    const int next = Draw(1000000);
    Seed(seed);
    for (const DrawStep& step : rule.draw_order) {
      DrawAbove(step.n, step.floor);
    }
    QCOMPARE(next, Draw(1000000));
  }
}

void SheetsForm7ToForm10Test::drawsReachTheirRanges_data() {
  AddRuleRows();
}

// Over many draws every shown number and every answer keeps to its range and reaches both of its ends,
// and the expected answer is the formula over the shown numbers.
void SheetsForm7ToForm10Test::drawsReachTheirRanges() {
  const SheetRule& rule = Rule();
  const SheetData& data = DataOf(rule.window);
  struct Seen {
    std::vector<Range> slot_ranges;
    Range answer{INT_MAX, INT_MIN};
  };
  std::array<Seen, kProblemCount> seen;
  for (int i = 0; i < kProblemCount; ++i) {
    seen[i].slot_ranges.assign(rule.problems[i].slot_names.size(), Range{INT_MAX, INT_MIN});
  }
  const auto widen = [](Range& range, int value) {
    range.low = std::min(range.low, value);
    range.high = std::max(range.high, value);
  };
  Seed(12345);
  for (int round = 0; round < 5000; ++round) {
    const SheetNumbers numbers = DrawSheet(data);
    for (int i = 0; i < kProblemCount; ++i) {
      const ProblemRule& problem = rule.problems[i];
      const Shown shown = ShownOf(numbers[i], problem);
      const std::optional<int> expected = WholeAnswer(numbers[i].expected);
      QVERIFY2(expected.has_value(), qPrintable(RuleName(rule, i)));
      QVERIFY2(std::holds_alternative<double>(numbers[i].expected) == problem.real,
               qPrintable(RuleName(rule, i)));
      QVERIFY2(*expected == problem.answer(shown), qPrintable(RuleName(rule, i)));
      QVERIFY2(problem.holds(shown), qPrintable(RuleName(rule, i)));
      widen(seen[i].answer, *expected);
      for (std::size_t s = 0; s < shown.size(); ++s) {
        widen(seen[i].slot_ranges[s], shown[s]);
      }
      // Unused slots stay 0, so nothing stray is shown.
      for (std::size_t s = shown.size(); s < numbers[i].shown.size(); ++s) {
        QCOMPARE(numbers[i].shown[s], 0);
      }
    }
  }
  for (int i = 0; i < kProblemCount; ++i) {
    const ProblemRule& problem = rule.problems[i];
    for (std::size_t s = 0; s < problem.slot_names.size(); ++s) {
      const QString where =
          RuleName(rule, i) + QStringLiteral(" ") + QString::fromUtf8(problem.slot_names[s]);
      QVERIFY2(seen[i].slot_ranges[s].low == problem.ranges[s].low, qPrintable(where));
      QVERIFY2(seen[i].slot_ranges[s].high == problem.ranges[s].high, qPrintable(where));
    }
    QVERIFY2(seen[i].answer.low == problem.answer_range.low, qPrintable(RuleName(rule, i)));
    QVERIFY2(seen[i].answer.high == problem.answer_range.high, qPrintable(RuleName(rule, i)));
  }
}

void SheetsForm7ToForm10Test::shownNumbersAndAnswers_data() {
  AddRuleRows();
}

// As the pupil sees it: after each "Еще раз" every slot shows a plain decimal number in its range, and
// the answer worked out from the shown numbers is marked right, one more than it wrong.
void SheetsForm7ToForm10Test::shownNumbersAndAnswers() {
  const SheetRule& rule = Rule();
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    auto* again = sheet.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    for (int refresh = 0; refresh < 40; ++refresh) {
      QTest::mouseClick(again, Qt::LeftButton);
      for (int i = 0; i < kProblemCount; ++i) {
        const ProblemRule& problem = rule.problems[i];
        const ProblemSpec& problem_data = sheet.Data().problems[i];
        Shown shown;
        for (std::size_t s = 0; s < problem.slot_names.size(); ++s) {
          const QString text = Label(sheet, problem.slot_names[s])->text();
          bool ok = false;
          const int value = text.toInt(&ok);
          QVERIFY2(ok && text == QString::number(value) && value >= problem.ranges[s].low &&
                       value <= problem.ranges[s].high,
                   qPrintable(QString::fromUtf8(problem.slot_names[s]) + QStringLiteral(" shows ") + text));
          shown.push_back(value);
        }
        QVERIFY2(problem.holds(shown), qPrintable(RuleName(rule, i)));
        const int answer = problem.answer(shown);
        QVERIFY(answer >= problem.answer_range.low && answer <= problem.answer_range.high);

        Enter(Box(sheet, i), QString::number(answer + 1));
        QVERIFY2(Visible(sheet, problem_data.wrong) && !Visible(sheet, problem_data.correct),
                 qPrintable(RuleName(rule, i)));
        Enter(Box(sheet, i), QString::number(answer));
        QVERIFY2(Visible(sheet, problem_data.correct) && !Visible(sheet, problem_data.wrong),
                 qPrintable(RuleName(rule, i)));
      }
      if (QTest::currentTestFailed()) {
        return;
      }
    }
  });
}

void SheetsForm7ToForm10Test::workedExamples_data() {
  QTest::addColumn<int>("sheet");
  QTest::addColumn<int>("problem");
  QTest::addColumn<std::vector<int>>("shown");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Outcome>("outcome");
  const auto row = [](const char* name, int sheet, int problem, std::vector<int> shown, const char* typed,
                      Outcome outcome) {
    QTest::newRow(name) << sheet << problem << shown << QString::fromUtf8(typed) << outcome;
  };
  // Form7: A - B is right, A + B and B - A are wrong.
  row("Form7 1: A=12 B=5, A-B", 0, 0, {12, 5}, "7", Outcome::Right);
  row("Form7 1: A=12 B=5, A+B", 0, 0, {12, 5}, "17", Outcome::Wrong);
  row("Form7 1: A=12 B=5, B-A", 0, 0, {12, 5}, "-7", Outcome::Wrong);
  row("Form7 3: A=10 B=1", 0, 2, {10, 1}, "9", Outcome::Right);
  row("Form7 4: A=18 B=9", 0, 3, {18, 9}, "9", Outcome::Right);
  // Form8: the area is wrong unless it happens to equal the perimeter; length + width is wrong.
  row("Form8 1: 3 x 6, area = perimeter", 1, 0, {3, 6}, "18", Outcome::Right);
  row("Form8 1: 2 x 5, perimeter", 1, 0, {2, 5}, "14", Outcome::Right);
  row("Form8 1: 2 x 5, area", 1, 0, {2, 5}, "10", Outcome::Wrong);
  row("Form8 3: 2 x 5, length + width", 1, 2, {2, 5}, "7", Outcome::Wrong);
  row("Form8 3: 7 x 3, perimeter", 1, 2, {7, 3}, "20", Outcome::Right);
  row("Form8 2: side 4, area = perimeter", 1, 1, {4}, "16", Outcome::Right);
  row("Form8 4: side 3, area", 1, 3, {3}, "9", Outcome::Wrong);
  row("Form8 4: side 4, with its unit", 1, 3, {4}, "16 м", Outcome::NotANumber);
  // Form9.
  row("Form9 1: A=5, 3 more", 2, 0, {3, 5}, "13", Outcome::Right);
  row("Form9 1: A=5, 3 more, the currant bush only", 2, 0, {3, 5}, "8", Outcome::Wrong);
  row("Form9 2: 7 kg oranges, 3 kg fewer", 2, 1, {7, 3}, "11", Outcome::Right);
  row("Form9 2: 7 kg oranges, 3 kg fewer, 7+3", 2, 1, {7, 3}, "10", Outcome::Wrong);
  row("Form9 3: A=2 B=3", 2, 2, {2, 3}, "10", Outcome::Right);
  row("Form9 3: A=2 B=3, without the bedroom", 2, 2, {2, 3}, "5", Outcome::Wrong);
  row("Form9 4: 4 boys, 2 more girls", 2, 3, {4, 2}, "10", Outcome::Right);
  // Form10: a whole number typed with a fractional part is no whole number, even where it equals the
  // expected quotient.
  row("Form10 1: A=12 B=6 C=3", 3, 0, {12, 6, 3}, "6", Outcome::Right);
  row("Form10 1: A=12 B=6 C=3, 6,0", 3, 0, {12, 6, 3}, "6,0", Outcome::NotANumber);
  row("Form10 1: A=12 B=6 C=3, 6.0", 3, 0, {12, 6, 3}, "6.0", Outcome::NotANumber);
  row("Form10 1: A=12 B=6 C=3, A+B", 3, 0, {12, 6, 3}, "18", Outcome::Wrong);
  row("Form10 2: A=8 B=4 C=4", 3, 1, {8, 4, 4}, "3", Outcome::Right);
  row("Form10 2: A=8 B=4 C=4, 3,0", 3, 1, {8, 4, 4}, "3,0", Outcome::NotANumber);
  row("Form10 3: A=11 B=4", 3, 2, {11, 4}, "3", Outcome::Right);
  row("Form10 3: A=11 B=4, A-B", 3, 2, {11, 4}, "7", Outcome::Wrong);
  row("Form10 4: 5 m each, 4 m left", 3, 3, {5, 4}, "19", Outcome::Right);
  row("Form10 4: 5 m each, 4 m left, one buyer", 3, 3, {5, 4}, "9", Outcome::Wrong);
}

// The sheet's own draw is run until it shows the example's numbers, so the expected answer is the
// sheet's and not the test's; then the example's answer is typed into the real box.
void SheetsForm7ToForm10Test::workedExamples() {
  QFETCH(int, sheet);
  QFETCH(int, problem);
  QFETCH(std::vector<int>, shown);
  QFETCH(QString, typed);
  QFETCH(Outcome, outcome);
  const SheetRule& rule = Rules()[sheet];
  const SheetData& data = DataOf(rule.window);

  std::optional<ProblemNumbers> example;
  Seed(1);
  for (int round = 0; round < 200000 && !example; ++round) {
    const ProblemNumbers drawn = DrawSheet(data)[problem];
    if (ShownOf(drawn, rule.problems[problem]) == shown) {
      example = drawn;
    }
  }
  QVERIFY2(example.has_value(), "the sheet never draws the example's numbers");

  RunInSheet(rule, [&](ProblemSheet& window) {
    SheetNumbers numbers = window.Numbers();
    numbers[problem] = *example;
    window.ShowNumbers(numbers);
    for (std::size_t s = 0; s < shown.size(); ++s) {
      QCOMPARE(Label(window, rule.problems[problem].slot_names[s])->text(), QString::number(shown[s]));
    }
    const ProblemSpec& problem_data = window.Data().problems[problem];
    QLineEdit* box = Box(window, problem);
    MessageBoxAnswerer answerer;
    // The pupil clicks into the box first, so a wrong answer that leaves its text keeps the focus there.
    window.FocusControl(box);
    Enter(box, typed);
    switch (outcome) {
      case Outcome::Right:
        QVERIFY(Visible(window, problem_data.correct));
        QVERIFY(!Visible(window, problem_data.wrong));
        QCOMPARE(box->text(), typed);
        QCOMPARE(Focused(window), problem + 1 < kProblemCount ? Box(window, problem + 1)->objectName()
                                                              : QStringLiteral("BitBtn1"));
        break;
      case Outcome::Wrong:
        QVERIFY(Visible(window, problem_data.wrong));
        QVERIFY(!Visible(window, problem_data.correct));
        QCOMPARE(box->text(), problem_data.on_wrong == WrongAnswer::Clear ? QString() : typed);
        QCOMPARE(Focused(window), box->objectName());
        // The red verdict stays while the pupil types the next try.
        QTest::keyClicks(box, QStringLiteral("1"));
        QVERIFY(Visible(window, problem_data.wrong));
        break;
      case Outcome::NotANumber:
        QCOMPARE(answerer.Texts(), QStringList{QStringLiteral("Введите число")});
        QVERIFY(!Visible(window, problem_data.correct));
        QVERIFY(!Visible(window, problem_data.wrong));
        QCOMPARE(box->text(), QString());
        QCOMPARE(Focused(window), box->objectName());
        break;
    }
    if (outcome != Outcome::NotANumber) {
      QCOMPARE(answerer.Texts(), QStringList());
    }
  });
}

void SheetsForm7ToForm10Test::windowTexts_data() {
  AddRuleRows();
}

void SheetsForm7ToForm10Test::windowTexts() {
  const SheetRule& rule = Rule();
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    QCOMPARE(sheet.windowTitle(), QString::fromUtf8(rule.caption));
    const QLabel* instruction = Label(sheet, rule.instruction);
    QVERIFY(instruction != nullptr);
    QCOMPARE(instruction->text(), QStringLiteral("Введите ответ и нажмите клавишу ENTER"));
    QCOMPARE(instruction->parentWidget(), &sheet);
    // Both buttons have regular text on these sheets.
    for (const char* name : {"BitBtn1", "BitBtn2"}) {
      QVERIFY2(!sheet.findChild<QPushButton*>(QString::fromLatin1(name))->font().bold(), name);
    }
    for (int i = 0; i < kProblemCount; ++i) {
      QCOMPARE(Box(sheet, i)->parentWidget()->objectName(), QStringLiteral("Panel%1").arg(i + 1));
      QCOMPARE(Box(sheet, i)->size(), QSize(121, 32));
      for (const char* slot : rule.problems[i].slot_names) {
        QCOMPARE(Label(sheet, slot)->parentWidget(), Box(sheet, i)->parentWidget());
      }
    }
  });
}

void SheetsForm7ToForm10Test::pieceTexts_data() {
  QTest::addColumn<int>("sheet");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("blue");
  const auto row = [](int sheet, const char* label, const char* text, bool blue) {
    QTest::addRow("%s %s", Rules()[sheet].window, label)
        << sheet << QString::fromUtf8(label) << QString::fromUtf8(text) << blue;
  };
  // Leading, trailing and double spaces, letters with their punctuation, legends and units.
  row(0, "Label5", " Сколько лет Пете?", false);
  row(0, "Label50", "она ", false);
  row(0, "Label21", "подарила подругам. Сколько хомячков ", false);
  row(0, "Label44", "B.", true);
  row(0, "Label56", "A=", true);
  row(1, "Label21", "м  и шириной", false);
  row(1, "Label35", "м  необходимо", false);
  row(1, "Label36", "закрепить плинтус. Сколько метров  плинтуса надо купить?", false);
  row(1, "Label34", "м ?", false);
  row(1, "Label37", "дм ?", false);
  row(2, "Label1", "На кусте малины жило ", false);
  row(2, "Label26", "домовят,  в", false);
  row(2, "Label31", "мальчиков - ", false);
  row(2, "Label22", "сколько в гостиной и столовой вместе. Сколько домовят жило в ", false);
  row(2, "Label43", "A=", true);
  row(3, "Label31", "м  ткани. После чего в нем осталось", false);
  row(3, "Label12", " в колонну рядами по ", false);
  row(3, "Label22", " конфет у нее осталось?", false);
  row(3, "Label44", "B.", true);
  row(3, "Label48", "C=", true);
}

void SheetsForm7ToForm10Test::pieceTexts() {
  QFETCH(int, sheet);
  QFETCH(QString, label);
  QFETCH(QString, text);
  QFETCH(bool, blue);
  auto* window = qobject_cast<ProblemSheet*>(FindWindow(QString::fromUtf8(Rules()[sheet].window)));
  QVERIFY(window != nullptr);
  const QLabel* piece = window->findChild<QLabel*>(label);
  QVERIFY(piece != nullptr);
  QCOMPARE(piece->text(), text);
  QCOMPARE(piece->palette().color(QPalette::WindowText), blue ? QColor(0, 0, 255) : QColor(0, 0, 0));
  QCOMPARE(piece->font().pixelSize(), 16);
}

QTEST_MAIN(SheetsForm7ToForm10Test)
#include "test_sheets_form7_to_form10.moc"
