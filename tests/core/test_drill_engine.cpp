// The drill engine without windows: draws for every setting, the answer check, the clock and the mark.
#include "core/drill_logic.h"
#include "core/drill_state.h"
#include "core/number_text.h"
#include "core/random.h"
#include "tests/support/test_main.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace cifrolad {
namespace {

// True when value * divisor is a whole number in lo..hi (the drawn raw value before division).
bool RawInRange(double value, int divisor, int lo, int hi) {
  // Multiplying by the divisor undoes the scaling of the draw. The product need not be exact: 0.07
  // * 100 comes out as 7.000000000000001, so the raw value is compared with its nearest whole
  // number instead of being tested for equality.
  const double raw = value * divisor;
  const double rounded = std::round(raw);
  // With divisor 100 and range 1..99, 0.35 gives 35 and passes, while 0.355 gives 35.5, half a
  // unit away from its rounded value, and fails.
  return std::fabs(raw - rounded) < 1e-6 && rounded >= lo && rounded <= hi;
}

DrillState StateFor(Level level, NumberKind kind, ArithmeticOperation op) {
  DrillState state;
  // ApplySettings receives the operation through the state, and the bounds depend on it (the
  // tables expect a second bound of 100 for hard + and 10 for hard *), so it must be set before
  // the call.
  state.Operation = op;
  ApplySettings(state, level, kind);
  return state;
}

}  // namespace

class TestDrillEngine : public QObject {
  Q_OBJECT

 private slots:
  void applySettings_data();
  void applySettings();
  void newExampleRanges_data();
  void newExampleRanges();
  void fixedSecondOperand_data();
  void fixedSecondOperand();
  void resetSettings();
  void exampleText_data();
  void exampleText();
  void filterAnswerKey_data();
  void filterAnswerKey();
  void submitAnswer_data();
  void submitAnswer();
  void clock_data();
  void clock();
  void mark_data();
  void mark();
};

// The bounds are exclusive: a bound of 10 goes with raw draws of 1..9, which newExampleRanges
// checks. A decimal drill keeps the whole-number bounds and divides the draws afterwards, so
// advanced decimal division, with 10000, 10 and 1000, yields an a of 0.001..9.999 and a b of
// 0.001..0.009.
void TestDrillEngine::applySettings_data() {
  QTest::addColumn<Level>("level");
  QTest::addColumn<NumberKind>("kind");
  QTest::addColumn<ArithmeticOperation>("op");
  QTest::addColumn<int>("max_first");
  QTest::addColumn<int>("max_second");
  QTest::addColumn<int>("divisor");
  QTest::newRow("beginner whole +") << Level::Beginner << NumberKind::Whole << ArithmeticOperation::Add << 10
                                    << 10 << 1;
  QTest::newRow("beginner decimal :")
      << Level::Beginner << NumberKind::Decimal << ArithmeticOperation::Divide << 10 << 10 << 10;
  QTest::newRow("intermediate whole *")
      << Level::Intermediate << NumberKind::Whole << ArithmeticOperation::Multiply << 100 << 10 << 1;
  QTest::newRow("intermediate decimal -")
      << Level::Intermediate << NumberKind::Decimal << ArithmeticOperation::Subtract << 100 << 10 << 100;
  QTest::newRow("hard whole +") << Level::Hard << NumberKind::Whole << ArithmeticOperation::Add << 1000 << 100
                                << 1;
  QTest::newRow("hard decimal *") << Level::Hard << NumberKind::Decimal << ArithmeticOperation::Multiply
                                  << 1000 << 10 << 1000;
  QTest::newRow("advanced whole -") << Level::Advanced << NumberKind::Whole << ArithmeticOperation::Subtract
                                    << 10000 << 100 << 1;
  QTest::newRow("advanced decimal :")
      << Level::Advanced << NumberKind::Decimal << ArithmeticOperation::Divide << 10000 << 10 << 1000;
}

void TestDrillEngine::applySettings() {
  QFETCH(Level, level);
  QFETCH(NumberKind, kind);
  QFETCH(ArithmeticOperation, op);
  const DrillState state = StateFor(level, kind, op);
  QTEST(state.MaxFirst, "max_first");
  QTEST(state.MaxSecond, "max_second");
  QTEST(state.Divisor, "divisor");
}

