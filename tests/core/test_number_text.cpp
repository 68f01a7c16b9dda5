// Number texts under both decimal separators: the 15-digit real format and its boundaries, the strict real
// reader, whole numbers with hex prefixes, and times of day.
//
// Expected texts are written with ',' as the separator and '.' as "the other character"; for the '.'
// separator the two are swapped, so one row checks both the accepted and the rejected character.
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <system_error>

#include "core/number_text.h"
#include "tests/support/test_main.h"

namespace cifrolad {
namespace {

constexpr std::array<QChar, 2> kSeparators{u',', u'.'};

// Swaps both characters in one pass, so "1.000,5" becomes "1,000.5" and a text that must be
// refused under ',' is still refused under '.'. Replacing one character and then the other would
// merge the two into one.
QString Localized(const QString& text, QChar separator) {
  if (separator == u',') {
    return text;
  }
  QString swapped = text;
  for (QChar& c : swapped) {
    if (c == u',') {
      c = u'.';
    } else if (c == u'.') {
      c = u',';
    }
  }
  return swapped;
}

// Seventeen significant digits tell any two doubles apart, so a failure by one bit is visible;
// with fifteen, 0.1 + 0.2 and 0.3 would print alike.
QString Describe(double value) {
  return QString::number(value, 'g', 17);
}

double NextUp(double value) {
  return std::nextafter(value, std::numeric_limits<double>::infinity());
}
double NextDown(double value) {
  return std::nextafter(value, -std::numeric_limits<double>::infinity());
}

// Doubles from several families that stress the written form: any bit pattern, amounts in hundredths
// (what drills mostly produce), powers of ten and their neighbours, and walks across the two borders
// between fixed and scientific writing, where rounding to 15 digits may carry into the next power.
QList<double> SampleValues(const QString& family) {
  QList<double> values;
  // The seed is fixed, so a run can be repeated. The generator's output is laid down by the C++
  // standard, which makes the bit patterns the same everywhere; the distribution used for the
  // hundredths is left to the library.
  std::mt19937_64 generator(20240917);
  if (family == u"bit patterns") {
    while (values.size() < 20000) {
      const double value = std::bit_cast<double>(generator());
      if (std::isfinite(value)) {
        values.append(value);
      }
    }
  } else if (family == u"hundredths") {
    // Amounts up to ten billion with two decimals have at most 12 significant digits, so 15-digit
    // writing has to hide the binary error of the division and show the plain amount.
    std::uniform_int_distribution<std::int64_t> cents(-1'000'000'000'000, 1'000'000'000'000);
    for (int i = 0; i < 20000; ++i) {
      values.append(static_cast<double>(cents(generator)) / 100.0);
    }
  } else if (family == u"powers of ten") {
    // These are the powers a double can hold: 1e-323 is among the denormals and 1e-324 would round
    // to zero, while 1e309 is beyond the range.
    for (int power = -323; power <= 308; ++power) {
      // Parsing the decimal text gives the double nearest to the power; std::pow could be a bit
      // off.
      const double value = QByteArray("1e").append(QByteArray::number(power)).toDouble();
      // For normal values the neighbours differ from the power beyond the 15th digit, so their
      // text is the plain power too. For the one below, a row of nines has to carry to get there.
      values << value << NextUp(value) << NextDown(value) << -value;
    }
  } else if (family == u"top of the range") {
    // Steps here are about 2e292, so 2000 of them span some forty units of the 15th digit (1e294).
    // Values near the top round up to a text beyond the largest double, the ones further down to
    // texts within range.
    double value = std::numeric_limits<double>::max();
    for (int step = 0; step < 2000; ++step) {
      values << value << -value;
      value = NextDown(value);
    }
  } else if (family == u"borders") {
    // Around 1e15 the doubles are 0.125 apart, so the first three steps down still round up to
    // 1E15, while later ones stay in fixed form; the walk goes down by about 37 in all.
    for (double border : {1e15, 1e-5, -1e15, -1e-5}) {
      double up = border;
      double down = border;
      for (int step = 0; step < 300; ++step) {
        values << up << down;
        up = NextUp(up);
        down = NextDown(down);
      }
    }
  }
  return values;
}

// Counts the digits that carry precision. "-1,5E-6" loses its exponent, sign and separator and
// leaves "15", so 2; "0,000123" leaves "123", so 3; "100" leaves "1"; "0" leaves nothing and
// counts 0.
int SignificantDigitCount(QString text, QChar separator) {
  const qsizetype exponent_at = text.indexOf(u'E');
  if (exponent_at >= 0) {
    text.truncate(exponent_at);
  }
  text.remove(u'-');
  text.remove(separator);
  // Leading zeros can be stripped only after the separator is gone: in "0,05" the loop would stop
  // at the comma and count the zero behind it.
  while (text.startsWith(u'0')) {
    text.remove(0, 1);
  }
  while (text.endsWith(u'0')) {
    text.chop(1);
  }
  return static_cast<int>(text.size());
}

}  // namespace

// Tables pin down the writer and the readers separately; the fifteen-digit slot and the last slot
// then feed written texts back into the readers.
class TestNumberText : public QObject {
  Q_OBJECT

