// The numbers of every problem sheet: what each slot may show, how the shown numbers relate, which answer
// each problem accepts for them, and the sheets' worked examples answered in the real boxes. The rules
// come from sheet_rules.h; only ranges, relations and formulas bind a sheet, never the order in which it
// draws its numbers.
#include "core/random.h"
#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_catalog.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/sheets/sheet_names.h"
#include "tests/sheets/sheet_rules.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <optional>
#include <set>
#include <variant>
#include <vector>

using namespace cifrolad;
using namespace cifrolad::test;

namespace {

QString RangeText(const Range& range) {
  return QStringLiteral("%1..%2").arg(range.low).arg(range.high);
}

// What many draws owe a range.
QString Due(const Range& range) {
  return (range.reach == Reach::Every ? QStringLiteral("every value of ") : QStringLiteral("both ends of ")) +
         RangeText(range);
}

// Why the shown numbers break the problem's rule; empty when they keep it. The relations are only
// tried on numbers within their ranges, and the hidden numbers and the answer only where the relations
// hold, so that no formula divides by a number the rule does not allow.
QString Broken(const ProblemRule& rule, const Shown& shown) {
  for (std::size_t s = 0; s < shown.size(); ++s) {
    if (s >= rule.slot_rules.size()) {
      if (shown[s] != 0) {
        return QStringLiteral("a stray number %1 in place %2").arg(shown[s]).arg(s + 1);
      }
      continue;
    }
    const SlotRule& slot = rule.slot_rules[s];
    if (shown[s] < slot.range.low || shown[s] > slot.range.high) {
      return QStringLiteral("%1 (%2) shows %3, not %4")
          .arg(QString::fromUtf8(slot.label), QString::fromUtf8(slot.what))
          .arg(shown[s])
          .arg(RangeText(slot.range));
    }
  }
  for (const Relation& relation : rule.relations) {
    if (!relation.holds(shown)) {
      return QStringLiteral("not so: %1").arg(QString::fromUtf8(relation.what));
    }
  }
  for (const Hidden& hidden : rule.hidden) {
    const std::int64_t value = hidden.value(shown);
    if (value < hidden.range.low || value > hidden.range.high) {
      return QStringLiteral("%1 is %2, not %3")
          .arg(QString::fromUtf8(hidden.what))
          .arg(value)
          .arg(RangeText(hidden.range));
    }
  }
  const std::int64_t answer = rule.answer(shown);
  if (answer < rule.answer_range.low || answer > rule.answer_range.high) {
    return QStringLiteral("the answer is %1, not %2").arg(answer).arg(RangeText(rule.answer_range));
  }
  return {};
}

QString Describe(const Shown& shown) {
  QStringList numbers;
  for (const std::int32_t number : shown) {
    numbers << QString::number(number);
  }
  return numbers.join(QLatin1Char(' '));
}

// The values seen of one number. Every value seen lies in its range (checked draw by draw), so the range
// is covered when both ends were seen and, where every value is due, as many values as the range holds.
struct Seen {
  std::set<std::int64_t> values;

  bool Covers(const Range& range) const {
    if (values.empty() || *values.begin() != range.low || *values.rbegin() != range.high) {
      return false;
    }
    return range.reach == Reach::Ends ||
           static_cast<std::int64_t>(values.size()) == range.high - range.low + 1;
  }
  QString Text() const {
    if (values.empty()) {
      return QStringLiteral("nothing");
    }
    return QStringLiteral("%1 values in %2..%3")
        .arg(values.size())
        .arg(*values.begin())
        .arg(*values.rbegin());
  }
};

// What many draws of one problem reached: each slot, each hidden number, the answer.
struct Reached {
  std::vector<Seen> slot_values;
  std::vector<Seen> hidden;
  Seen answer;
};

enum class Outcome { Right, Wrong, NotANumber };

}  // namespace

Q_DECLARE_METATYPE(Outcome)

class SheetDrawsTest : public SheetFixture {
  Q_OBJECT

 private slots:
  void everySheetHasARule();
  void drawsKeepTheirRules_data();
  void drawsKeepTheirRules();
  void showsEachNumberInItsSlot_data();
  void showsEachNumberInItsSlot();
  void refreshesShowTheirDraws_data();
  void refreshesShowTheirDraws();
  void workedExamples_data();
  void workedExamples();
};