void TestDrillEngine::newExampleRanges_data() {
  QTest::addColumn<Level>("level");
  QTest::addColumn<NumberKind>("kind");
  QTest::addColumn<ArithmeticOperation>("op");
  // These names are indexed by the same numbers that are cast to Level and NumberKind below, so
  // their order has to follow the enumerators; otherwise a row would run one setting under
  // another's name.
  static const char* const kLevels[] = {"beginner", "intermediate", "hard", "advanced"};
  static const char* const kKinds[] = {"whole", "decimal"};
  for (int level = 0; level < 4; ++level) {
    for (int kind = 0; kind < 2; ++kind) {
      for (const ArithmeticOperation op : {ArithmeticOperation::Add, ArithmeticOperation::Subtract,
                                           ArithmeticOperation::Multiply, ArithmeticOperation::Divide}) {
        QTest::addRow("%s %s %s", kLevels[level], kKinds[kind], qPrintable(OpSign(op)))
            << static_cast<Level>(level) << static_cast<NumberKind>(kind) << op;
      }
    }
  }
}

// Over many draws, a and b stay in their ranges and the example reads as a true equation.
void TestDrillEngine::newExampleRanges() {
  QFETCH(Level, level);
  QFETCH(NumberKind, kind);
  QFETCH(ArithmeticOperation, op);
  static constexpr int kMaxA[] = {9, 99, 999, 9999};
  const bool add_or_subtract = op == ArithmeticOperation::Add || op == ArithmeticOperation::Subtract;
  // The comparison relies on Level's enumerators ascending in difficulty. Hard addition allows a b
  // of up to 99, hard multiplication up to 9, and beginner addition up to 9 as well.
  const int max_b = level >= Level::Hard && add_or_subtract ? 99 : 9;
  DrillState state = StateFor(level, kind, op);
  // The seed depends on nothing but the row: level 2, kind 1 and operation n give 210 + n. The
  // factors keep the rows' seeds apart as long as the operation's number stays below ten.
  Seed(static_cast<std::uint32_t>(static_cast<int>(level) * 100 + static_cast<int>(kind) * 10 +
                                  static_cast<int>(op)));
  for (int i = 0; i < 2000; ++i) {
    NewExample(state);
    const double b = state.SecondOperand;
    // For - and : the drawn a is the answer; for + and * it is the left operand.
    const double a = op == ArithmeticOperation::Subtract || op == ArithmeticOperation::Divide
                         ? state.ExpectedResult
                         : state.FirstOperand;
    QVERIFY2(RawInRange(a, state.Divisor, 1, kMaxA[static_cast<int>(level)]), qPrintable(QString::number(a)));
    QVERIFY2(RawInRange(b, state.Divisor, 1, max_b), qPrintable(QString::number(b)));
    switch (op) {
      case ArithmeticOperation::Add:
        QCOMPARE(state.ExpectedResult, a + b);
        break;
      case ArithmeticOperation::Subtract:
        // Subtraction is built backwards: the answer and b are drawn and their sum is shown as the
        // left operand. Draws of 3 and 5 read 8-5=3, so the answer cannot reach zero or below.
        QCOMPARE(state.FirstOperand, a + b);
        QVERIFY(state.ExpectedResult > 0);
        break;
      case ArithmeticOperation::Multiply:
        QCOMPARE(state.ExpectedResult, a * b);
        break;
      case ArithmeticOperation::Divide:
        QCOMPARE(state.FirstOperand, a * b);
        // Every division comes out exactly: the shown quotient's text is the answer's text.
        QCOMPARE(RealToText(state.FirstOperand / b, QLatin1Char(',')),
                 RealToText(state.ExpectedResult, QLatin1Char(',')));
        break;
    }
  }
}