 private slots:
  void RealToTextWritesGeneralFormat_data();
  void RealToTextWritesGeneralFormat();
  void RealToTextRoundsToFifteenDigitsAndReadsBack_data();
  void RealToTextRoundsToFifteenDigitsAndReadsBack();
  void TextToRealReadsStrictGrammar_data();
  void TextToRealReadsStrictGrammar();
  void TextToIntegerReadsDecimalAndHex_data();
  void TextToIntegerReadsDecimalAndHex();
  void TimeToTextWritesTimeOfDay_data();
  void TimeToTextWritesTimeOfDay();
  void TextToTimeReadsTimeOfDay_data();
  void TextToTimeReadsTimeOfDay();
  void TimeTextsReadBackForEverySecondOfTheDay();
};

void TestNumberText::RealToTextWritesGeneralFormat_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("expected");

  struct Row {
    const char* name;
    double value;
    const char* expected;
  };
  // Rounding to 15 digits comes before the choice of form. The double just below 1e-5 rounds to
  // 0.00001 and is written in fixed form, and 999999999999999.9 carries to 1E15 and is written in
  // scientific form, though neither value itself is on that side of its border. An exponent has no
  // plus sign and no padding, and zero has no minus sign.
  const Row rows[] = {
      {"whole number", 12, "12"},
      {"round hundred keeps its zeros", 100, "100"},
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"half", 0.5, "0,5"},
      {"negative", -2.5, "-2,5"},
      {"sum with binary error", 0.1 + 0.2, "0,3"},
      {"one ulp above seven", 7.000000000000001, "7"},
      {"third", 1.0 / 3.0, "0,333333333333333"},
      {"two thirds rounds up", 2.0 / 3.0, "0,666666666666667"},
      {"digits on both sides", 100.0 / 3.0, "33,3333333333333"},
      {"fraction rounded away", 123456789012345.6, "123456789012346"},
      {"plain decimals", 123456.789, "123456,789"},
      {"zeros after separator", 0.000123, "0,000123"},
      {"smallest fixed", 1e-5, "0,00001"},
      {"smallest fixed negative", -1e-5, "-0,00001"},
      {"just above smallest fixed", 1.5e-5, "0,000015"},
      {"below smallest fixed", 9.9999e-6, "9,9999E-6"},
      {"below smallest fixed negative", -9.9999e-6, "-9,9999E-6"},
      {"rounds up to smallest fixed", NextDown(1e-5), "0,00001"},
      {"small scientific", 1.5e-6, "1,5E-6"},
      {"tiny negative", -1e-20, "-1E-20"},
      {"very small", 1e-300, "1E-300"},
      {"smallest denormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
      {"fifteen nines", 999999999999999, "999999999999999"},
      {"fifteen digits with fraction", 99999999999999.9, "99999999999999,9"},
      {"sixteen digits", 1e15, "1E15"},
      {"sixteen digits negative", -1e15, "-1E15"},
      {"rounds up to sixteen digits", 999999999999999.9, "1E15"},
      {"largest double below 1E15", NextDown(1e15), "1E15"},
      {"long integer", 123456789012345678.0, "1,23456789012346E17"},
      {"sixteen-digit integer", 1234567890123456.0, "1,23456789012346E15"},
      {"large round", 1e20, "1E20"},
      {"largest double", std::numeric_limits<double>::max(), "1,79769313486232E308"},
      {"infinity", std::numeric_limits<double>::infinity(), "INF"},
      {"negative infinity", -std::numeric_limits<double>::infinity(), "-INF"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN"},
  };
  for (QChar separator : kSeparators) {
    for (const Row& row : rows) {
      // The separator is part of the row name, so the two runs of "half" are told apart as "half
      // [,]" and "half [.]". Narrowing to char loses nothing, as both are ASCII.
      QTest::addRow("%s [%c]", row.name, static_cast<char>(separator.unicode()))
          << row.value << separator << Localized(QString::fromUtf8(row.expected), separator);
    }
  }
}

void TestNumberText::RealToTextWritesGeneralFormat() {
  QFETCH(double, value);
  QFETCH(QChar, separator);
  QFETCH(QString, expected);
  QCOMPARE(RealToText(value, separator), expected);
}

void TestNumberText::RealToTextRoundsToFifteenDigitsAndReadsBack_data() {
  QTest::addColumn<QList<double>>("values");
  QTest::addColumn<QChar>("separator");
  for (const char* family : {"bit patterns", "hundredths", "powers of ten", "borders", "top of the range"}) {
    const QList<double> values = SampleValues(QString::fromLatin1(family));
    for (QChar separator : kSeparators) {
      QTest::addRow("%s [%c]", family, static_cast<char>(separator.unicode())) << values << separator;
    }
  }
}

// Checks every written text against an independent reading (the standard library's, in long double, so
// the rounded text of the largest doubles still reads): it has the right shape, at most 15 significant
// digits, lies within half a unit of its 15th digit from the value, uses the scientific form exactly
// when the rounded value is outside [0.00001, 1E15), and our own reader gives back the very same double
// (the largest one for a text above it), which writes the very same text again.
void TestNumberText::RealToTextRoundsToFifteenDigitsAndReadsBack() {
  QFETCH(QList<double>, values);
  QFETCH(QChar, separator);

  // An unescaped '.' would match any character in the patterns below and let a wrong separator
  // through.
  const QString sep = QRegularExpression::escape(QString(separator));
  // The fixed form has no superfluous zeros: "0,5" and "100" match, while "007", "5," and "2,50"
  // do not.
  const QRegularExpression fixed_form(QStringLiteral("^-?(0|[1-9][0-9]*)(%1[0-9]*[1-9])?$").arg(sep));
  // One non-zero digit stands before the separator, and the exponent has no plus sign, no leading
  // zero and is not zero itself: "1,5E-6" matches, "15E-7" and "1E+20" do not.
  const QRegularExpression scientific_form(
      QStringLiteral("^-?[1-9](%1[0-9]*[1-9])?E-?[1-9][0-9]*$").arg(sep));

  for (double value : values) {
    const QString text = RealToText(value, separator);
    const QString context = QStringLiteral("value %1, text \"%2\"").arg(Describe(value), text);
    const bool scientific = text.contains(u'E');
    // The presence of 'E' picks the pattern. The samples are finite, so "INF" and "NAN", which
    // neither pattern accepts, do not occur.
    QVERIFY2((scientific ? scientific_form : fixed_form).match(text).hasMatch(), qPrintable(context));
    QVERIFY2(SignificantDigitCount(text, separator) <= 15, qPrintable(context));

    // std::from_chars reads '.' whatever the locale, so the separator is put back to it. The
    // pattern check above has left only ASCII characters, so the conversion to Latin-1 loses
    // nothing.
    const QByteArray c_text = text.toLatin1().replace(static_cast<char>(separator.unicode()), '.');
    long double written = 0;
    const auto parsed = std::from_chars(c_text.data(), c_text.data() + c_text.size(), written);
    // std::from_chars stops without an error at the first character it cannot use, so the end
    // pointer has to be checked as well.
    QVERIFY2(parsed.ec == std::errc() && parsed.ptr == c_text.data() + c_text.size(), qPrintable(context));

    const long double magnitude = std::fabs(written);
    // The floor of log10 is the place of the first digit, and the 15th digit stands 14 places
    // lower. For 33.3333333333333 the first place is 1, the unit 1e-13 and half of it 5e-14. The
    // factor just above 1 absorbs the error of pow, and zero is set apart because its logarithm is
    // not finite.
    const long double half_unit =
        magnitude == 0 ? 0 : 0.5L * std::pow(10.0L, std::floor(std::log10(magnitude)) - 14) * (1 + 1e-9L);
    // Two steps between doubles are allowed on top. Near 12 a step is about 1.8e-15, small against
    // the half unit of 5e-14, but among the denormals the step is the larger part. The absolute
    // value comes first, so that NextUp moves away from zero.
    const long double slack = 2.0L * (NextUp(std::fabs(value)) - std::fabs(value));
    QVERIFY2(std::fabs(written - static_cast<long double>(value)) <= half_unit + slack, qPrintable(context));

    // The form is judged by the written number, not by the value, since rounding may carry across
    // a border. Zero is below 1e-5 and yet written as "0", hence the exception.
    const bool outside_fixed_range = written != 0 && (magnitude < 1e-5L || magnitude >= 1e15L);
    QVERIFY2(scientific == outside_fixed_range, qPrintable(context));

    // Read straight into a double (through long double it would be rounded twice); only the text of the
    // largest doubles lies beyond the range, and reads as the largest double.
    double expected = 0;
    if (std::from_chars(c_text.data(), c_text.data() + c_text.size(), expected).ec ==
        std::errc::result_out_of_range) {
      // std::from_chars leaves its result untouched when the number is out of range, so the sign
      // has to come from the value.
      expected = std::copysign(std::numeric_limits<double>::max(), value);
    }
    const std::optional<double> read = TextToReal(text, separator);
    QVERIFY2(read.has_value(), qPrintable(context));
    QVERIFY2(*read == expected, qPrintable(context + QStringLiteral(", read %1").arg(Describe(*read))));
    // The number read back need not be the starting value: 0.1 + 0.2 is written as 0,3 and read as
    // the double nearest 0.3. Writing it again must give the same text, so that a shown number
    // does not drift when it is read and shown repeatedly.
    QVERIFY2(RealToText(*read, separator) == text, qPrintable(context));
  }
}

void TestNumberText::TextToRealReadsStrictGrammar_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<double>("expected");