// The rules cover exactly the sheets the program makes, in the order it makes them.
void SheetDrawsTest::everySheetHasARule() {
  QStringList made;
  for (const SheetData* data : SheetCatalog()) {
    made << QString::fromUtf8(data->window.name);
  }
  QStringList ruled;
  for (const SheetRule& rule : SheetRules()) {
    ruled << QString::fromUtf8(rule.window);
  }
  QCOMPARE(ruled, made);
}

void SheetDrawsTest::drawsKeepTheirRules_data() {
  AddSheetRows();
}

// Many draws from a fixed seed: every shown number keeps its range and its relations to the others, the
// numbers behind them keep theirs, and the sheet expects exactly the formula over the shown numbers, as
// an integer or as a real quotient. Over all the draws every range is reached at both ends, and a number
// drawn on its own at every value between, so a range drawn too narrow or with gaps shows up as well as
// one drawn too wide.
void SheetDrawsTest::drawsKeepTheirRules() {
  const SheetRule& rule = CurrentSheet();
  const SheetData* data = DataOf(rule);
  QVERIFY(data != nullptr);
  QVERIFY(data->draw != nullptr);
  // Enough for the rarest end of any range (a product of two draws of some fifty values each) to turn
  // up about a dozen times, whatever the seed.
  constexpr int kDraws = 30000;
  std::array<Reached, kProblemCount> reached;
  for (int i = 0; i < kProblemCount; ++i) {
    reached[i].slot_values.resize(rule.problems[i].slot_rules.size());
    reached[i].hidden.resize(rule.problems[i].hidden.size());
  }
  Seed(20240901);
  for (int draw = 0; draw < kDraws; ++draw) {
    const SheetNumbers numbers = data->draw();
    for (int i = 0; i < kProblemCount; ++i) {
      const ProblemRule& problem = rule.problems[i];
      const Shown& shown = numbers[i].shown;
      const QString where =
          ProblemName(rule, i) + QStringLiteral(" showing ") + Describe(shown) + QStringLiteral(": ");
      const QString broken = Broken(problem, shown);
      QVERIFY2(broken.isEmpty(), qPrintable(where + broken));

      const std::int64_t answer = problem.answer(shown);
      const Answer& expected = numbers[i].expected;
      if (problem.comparison == Comparison::Real) {
        const auto* real = std::get_if<double>(&expected);
        QVERIFY2(real != nullptr, qPrintable(where + QStringLiteral("expects an integer, not a real")));
        QVERIFY2(*real == static_cast<double>(answer),
                 qPrintable(where + QStringLiteral("expects %1, not %2").arg(*real).arg(answer)));
      } else {
        const auto* integer = std::get_if<std::int32_t>(&expected);
        QVERIFY2(integer != nullptr, qPrintable(where + QStringLiteral("expects a real, not an integer")));
        QVERIFY2(*integer == answer,
                 qPrintable(where + QStringLiteral("expects %1, not %2").arg(*integer).arg(answer)));
      }

      for (std::size_t s = 0; s < problem.slot_rules.size(); ++s) {
        reached[i].slot_values[s].values.insert(shown[s]);
      }
      for (std::size_t h = 0; h < problem.hidden.size(); ++h) {
        reached[i].hidden[h].values.insert(problem.hidden[h].value(shown));
      }
      reached[i].answer.values.insert(answer);
    }
  }
  for (int i = 0; i < kProblemCount; ++i) {
    const ProblemRule& problem = rule.problems[i];
    const QString where = ProblemName(rule, i) + QStringLiteral(": ");
    for (std::size_t s = 0; s < problem.slot_rules.size(); ++s) {
      const SlotRule& slot = problem.slot_rules[s];
      QVERIFY2(reached[i].slot_values[s].Covers(slot.range),
               qPrintable(where + QStringLiteral("%1 (%2) came out %3, short of %4")
                                      .arg(QString::fromUtf8(slot.label), QString::fromUtf8(slot.what),
                                           reached[i].slot_values[s].Text(), Due(slot.range))));
    }
    for (std::size_t h = 0; h < problem.hidden.size(); ++h) {
      const Hidden& hidden = problem.hidden[h];
      QVERIFY2(reached[i].hidden[h].Covers(hidden.range),
               qPrintable(where + QStringLiteral("%1 came out %2, short of %3")
                                      .arg(QString::fromUtf8(hidden.what), reached[i].hidden[h].Text(),
                                           Due(hidden.range))));
    }
    QVERIFY2(reached[i].answer.Covers(problem.answer_range),
             qPrintable(where + QStringLiteral("the answer came out %1, short of %2")
                                    .arg(reached[i].answer.Text(), Due(problem.answer_range))));
  }
}