// With an a of up to 9.999, 1e308 * a can pass the largest double, about 1.8e308, while 1e300 * a
// cannot. Division shows a * b as its left operand, so it overflows like multiplication and also
// rules out a zero divisor. Addition has room even at 1e306.
void TestDrillEngine::fixedSecondOperand_data() {
  QTest::addColumn<ArithmeticOperation>("op");
  QTest::addColumn<double>("fixed");
  QTest::addColumn<bool>("usable");
  QTest::newRow("5 with decimals stays 5") << ArithmeticOperation::Add << 5.0 << true;
  QTest::newRow("0 with +") << ArithmeticOperation::Add << 0.0 << true;
  QTest::newRow("negative with -") << ArithmeticOperation::Subtract << -3.0 << true;
  QTest::newRow("fraction with *") << ArithmeticOperation::Multiply << 0.25 << true;
  QTest::newRow("0 with : cannot divide") << ArithmeticOperation::Divide << 0.0 << false;
  QTest::newRow("huge with * overflows") << ArithmeticOperation::Multiply << 1e308 << false;
  QTest::newRow("huge with : overflows") << ArithmeticOperation::Divide << -1e308 << false;
  QTest::newRow("huge with + still finite") << ArithmeticOperation::Add << 1e306 << true;
  QTest::newRow("large with * fits") << ArithmeticOperation::Multiply << 1e300 << true;
}

void TestDrillEngine::fixedSecondOperand() {
  QFETCH(ArithmeticOperation, op);
  QFETCH(double, fixed);
  // The advanced decimal setting has a divisor of 1000, so a fixed 5 that was scaled like a drawn
  // b would turn into 0.005 and fail the comparison below.
  DrillState state = StateFor(Level::Advanced, NumberKind::Decimal, op);
  state.FixedSecond = true;
  state.SecondOperand = fixed;
  QTEST(FixedOperandUsable(state), "usable");
  if (!FixedOperandUsable(state)) {
    return;
  }
  for (int i = 0; i < 200; ++i) {
    NewExample(state);
    QCOMPARE(state.SecondOperand, fixed);
    // Both fields are checked because the large number lands in different places: in
    // ExpectedResult for + and *, in FirstOperand for - and :.
    QVERIFY(std::isfinite(state.FirstOperand));
    QVERIFY(std::isfinite(state.ExpectedResult));
  }
}

void TestDrillEngine::resetSettings() {
  // The state starts away from beginner whole addition, so that settings left untouched by the
  // reset show up below.
  DrillState state = StateFor(Level::Hard, NumberKind::Decimal, ArithmeticOperation::Divide);
  state.TimeLimited = true;
  state.TimeLimit = 90;
  state.FixedSecond = true;
  state.PupilName = QStringLiteral(" Маша");
  state.SolvedCount = 4;
  state.ErrorCount = 2;
  state.ClockValue = 17;
  ResetSettings(state);
  QCOMPARE(state.TimeLimited, false);
  QCOMPARE(state.TimeLimit, 0);
  QCOMPARE(state.FixedSecond, false);
  QCOMPARE(state.Operation, ArithmeticOperation::Add);
  QCOMPARE(OpSign(state.Operation), QStringLiteral("+"));
  QCOMPARE(state.MaxFirst, 10);
  QCOMPARE(state.MaxSecond, 10);
  QCOMPARE(state.Divisor, 1);
  // The drill's own data survives a reset.
  QCOMPARE(state.PupilName, QStringLiteral(" Маша"));
  QCOMPARE(state.SolvedCount, 4);
  QCOMPARE(state.ErrorCount, 2);
  QCOMPARE(state.ClockValue, 17);
}

// The text joins the operands, the sign and "=" without spaces or brackets, so subtracting -3 from
// 4 reads "4--3=". Nothing is calculated, which is why 0:0 is a valid row.
void TestDrillEngine::exampleText_data() {
  QTest::addColumn<double>("first");
  QTest::addColumn<ArithmeticOperation>("op");
  QTest::addColumn<double>("second");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("text");
  QTest::newRow("whole") << 12.0 << ArithmeticOperation::Add << 7.0 << QChar(',') << "12+7=";
  QTest::newRow("comma") << 0.5 << ArithmeticOperation::Multiply << 3.0 << QChar(',') << "0,5*3=";
  QTest::newRow("point") << 0.5 << ArithmeticOperation::Multiply << 3.0 << QChar('.') << "0.5*3=";
  QTest::newRow("negative fixed") << 4.0 << ArithmeticOperation::Subtract << -3.0 << QChar(',') << "4--3=";
  QTest::newRow("division") << 0.0 << ArithmeticOperation::Divide << 0.0 << QChar(',') << "0:0=";
}