  struct Row {
    const char* name;
    QString text;
    bool valid;
    // The test looks at this value only when valid is true.
    double expected;
  };
  // Four hundred zeros exceed the range of a double's exponent, about 308, so a reader that judged
  // the mantissa before applying the exponent would fail. "1", the zeros and "e-400" make exactly
  // 1; "0,", the zeros and "1e401" put the 1 in decimal place 401 and make 1 as well.
  const QString four_hundred_zeros(400, u'0');
  // Plain spaces may stand at either end but not inside, and at least one digit is needed beside
  // the separator, on whichever side. A number too small for a double reads as zero, one too large
  // is refused. 9007199254740993 lies halfway between two doubles and goes to the one with the
  // even mantissa, 9007199254740992. Tabs, no-break spaces, grouping, hexadecimal and non-ASCII
  // digits are refused, and so are the "INF" and "NAN" that RealToText writes.
  const Row rows[] = {
      {"whole number", QStringLiteral("12"), true, 12},
      {"decimal", QStringLiteral("0,5"), true, 0.5},
      {"negative", QStringLiteral("-2,5"), true, -2.5},
      {"plus sign", QStringLiteral("+2,5"), true, 2.5},
      {"leading spaces", QStringLiteral("   7"), true, 7},
      {"trailing spaces", QStringLiteral("7  "), true, 7},
      {"spaces around signed", QStringLiteral("  -7,25  "), true, -7.25},
      {"separator last", QStringLiteral("5,"), true, 5},
      {"separator first", QStringLiteral(",5"), true, 0.5},
      {"sign then separator", QStringLiteral("-,5"), true, -0.5},
      {"leading zeros", QStringLiteral("007"), true, 7},
      {"negative zero", QStringLiteral("-0"), true, 0},
      {"exponent", QStringLiteral("1E3"), true, 1000},
      {"lower-case exponent", QStringLiteral("1e3"), true, 1000},
      {"exponent with plus", QStringLiteral("1e+3"), true, 1000},
      {"negative exponent", QStringLiteral("1,5E-6"), true, 1.5e-6},
      {"exponent zero", QStringLiteral("4E-0"), true, 4},
      {"separator before exponent", QStringLiteral("5,e2"), true, 500},
      {"fraction only with exponent", QStringLiteral(",5e1"), true, 5},
      {"exponent then spaces", QStringLiteral("2E2 "), true, 200},
      {"one tenth is the nearest double", QStringLiteral("0,1"), true, 0.1},
      {"seventeen digits", QStringLiteral("0,30000000000000004"), true, 0.1 + 0.2},
      {"exact binary value of one tenth",
       QStringLiteral("0,1000000000000000055511151231257827021181583404541015625"), true, 0.1},
      {"many digits rounded correctly", QStringLiteral("9007199254740993"), true, 9007199254740992.0},
      {"long integer", QStringLiteral("123456789012345678"), true, 123456789012345678.0},
      {"largest double", QStringLiteral("1,7976931348623157E308"), true, std::numeric_limits<double>::max()},
      {"denormal", QStringLiteral("1E-310"), true, 1e-310},
      {"smallest denormal", QStringLiteral("4,9406564584124654E-324"), true,
       std::numeric_limits<double>::denorm_min()},
      {"underflow reads as zero", QStringLiteral("1e-400"), true, 0},
      {"negative underflow reads as zero", QStringLiteral("-1e-400"), true, 0},
      {"huge negative exponent reads as zero", QStringLiteral("1e-99999999999999999999"), true, 0},
      {"zero with huge exponent", QStringLiteral("0e99999999999999999999"), true, 0},
      {"long mantissa cancels exponent", QStringLiteral("1") + four_hundred_zeros + QStringLiteral("e-400"),
       true, 1},
      {"long fraction underflows", QStringLiteral("0,") + four_hundred_zeros + QStringLiteral("1"), true, 0},
      {"long fraction cancels exponent", QStringLiteral("0,") + four_hundred_zeros + QStringLiteral("1e401"),
       true, 1},

      {"empty", QString(), false, 0},
      {"spaces only", QStringLiteral("   "), false, 0},
      {"lone plus", QStringLiteral("+"), false, 0},
      {"lone minus", QStringLiteral("-"), false, 0},
      {"lone separator", QStringLiteral(","), false, 0},
      {"sign and separator", QStringLiteral("-,"), false, 0},
      {"other separator", QStringLiteral("1.5"), false, 0},
      {"other separator alone", QStringLiteral(".5"), false, 0},
      {"two separators", QStringLiteral("1,5,5"), false, 0},
      {"both separators", QStringLiteral("1,5.5"), false, 0},
      {"grouped thousands", QStringLiteral("1.000,5"), false, 0},
      {"space in digits", QStringLiteral("1 000"), false, 0},
      {"no-break space in digits", QStringLiteral("1\u00A0000"), false, 0},
      {"double sign", QStringLiteral("--1"), false, 0},
      {"mixed signs", QStringLiteral("+-1"), false, 0},
      {"space after sign", QStringLiteral("- 1"), false, 0},
      {"leading tab", QStringLiteral("\t1"), false, 0},
      {"trailing tab", QStringLiteral("1\t"), false, 0},
      {"leading no-break space", QStringLiteral("\u00A01"), false, 0},
      {"letter after digits", QStringLiteral("12a"), false, 0},
      {"exponent without digits", QStringLiteral("1e"), false, 0},
      {"exponent sign without digits", QStringLiteral("1e+"), false, 0},
      {"exponent without mantissa", QStringLiteral("e5"), false, 0},
      {"exponent after separator only", QStringLiteral(",e5"), false, 0},
      {"space before exponent", QStringLiteral("1 e5"), false, 0},
      {"space inside exponent", QStringLiteral("1E 5"), false, 0},
      {"fractional exponent", QStringLiteral("1E1,5"), false, 0},
      {"double exponent", QStringLiteral("1E2E3"), false, 0},
      {"infinity word", QStringLiteral("inf"), false, 0},
      {"infinity as written", QStringLiteral("INF"), false, 0},
      {"long infinity word", QStringLiteral("infinity"), false, 0},
      {"not a number word", QStringLiteral("nan"), false, 0},
      {"not a number as written", QStringLiteral("NAN"), false, 0},
      {"hex float", QStringLiteral("0x1p3"), false, 0},
      {"hex integer", QStringLiteral("0x10"), false, 0},
      {"dollar hex", QStringLiteral("$10"), false, 0},
      {"underscore grouping", QStringLiteral("1_000"), false, 0},
      {"Arabic-Indic digits", QStringLiteral("\u0661\u0662"), false, 0},
      {"full-width digits", QStringLiteral("\uFF11\uFF12"), false, 0},
      {"overflow", QStringLiteral("1e400"), false, 0},
      {"negative overflow", QStringLiteral("-1e400"), false, 0},
      {"just above the largest double", QStringLiteral("1,8E308"), false, 0},
      // The largest double is written rounded up to 15 digits, a little beyond the range; what is
      // shown must read back, so everything up to that text is the largest double, and nothing above.
      {"largest double as written", QStringLiteral("1,79769313486232E308"), true,
       std::numeric_limits<double>::max()},
      {"largest double as written, negative", QStringLiteral("-1,79769313486232E308"), true,
       -std::numeric_limits<double>::max()},
      {"largest double as written, trailing zeros", QStringLiteral("1,7976931348623200E308"), true,
       std::numeric_limits<double>::max()},
      {"largest double as written, another exponent", QStringLiteral("17976931348623,2E295"), true,
       std::numeric_limits<double>::max()},
      {"between the largest double and its text", QStringLiteral("1,797693134862319E308"), true,
       std::numeric_limits<double>::max()},
      {"one more digit above the written text", QStringLiteral("1,797693134862321E308"), false, 0},
      {"the next 15-digit text", QStringLiteral("1,79769313486233E308"), false, 0},
      {"huge exponent", QStringLiteral("1e99999999999999999999"), false, 0},
      {"long mantissa overflows", QStringLiteral("1") + four_hundred_zeros, false, 0},
  };
  for (QChar separator : kSeparators) {
    for (const Row& row : rows) {
      // The swap applies to refused texts too: "1.5" is tried as "1,5" under '.', where ',' is the
      // foreign character.
      QTest::addRow("%s [%c]", row.name, static_cast<char>(separator.unicode()))
          << Localized(row.text, separator) << separator << row.valid << row.expected;
    }
  }
}