void SheetDrawsTest::showsEachNumberInItsSlot_data() {
  AddSheetRows();
}

// The formulas read the shown numbers in the reading order of the slots, so each number must land in
// its own slot and nowhere else: with a number no draw produces for every place, the labels of each
// panel that show one are exactly the rule's slots, each with the number of its place.
void SheetDrawsTest::showsEachNumberInItsSlot() {
  const SheetRule& rule = CurrentSheet();
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    const auto marker = [](int problem, std::size_t place) {
      return static_cast<std::int32_t>(9000 + 10 * problem + static_cast<int>(place));
    };
    SheetNumbers marked{};
    QSet<QString> markers;
    for (int i = 0; i < kProblemCount; ++i) {
      for (std::size_t s = 0; s < marked[i].shown.size(); ++s) {
        marked[i].shown[s] = marker(i, s);
        markers << QString::number(marker(i, s));
      }
    }
    sheet.ShowNumbers(marked);
    for (int i = 0; i < kProblemCount; ++i) {
      const auto* panel = sheet.findChild<QWidget*>(QString::fromUtf8(problem_sheet_names::kPanels[i]));
      QVERIFY(panel != nullptr);
      QStringList showing;
      for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (markers.contains(label->text())) {
          showing << label->objectName() + QLatin1Char('=') + label->text();
        }
      }
      QStringList expected;
      const std::vector<SlotRule>& slot_rules = rule.problems[i].slot_rules;
      for (std::size_t s = 0; s < slot_rules.size(); ++s) {
        expected << QString::fromUtf8(slot_rules[s].label) + QLatin1Char('=') + QString::number(marker(i, s));
      }
      showing.sort();
      expected.sort();
      QCOMPARE(showing, expected);
    }
  });
}

void SheetDrawsTest::refreshesShowTheirDraws_data() {
  AddSheetRows();
}

// As the pupil sees it, with the sheet drawing as it does for a pupil: after each "Еще раз" every slot
// shows a plain decimal number that keeps the rule, the answer worked out from the shown numbers is
// marked right and its neighbours wrong, and the numbers change from one refresh to the next.
void SheetDrawsTest::refreshesShowTheirDraws() {
  const SheetRule& rule = CurrentSheet();
  constexpr int kRefreshes = 30;
  RunInSheet(rule, [&](ProblemSheet& sheet) {
    auto* again = sheet.findChild<QPushButton*>(QString::fromUtf8(problem_sheet_names::kAgainButton));
    QVERIFY(again != nullptr);
    std::array<std::vector<QSet<int>>, kProblemCount> values;
    for (int i = 0; i < kProblemCount; ++i) {
      values[i].resize(rule.problems[i].slot_rules.size());
    }
    for (int refresh = 0; refresh < kRefreshes; ++refresh) {
      QTest::mouseClick(again, Qt::LeftButton);
      for (int i = 0; i < kProblemCount; ++i) {
        const ProblemRule& problem = rule.problems[i];
        const QList<QLabel*> slot_labels = Slots(sheet, i);
        Shown shown{};
        for (int s = 0; s < slot_labels.size(); ++s) {
          QVERIFY2(slot_labels[s] != nullptr, problem.slot_rules[s].label);
          const QString text = slot_labels[s]->text();
          bool ok = false;
          shown[s] = text.toInt(&ok);
          QVERIFY2(
              ok && text == QString::number(shown[s]),
              qPrintable(QString::fromUtf8(problem.slot_rules[s].label) + QStringLiteral(" shows ") + text));
          values[i][s] << shown[s];
        }
        const QString broken = Broken(problem, shown);
        QVERIFY2(broken.isEmpty(), qPrintable(ProblemName(rule, i) + QStringLiteral(": ") + broken));

        const qint64 answer = problem.answer(shown);
        QLineEdit* box = Box(sheet, i);
        for (const qint64 wrong : {answer + 1, answer - 1}) {
          Enter(box, QString::number(wrong));
          QVERIFY2(VerdictOf(sheet, i) == Verdict::Wrong,
                   qPrintable(ProblemName(rule, i) + QStringLiteral(" took %1").arg(wrong)));
        }
        Enter(box, QString::number(answer));
        QVERIFY2(VerdictOf(sheet, i) == Verdict::Correct,
                 qPrintable(ProblemName(rule, i) + QStringLiteral(" refused %1").arg(answer)));
      }
      if (QTest::currentTestFailed()) {
        return;
      }
    }
    for (int i = 0; i < kProblemCount; ++i) {
      for (std::size_t s = 0; s < values[i].size(); ++s) {
        QVERIFY2(values[i][s].size() > 1,
                 qPrintable(ProblemName(rule, i) +
                            QStringLiteral(": %1 showed one number only")
                                .arg(QString::fromUtf8(rule.problems[i].slot_rules[s].label))));
      }
    }
  });
  QCOMPARE(Messages(), QStringList());
}