void TestDrillEngine::exampleText() {
  QFETCH(double, first);
  QFETCH(ArithmeticOperation, op);
  QFETCH(double, second);
  QFETCH(QChar, separator);
  DrillState state;
  state.FirstOperand = first;
  state.SecondOperand = second;
  state.Operation = op;
  QTEST(ExampleText(state, separator), "text");
}

// With a comma as separator, both '.' and ',' type a comma, and a second one is dropped. With a
// point, a second point gets through. A letter passes too; such texts are turned down later, as
// the "two separators" and "seven" rows of submitAnswer show.
void TestDrillEngine::filterAnswerKey_data() {
  QTest::addColumn<QChar>("typed");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("inserted");  // empty: dropped
  QTest::newRow("point becomes comma") << QChar('.') << "1" << QChar(',') << ",";
  QTest::newRow("comma stays comma") << QChar(',') << "1" << QChar(',') << ",";
  QTest::newRow("second comma dropped") << QChar(',') << "1," << QChar(',') << "";
  QTest::newRow("point after comma dropped") << QChar('.') << "1," << QChar(',') << "";
  QTest::newRow("comma becomes point") << QChar(',') << "1" << QChar('.') << ".";
  QTest::newRow("second point accepted") << QChar('.') << "1." << QChar('.') << ".";
  QTest::newRow("digit") << QChar('7') << "1," << QChar(',') << "7";
  QTest::newRow("letter") << QChar(u'я') << "" << QChar(',') << "я";
}

void TestDrillEngine::filterAnswerKey() {
  QFETCH(QChar, typed);
  QFETCH(QString, box);
  QFETCH(QChar, separator);
  const std::optional<QChar> result = FilterAnswerKey(typed, box, separator);
  // A dropped key comes back as an empty optional and is turned into an empty string to match the
  // column; an inserted key gives a string of one character, so the two cannot be confused.
  QTEST(result ? QString(*result) : QString(), "inserted");
}

void TestDrillEngine::submitAnswer_data() {
  QTest::addColumn<double>("first");
  QTest::addColumn<ArithmeticOperation>("op");
  QTest::addColumn<double>("second");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("outcome");
  const int no = static_cast<int>(AnswerOutcome::NotANumber);
  const int wrong = static_cast<int>(AnswerOutcome::Wrong);
  const int right = static_cast<int>(AnswerOutcome::Correct);
  // In binary 0.1 + 0.2 is 0.30000000000000004, not the double nearest 0.3. The answer counts as
  // right because both sides are compared as texts of at most 15 digits, and both read 0,3.
  QTest::newRow("0,1+0,2 = 0,3") << 0.1 << ArithmeticOperation::Add << 0.2 << QChar(',') << "0,3" << right;
  QTest::newRow("0.1+0.2 = 0.3") << 0.1 << ArithmeticOperation::Add << 0.2 << QChar('.') << "0.3" << right;
  QTest::newRow("7,00") << 3.0 << ArithmeticOperation::Add << 4.0 << QChar(',') << "7,00" << right;
  // Written with 15 significant digits this answer is 7. The "15th digit counts" row has one zero
  // fewer, keeps its last digit and is wrong.
  QTest::newRow("16th digit lost") << 3.0 << ArithmeticOperation::Add << 4.0 << QChar(',')
                                   << "7,000000000000001" << right;
  // TextToReal refuses a tab, so the white space around the answer must be gone before the number
  // is read.
  QTest::newRow("spaces around") << 3.0 << ArithmeticOperation::Add << 4.0 << QChar(',') << "  7\t" << right;
  QTest::newRow("1e1") << 5.0 << ArithmeticOperation::Add << 5.0 << QChar(',') << "1e1" << right;
  QTest::newRow("8 is wrong") << 3.0 << ArithmeticOperation::Add << 4.0 << QChar(',') << "8" << wrong;
  QTest::newRow("15th digit counts") << 3.0 << ArithmeticOperation::Add << 4.0 << QChar(',')
                                     << "7,00000000000001" << wrong;
  // The sum at the top of the range is shown rounded up to 15 digits, and that text is its answer.
  QTest::newRow("the largest sum as shown")
      << 3.0 << ArithmeticOperation::Add << std::numeric_limits<double>::max() << QChar(',')
      << "1,79769313486232E308" << right;
  QTest::newRow("seven") << 3.0 << ArithmeticOperation::Add << 4.0 << QChar(',') << "seven" << no;
  QTest::newRow("empty") << 3.0 << ArithmeticOperation::Add << 4.0 << QChar(',') << "" << no;
  // A text with the wrong separator is not a number rather than a wrong answer, so it costs the
  // pupil no error.
  QTest::newRow("point under comma locale")
      << 0.1 << ArithmeticOperation::Add << 0.2 << QChar(',') << "0.3" << no;
  QTest::newRow("two separators") << 0.1 << ArithmeticOperation::Add << 0.2 << QChar('.') << "0..3" << no;
}