void TestNumberText::TextToRealReadsStrictGrammar() {
  QFETCH(QString, text);
  QFETCH(QChar, separator);
  QFETCH(bool, valid);
  QFETCH(double, expected);

  const std::optional<double> actual = TextToReal(text, separator);
  // If the reader and the table disagree on validity, QCOMPARE ends the test here, and the
  // optional is not dereferenced while empty.
  QCOMPARE(actual.has_value(), valid);
  if (valid) {
    // Exact comparison: QCOMPARE on doubles is fuzzy and would let a wrongly rounded last bit pass.
    QVERIFY2(*actual == expected,
             qPrintable(QStringLiteral("read %1, expected %2").arg(Describe(*actual), Describe(expected))));
  }
}

void TestNumberText::TextToIntegerReadsDecimalAndHex_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<int>("expected");

  constexpr int kMin = std::numeric_limits<std::int32_t>::min();
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  struct Row {
    const char* name;
    QString text;
    bool valid;
    int expected;
  };
  // Spaces may lead but, unlike in TextToReal, not trail. Decimal digits must fit the signed
  // range. Hexadecimal digits, after $, x or 0x in either case, are a 32-bit pattern: $FFFFFFFF is
  // -1. A minus sign is applied to that result, so -$FFFFFFFF is 1, and -$80000000 wraps round to
  // the smallest integer, which has no positive counterpart. Leading zeros add no bits, so ten
  // digits can be valid while $100000000, with 33 bits, is refused.
  const Row rows[] = {
      {"plain", QStringLiteral("12"), true, 12},
      {"leading spaces", QStringLiteral("   12"), true, 12},
      {"plus sign", QStringLiteral("+7"), true, 7},
      {"minus sign", QStringLiteral("-7"), true, -7},
      {"spaces then sign", QStringLiteral("  -7"), true, -7},
      {"leading zeros", QStringLiteral("007"), true, 7},
      {"zero", QStringLiteral("0"), true, 0},
      {"negative zero", QStringLiteral("-0"), true, 0},
      {"largest", QStringLiteral("2147483647"), true, kMax},
      {"smallest", QStringLiteral("-2147483648"), true, kMin},
      {"largest with leading zeros", QStringLiteral("0002147483647"), true, kMax},
      {"dollar hex", QStringLiteral("$A"), true, 10},
      {"lower-case hex digits", QStringLiteral("$ff"), true, 255},
      {"x prefix", QStringLiteral("xff"), true, 255},
      {"capital X prefix", QStringLiteral("XFF"), true, 255},
      {"0x prefix", QStringLiteral("0xA"), true, 10},
      {"0X prefix", QStringLiteral("0XA"), true, 10},
      {"hex zero", QStringLiteral("0x0"), true, 0},
      {"negative hex", QStringLiteral("-$A"), true, -10},
      {"plus hex", QStringLiteral("+0xA"), true, 10},
      {"spaces then hex", QStringLiteral("  $10"), true, 16},
      {"largest positive hex", QStringLiteral("$7FFFFFFF"), true, kMax},
      {"all 32 bits set", QStringLiteral("$FFFFFFFF"), true, -1},
      {"sign bit only", QStringLiteral("$80000000"), true, kMin},
      {"negated all bits", QStringLiteral("-$FFFFFFFF"), true, 1},
      {"negated sign bit wraps", QStringLiteral("-$80000000"), true, kMin},
      {"hex leading zeros add no bits", QStringLiteral("$00000000FF"), true, 255},

      {"empty", QString(), false, 0},
      {"spaces only", QStringLiteral("   "), false, 0},
      {"lone plus", QStringLiteral("+"), false, 0},
      {"lone minus", QStringLiteral("-"), false, 0},
      {"two signs", QStringLiteral("--1"), false, 0},
      {"mixed signs", QStringLiteral("+-1"), false, 0},
      {"space after sign", QStringLiteral("- 1"), false, 0},
      {"trailing space", QStringLiteral("12 "), false, 0},
      {"trailing letter", QStringLiteral("12a"), false, 0},
      {"letters", QStringLiteral("abc"), false, 0},
      {"comma decimal", QStringLiteral("1,5"), false, 0},
      {"point decimal", QStringLiteral("1.5"), false, 0},
      {"exponent", QStringLiteral("1e3"), false, 0},
      {"leading tab", QStringLiteral("\t1"), false, 0},
      {"leading no-break space", QStringLiteral("\u00A01"), false, 0},
      {"grouped thousands", QStringLiteral("1 000"), false, 0},
      {"one above largest", QStringLiteral("2147483648"), false, 0},
      {"one below smallest", QStringLiteral("-2147483649"), false, 0},
      {"far too many digits", QStringLiteral("99999999999999999999999"), false, 0},
      {"dollar alone", QStringLiteral("$"), false, 0},
      {"0x alone", QStringLiteral("0x"), false, 0},
      {"x alone", QStringLiteral("x"), false, 0},
      {"sign and dollar", QStringLiteral("-$"), false, 0},
      {"33 bits", QStringLiteral("$100000000"), false, 0},
      {"non-hex digit", QStringLiteral("$G"), false, 0},
      {"space after prefix", QStringLiteral("$ A"), false, 0},
      {"sign after prefix", QStringLiteral("$-A"), false, 0},
      {"sign after 0x", QStringLiteral("0x-1"), false, 0},
      {"two zeros before x", QStringLiteral("00x1"), false, 0},
      {"two prefixes", QStringLiteral("$0xA"), false, 0},
      {"hex then space", QStringLiteral("$FF "), false, 0},
      {"hex digits without prefix", QStringLiteral("FF"), false, 0},
      {"Arabic-Indic digit", QStringLiteral("\u0661"), false, 0},
      {"full-width digit", QStringLiteral("\uFF11"), false, 0},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.name) << row.text << row.valid << row.expected;
  }
}