void SheetDrawsTest::workedExamples_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("problem");
  QTest::addColumn<std::vector<int>>("shown");  // in the reading order of the slots
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Outcome>("outcome");
  // Each row is named by its window and what it shows.
  const auto row = [](const char* window, const char* example, int problem, std::vector<int> shown,
                      const char* typed, Outcome outcome) {
    QTest::addRow("%s %s", window, example)
        << QString::fromLatin1(window) << problem - 1 << shown << QString::fromUtf8(typed) << outcome;
  };
  using enum Outcome;
  // Addition: the sum, not the product; the last box keeps the focus.
  row(addition::kWindow, "2: A=3 B=4", 2, {3, 4}, "7", Right);
  row(addition::kWindow, "2: A=3 B=4, A*B", 2, {3, 4}, "12", Wrong);
  row(addition::kWindow, "4: A=9 B=9", 4, {9, 9}, "18", Right);
  // Subtraction: A - B is right, A + B and B - A are wrong.
  row(subtraction::kWindow, "1: A=12 B=5, A-B", 1, {12, 5}, "7", Right);
  row(subtraction::kWindow, "1: A=12 B=5, A+B", 1, {12, 5}, "17", Wrong);
  row(subtraction::kWindow, "1: A=12 B=5, B-A", 1, {12, 5}, "-7", Wrong);
  row(subtraction::kWindow, "3: A=10 B=1", 3, {10, 1}, "9", Right);
  row(subtraction::kWindow, "4: A=18 B=9", 4, {18, 9}, "9", Right);
  // Perimeter: the area is wrong unless it happens to equal the perimeter; length + width is wrong.
  row(perimeter::kWindow, "1: 3 x 6, area = perimeter", 1, {3, 6}, "18", Right);
  row(perimeter::kWindow, "1: 2 x 5, perimeter", 1, {2, 5}, "14", Right);
  row(perimeter::kWindow, "1: 2 x 5, area", 1, {2, 5}, "10", Wrong);
  row(perimeter::kWindow, "3: 2 x 5, length + width", 3, {2, 5}, "7", Wrong);
  row(perimeter::kWindow, "3: 7 x 3, perimeter", 3, {7, 3}, "20", Right);
  row(perimeter::kWindow, "2: side 4, area = perimeter", 2, {4}, "16", Right);
  row(perimeter::kWindow, "4: side 3, area", 4, {3}, "9", Wrong);
  row(perimeter::kWindow, "4: side 4, with its unit", 4, {4}, "16 м", NotANumber);
  // Grade 2 composite problems.
  row(grade2::kWindow, "1: A=5, 3 more", 1, {3, 5}, "13", Right);
  row(grade2::kWindow, "1: A=5, 3 more, the currant bush only", 1, {3, 5}, "8", Wrong);
  row(grade2::kWindow, "2: 7 kg oranges, 3 kg fewer", 2, {7, 3}, "11", Right);
  row(grade2::kWindow, "2: 7 kg oranges, 3 kg fewer, 7+3", 2, {7, 3}, "10", Wrong);
  row(grade2::kWindow, "3: A=2 B=3", 3, {2, 3}, "10", Right);
  row(grade2::kWindow, "3: A=2 B=3, without the bedroom", 3, {2, 3}, "5", Wrong);
  row(grade2::kWindow, "4: 4 boys, 2 more girls", 4, {4, 2}, "10", Right);
  // Grade 3 composite problems: a whole number typed with a fractional part is no whole number, even
  // where it equals the expected quotient.
  row(grade3::kWindow, "1: A=12 B=6 C=3", 1, {12, 6, 3}, "6", Right);
  row(grade3::kWindow, "1: A=12 B=6 C=3, 6,0", 1, {12, 6, 3}, "6,0", NotANumber);
  row(grade3::kWindow, "1: A=12 B=6 C=3, 6.0", 1, {12, 6, 3}, "6.0", NotANumber);
  row(grade3::kWindow, "1: A=12 B=6 C=3, A+B", 1, {12, 6, 3}, "18", Wrong);
  row(grade3::kWindow, "2: A=8 B=4 C=4", 2, {8, 4, 4}, "3", Right);
  row(grade3::kWindow, "2: A=8 B=4 C=4, 3,0", 2, {8, 4, 4}, "3,0", NotANumber);
  row(grade3::kWindow, "3: A=11 B=4", 3, {11, 4}, "3", Right);
  row(grade3::kWindow, "3: A=11 B=4, A-B", 3, {11, 4}, "7", Wrong);
  row(grade3::kWindow, "4: 5 m each, 4 m left", 4, {5, 4}, "19", Right);
  row(grade3::kWindow, "4: 5 m each, 4 m left, one buyer", 4, {5, 4}, "9", Wrong);
  // Motion.
  row(motion::kWindow, "1: 96 m in 4 s", 1, {96, 4}, "24", Right);
  row(motion::kWindow, "1: 96 m in 4 s, the time", 1, {96, 4}, "4", Wrong);
  row(motion::kWindow, "2: 66 km at 11 km/h", 2, {66, 11}, "6", Right);
  row(motion::kWindow, "2: 66 km at 11 km/h, the speed", 2, {66, 11}, "11", Wrong);
  row(motion::kWindow, "3: A=30 B=60", 3, {30, 60}, "2", Right);
  row(motion::kWindow, "3: A=30 B=60, one more hour", 3, {30, 60}, "3", Wrong);
  row(motion::kWindow, "4: 11 s at 6 m/s", 4, {11, 6}, "66", Right);
  row(motion::kWindow, "4: 11 s at 6 m/s, time + speed", 4, {11, 6}, "17", Wrong);
  row(motion::kWindow, "4: up to 826 m", 4, {59, 14}, "826", Right);
  row(motion::kWindow, "4: up to 826 m, one short", 4, {59, 14}, "825", Wrong);
  // Two steps.
  row(two_step::kWindow, "1: A=3 B=1 C=7", 1, {3, 1, 7}, "4", Right);
  row(two_step::kWindow, "1: A=3 B=1 C=7, the kettles' water", 1, {3, 1, 7}, "3", Wrong);
  row(two_step::kWindow, "2: 3 dolls holding 4 each", 2, {3, 4}, "15", Right);
  row(two_step::kWindow, "2: 3 dolls holding 4 each, the small ones", 2, {3, 4}, "12", Wrong);
  row(two_step::kWindow, "3: 3 sparrows, 4 and 3 grains", 3, {3, 4, 3}, "21", Right);
  row(two_step::kWindow, "3: 3 sparrows, 4 and 3 grains, wheat only", 3, {3, 4, 3}, "12", Wrong);
  row(two_step::kWindow, "4: 16 flowers", 4, {16}, "12", Right);
  row(two_step::kWindow, "4: 16 flowers, the teacher's quarter", 4, {16}, "4", Wrong);
  // Reduction to one.
  row(unit_reduction::kWindow, "1: A=3 for 15, 20 in the pocket", 1, {15, 20, 3}, "4", Right);
  row(unit_reduction::kWindow, "1: A=3 for 15, 20 in the pocket, the price", 1, {15, 20, 3}, "5", Wrong);
  row(unit_reduction::kWindow, "2: A=12 B=12", 2, {12, 12}, "3", Right);
  row(unit_reduction::kWindow, "2: A=12 B=12, B / A", 2, {12, 12}, "1", Wrong);
  row(unit_reduction::kWindow, "3: 12 kg in A=3 days, B=3", 3, {12, 3, 3}, "12", Right);
  row(unit_reduction::kWindow, "3: 12 kg in A=3 days, B=3, a day", 3, {12, 3, 3}, "4", Wrong);
  row(unit_reduction::kWindow, "4: A=20 B=4", 4, {20, 4}, "112", Right);
  row(unit_reduction::kWindow, "4: A=20 B=4, one day", 4, {20, 4}, "16", Wrong);
  row(unit_reduction::kWindow, "4: up to 1372", 4, {70, 14}, "1372", Right);
  row(unit_reduction::kWindow, "4: up to 1372, one day", 4, {70, 14}, "196", Wrong);
  // Area.
  row(area::kWindow, "1: 14 dm around, 4 wide", 1, {14, 4}, "12", Right);
  row(area::kWindow, "1: 14 dm around, 4 wide, 40", 1, {14, 4}, "40", Wrong);
  row(area::kWindow, "1: up to 2401", 1, {196, 49}, "2401", Right);
  row(area::kWindow, "1: up to 2401, one short", 1, {196, 49}, "2400", Wrong);
  row(area::kWindow, "2: area 12, side 6", 2, {12, 6}, "16", Right);
  row(area::kWindow, "2: area 12, side 6, the rectangle's", 2, {12, 6}, "12", Wrong);
  row(area::kWindow, "3: side 4 less 1, losing 4", 3, {4, 1, 4}, "16", Right);
  row(area::kWindow, "3: side 4 less 1, losing 4, the new area", 3, {4, 1, 4}, "9", Wrong);
  row(area::kWindow, "4: 16 with a side of 4", 4, {16, 4}, "4", Right);
  row(area::kWindow, "4: 16 with a side of 4, the area", 4, {16, 4}, "16", Wrong);
}