void TestDrillEngine::submitAnswer() {
  QFETCH(double, first);
  QFETCH(ArithmeticOperation, op);
  QFETCH(double, second);
  QFETCH(QChar, separator);
  QFETCH(QString, typed);
  QFETCH(int, outcome);
  DrillState state;
  state.Operation = op;
  state.FirstOperand = first;
  state.SecondOperand = second;
  // Every row adds, so the sum is the expected result; a row with another operation would need its
  // own rule here.
  state.ExpectedResult = first + second;
  // The counters start at 1 and EnteredValue at -1 so that a field left alone can be told from one
  // set to zero.
  state.ErrorCount = 1;
  state.SolvedCount = 1;
  state.EnteredValue = -1;
  const QString example = ExampleText(state, separator);

  QCOMPARE(static_cast<int>(SubmitAnswer(state, typed, separator)), outcome);
  switch (static_cast<AnswerOutcome>(outcome)) {
    case AnswerOutcome::NotANumber:
      QCOMPARE(state.ErrorCount, 1);
      QCOMPARE(state.SolvedCount, 1);
      QCOMPARE(state.EnteredValue, -1.0);
      QCOMPARE(ExampleText(state, separator), example);
      break;
    case AnswerOutcome::Wrong:
      QCOMPARE(state.ErrorCount, 2);
      QCOMPARE(state.SolvedCount, 1);
      QCOMPARE(ExampleText(state, separator), example);
      QVERIFY(state.ExpectedText != state.EnteredText);
      break;
    case AnswerOutcome::Correct:
      QCOMPARE(state.ErrorCount, 1);
      QCOMPARE(state.SolvedCount, 2);
      // These texts belong to the example just solved, so drawing the next one must not overwrite
      // ExpectedText.
      QCOMPARE(state.EnteredText, state.ExpectedText);
      // The next example was drawn from the (default) beginner bounds.
      QVERIFY(state.FirstOperand >= 1 && state.FirstOperand <= 9);
      QCOMPARE(state.ExpectedResult, state.FirstOperand + state.SecondOperand);
      break;
  }
}

void TestDrillEngine::clock_data() {
  QTest::addColumn<bool>("limited");
  QTest::addColumn<int>("limit");
  QTest::addColumn<int>("ticks");          // ticks given (fewer if time runs out first)
  QTest::addColumn<bool>("finish");        // "Закончить" after the ticks
  QTest::addColumn<QStringList>("shown");  // every time shown before time up, in order
  QTest::addColumn<int>("time_up_at");     // tick number of time up, 0 for none
  QTest::addColumn<int>("reported");       // ClockValue for the result window
  QTest::newRow("up 3 then finish") << false << 0 << 3 << true
                                    << QStringList{"00:00:01", "00:00:02", "00:00:03"} << 0 << 3;
  // The tick that ends the time is not shown, so a limit of 5 gives four texts. Six ticks are
  // offered and the loop in clock stops after the fifth.
  QTest::newRow("limit 5 runs out") << true << 5 << 6 << false
                                    << QStringList{"00:00:04", "00:00:03", "00:00:02", "00:00:01"} << 5 << 5;
  // After three ticks 2 seconds are left on the clock; FinishDrill turns that into the time spent,
  // 5 - 2 = 3.
  QTest::newRow("limit 5 finish after 3")
      << true << 5 << 3 << true << QStringList{"00:00:04", "00:00:03", "00:00:02"} << 0 << 3;
  // A limit of zero is still a limit: the first tick ends the drill with nothing shown.
  QTest::newRow("zero limit runs out at once") << true << 0 << 1 << false << QStringList{} << 1 << 0;
  QStringList minute;
  for (int left = 59; left >= 1; --left) {
    minute << QStringLiteral("00:00:%1").arg(left, 2, 10, QLatin1Char('0'));
  }
  QTest::newRow("one minute runs out") << true << 60 << 60 << false << minute << 60 << 60;
}