void TestNumberText::TextToIntegerReadsDecimalAndHex() {
  QFETCH(QString, text);
  QFETCH(bool, valid);
  QFETCH(int, expected);

  const std::optional<std::int32_t> actual = TextToInteger(text);
  QCOMPARE(actual.has_value(), valid);
  if (valid) {
    QCOMPARE(*actual, expected);
  }
}

// Times wrap at midnight in both directions: the seconds are reduced to 0..86399, a day being
// 86400.
void TestNumberText::TimeToTextWritesTimeOfDay_data() {
  QTest::addColumn<int>("seconds");
  QTest::addColumn<QString>("expected");

  QTest::newRow("midnight") << 0 << QStringLiteral("00:00:00");
  QTest::newRow("seconds only") << 5 << QStringLiteral("00:00:05");
  QTest::newRow("last second of a minute") << 59 << QStringLiteral("00:00:59");
  QTest::newRow("one minute") << 60 << QStringLiteral("00:01:00");
  QTest::newRow("last second of an hour") << 3599 << QStringLiteral("00:59:59");
  QTest::newRow("one hour") << 3600 << QStringLiteral("01:00:00");
  QTest::newRow("afternoon") << 12 * 3600 + 34 * 60 + 56 << QStringLiteral("12:34:56");
  QTest::newRow("last second of the day") << 86399 << QStringLiteral("23:59:59");
  QTest::newRow("a whole day wraps") << 86400 << QStringLiteral("00:00:00");
  QTest::newRow("into the next day") << 86400 + 3661 << QStringLiteral("01:01:01");
  // The C++ % keeps the sign of the dividend, so -1 % 86400 is -1 and needs a day added to become
  // 86399.
  QTest::newRow("one second before midnight") << -1 << QStringLiteral("23:59:59");
  // A whole number of days back has a remainder of 0, and adding a day to that without reducing
  // again would give 24:00:00.
  QTest::newRow("a whole day back") << -86400 << QStringLiteral("00:00:00");
  QTest::newRow("more than a day back") << -86401 << QStringLiteral("23:59:59");
  // 24855 whole days take 2147472000 seconds, which leaves 11647, or 3 h 14 min 7 s.
  QTest::newRow("largest int") << std::numeric_limits<int>::max() << QStringLiteral("03:14:07");
  // Here the remainder is -11648, and a day added makes 74752, or 20:45:52. The sign cannot be
  // dropped first, because the smallest int has no positive counterpart.
  QTest::newRow("smallest int") << std::numeric_limits<int>::min() << QStringLiteral("20:45:52");
}