// The sheet's own draw is run until it shows the example's numbers, so the expected answer is the
// sheet's and not the test's; then the example's answer is typed into the real box.
void SheetDrawsTest::workedExamples() {
  QFETCH(QString, window);
  QFETCH(int, problem);
  QFETCH(std::vector<int>, shown);
  QFETCH(QString, typed);
  QFETCH(Outcome, outcome);
  const SheetRule& rule = RuleOf(window);
  const SheetData* data = DataOf(rule);
  QVERIFY(data != nullptr);

  std::optional<ProblemNumbers> example;
  Seed(1);
  for (int draw = 0; draw < 1000000 && !example; ++draw) {
    const ProblemNumbers drawn = data->draw()[problem];
    if (std::equal(shown.begin(), shown.end(), drawn.shown.begin())) {
      example = drawn;
    }
  }
  QVERIFY2(example.has_value(), "the sheet never draws the example's numbers");

  RunInSheet(rule, [&](ProblemSheet& sheet) {
    SheetNumbers numbers = sheet.Numbers();
    numbers[problem] = *example;
    sheet.ShowNumbers(numbers);
    const QList<QLabel*> slot_labels = Slots(sheet, problem);
    QCOMPARE(slot_labels.size(), static_cast<qsizetype>(shown.size()));
    for (std::size_t s = 0; s < shown.size(); ++s) {
      QVERIFY(slot_labels[s] != nullptr);
      QCOMPARE(slot_labels[s]->text(), QString::number(shown[s]));
    }
    QLineEdit* box = Box(sheet, problem);
    // The pupil clicks into the box first, so a wrong answer that leaves its text keeps the focus there.
    sheet.FocusControl(box);
    Enter(box, typed);
    switch (outcome) {
      case Outcome::Right:
        QCOMPARE(VerdictOf(sheet, problem), Verdict::Correct);
        QCOMPARE(box->text(), typed);
        QCOMPARE(Focused(sheet), problem + 1 < kProblemCount ? Box(sheet, problem + 1)->objectName()
                                                             : QString::fromUtf8(rule.last_focus));
        break;
      case Outcome::Wrong:
        QCOMPARE(VerdictOf(sheet, problem), Verdict::Wrong);
        QCOMPARE(box->text(), rule.clears_wrong ? QString() : typed);
        QCOMPARE(Focused(sheet), box->objectName());
        // The red verdict stays while the pupil types the next try.
        QTest::keyClicks(box, QStringLiteral("1"));
        QCOMPARE(VerdictOf(sheet, problem), Verdict::Wrong);
        break;
      case Outcome::NotANumber:
        QCOMPARE(Messages(), QStringList{kNotANumber});
        QCOMPARE(VerdictOf(sheet, problem), Verdict::None);
        QCOMPARE(box->text(), QString());
        QCOMPARE(Focused(sheet), box->objectName());
        break;
    }
  });
  if (outcome != Outcome::NotANumber) {
    QCOMPARE(Messages(), QStringList());
  }
}

CIFROLAD_TEST_MAIN(SheetDrawsTest)
#include "test_sheet_draws.moc"