void TestDrillEngine::clock() {
  QFETCH(bool, limited);
  QFETCH(int, limit);
  QFETCH(int, ticks);
  QFETCH(bool, finish);
  QFETCH(QStringList, shown);
  QFETCH(int, time_up_at);
  DrillState state;
  state.TimeLimited = limited;
  state.TimeLimit = limit;
  state.SolvedCount = 3;
  state.ErrorCount = 3;
  StartDrill(state);
  QCOMPARE(state.SolvedCount, 0);
  QCOMPARE(state.ErrorCount, 0);
  QCOMPARE(state.ClockValue, limit);

  QStringList texts;
  int time_up = 0;
  // Stops at the first TimeUp, so no tick is given to a drill that is over. time_up stays 0 when
  // the time does not run out.
  for (int tick = 1; tick <= ticks && time_up == 0; ++tick) {
    if (ClockTick(state) == TickOutcome::TimeUp) {
      time_up = tick;
    } else {
      texts << TimeToText(state.ClockValue);
    }
  }
  QCOMPARE(time_up, time_up_at);
  QCOMPARE(texts, shown);
  if (finish) {
    FinishDrill(state);
  }
  // If the time ran out, FinishDrill is not called, so the last ClockTick itself must leave the
  // full limit in ClockValue: 5 for a limit of 5.
  QTEST(state.ClockValue, "reported");
}

// percent is errors * 100 / solved, so it may exceed 100: one solved and two errors give 200. In
// these rows no errors earn "5", 50 % earns "4", 58.3 % to 66.7 % earn "3", and 75 % and 200 %
// earn "2".
void TestDrillEngine::mark_data() {
  QTest::addColumn<int>("solved");
  QTest::addColumn<int>("errors");
  QTest::addColumn<QString>("mark");
  QTest::addColumn<double>("percent");  // -1: not computed
  QTest::newRow("10/0") << 10 << 0 << "5" << 0.0;
  QTest::newRow("10/5 p=50") << 10 << 5 << "4" << 50.0;
  QTest::newRow("10/6 p=60") << 10 << 6 << "3" << 60.0;
  QTest::newRow("3/2 p=66.7") << 3 << 2 << "3" << 200.0 / 3;
  QTest::newRow("4/3 p=75") << 4 << 3 << "2" << 75.0;
  QTest::newRow("1/2 p=200") << 1 << 2 << "2" << 200.0;
  QTest::newRow("12/7 p=58.3") << 12 << 7 << "3" << 700.0 / 12;
  // With nothing solved there is nothing to divide by: the percentage stays empty and the mark is
  // "2", even without errors.
  QTest::newRow("0/0") << 0 << 0 << "2" << -1.0;
  QTest::newRow("0/9") << 0 << 9 << "2" << -1.0;
}

void TestDrillEngine::mark() {
  QFETCH(int, solved);
  QFETCH(int, errors);
  QFETCH(double, percent);
  DrillState state;
  state.SolvedCount = solved;
  state.ErrorCount = errors;
  const Mark mark = ComputeMark(state);
  QTEST(mark.text, "mark");
  // An empty percentage becomes -1, which no pair of counts can produce.
  QCOMPARE(mark.error_percent.value_or(-1.0), percent);
}

}  // namespace cifrolad

CIFROLAD_TEST_CORE_MAIN(cifrolad::TestDrillEngine)
#include "test_drill_engine.moc"