void TestNumberText::TimeToTextWritesTimeOfDay() {
  QFETCH(int, seconds);
  QFETCH(QString, expected);
  QCOMPARE(TimeToText(seconds), expected);
}

// A field takes one or two digits, and spaces may stand only before the first field.
void TestNumberText::TextToTimeReadsTimeOfDay_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<int>("expected");

  QTest::newRow("midnight") << QStringLiteral("00:00:00") << true << 0;
  QTest::newRow("last second of the day") << QStringLiteral("23:59:59") << true << 86399;
  // The blank counts as a leading space, and 3600 + 23 * 60 + 45 gives 5025.
  QTest::newRow("blank first hour digit") << QStringLiteral(" 1:23:45") << true << 5025;
  QTest::newRow("one-digit fields") << QStringLiteral("1:2:3") << true << 3723;
  QTest::newRow("several leading spaces") << QStringLiteral("   01:02:03") << true << 3723;
  QTest::newRow("afternoon") << QStringLiteral("12:34:56") << true << 45296;

  QTest::newRow("hour 25") << QStringLiteral("25:00:00") << false << 0;
  // TimeToText wraps 86400 to midnight, but the reader does not wrap: 24:00:00 is refused, not
  // taken as 0.
  QTest::newRow("hour 24") << QStringLiteral("24:00:00") << false << 0;
  QTest::newRow("minute 61") << QStringLiteral("00:61:00") << false << 0;
  QTest::newRow("minute 60") << QStringLiteral("00:60:00") << false << 0;
  QTest::newRow("second 60") << QStringLiteral("00:00:60") << false << 0;
  QTest::newRow("empty mask") << QStringLiteral("::") << false << 0;
  QTest::newRow("empty") << QString() << false << 0;
  QTest::newRow("spaces only") << QStringLiteral("   ") << false << 0;
  QTest::newRow("trailing letter") << QStringLiteral("1:2:3x") << false << 0;
  QTest::newRow("trailing space") << QStringLiteral("01:02:03 ") << false << 0;
  QTest::newRow("no seconds") << QStringLiteral("01:02") << false << 0;
  QTest::newRow("empty minutes") << QStringLiteral("1::3") << false << 0;
  QTest::newRow("a fourth field") << QStringLiteral("01:02:03:04") << false << 0;
  // The digit count is limited as well as the value: 001 is within the hours and still refused.
  QTest::newRow("three-digit hours") << QStringLiteral("001:02:03") << false << 0;
  QTest::newRow("three-digit minutes") << QStringLiteral("01:002:03") << false << 0;
  QTest::newRow("three-digit seconds") << QStringLiteral("01:02:003") << false << 0;
  QTest::newRow("signed hours") << QStringLiteral("-1:00:00") << false << 0;
  QTest::newRow("plus hours") << QStringLiteral("+1:00:00") << false << 0;
  QTest::newRow("points instead of colons") << QStringLiteral("01.02.03") << false << 0;
  QTest::newRow("space inside a field") << QStringLiteral("01: 2:03") << false << 0;
  QTest::newRow("space before a colon") << QStringLiteral("01 :02:03") << false << 0;
  QTest::newRow("leading tab") << QStringLiteral("\t01:02:03") << false << 0;
  QTest::newRow("letters") << QStringLiteral("aa:bb:cc") << false << 0;
  // Full-width digits count as digits in Unicode, so a test such as QChar::isDigit would accept
  // them; the reader may take only '0' to '9'.
  QTest::newRow("full-width digits") << QStringLiteral("\uFF11:02:03") << false << 0;
}

void TestNumberText::TextToTimeReadsTimeOfDay() {
  QFETCH(QString, text);
  QFETCH(bool, valid);
  QFETCH(int, expected);

  const std::optional<int> actual = TextToTime(text);
  QCOMPARE(actual.has_value(), valid);
  if (valid) {
    QCOMPARE(*actual, expected);
  }
}

void TestNumberText::TimeTextsReadBackForEverySecondOfTheDay() {
  // Stops before 86400, which is written as 00:00:00 and would read back as 0.
  for (int seconds = 0; seconds < 86400; ++seconds) {
    const QString text = TimeToText(seconds);
    const std::optional<int> read = TextToTime(text);
    // An empty optional is unequal to any number, so a refused text fails here without a separate
    // check.
    QVERIFY2(read == seconds, qPrintable(text));
  }
}

}  // namespace cifrolad

CIFROLAD_TEST_CORE_MAIN(cifrolad::TestNumberText)
#include "test_number_text.moc"
