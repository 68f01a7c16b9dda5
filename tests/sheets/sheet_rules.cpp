/*
 * Builds one table of what each of the nine sheets should look like and which numbers, relations
 * and answers its problems may have, and serves lookups over it. Small builders make the rules of
 * problem kinds that recur, and MakeRules() joins them with the one-off problems into one
 * SheetRule per sheet. SheetRules() builds that table on its first call and keeps it, and RuleOf()
 * searches it by window name. DataOf() goes the other way, from a rule to the sheet's entry in
 * SheetCatalog(). The order of a problem's slot_rules ties everything together: s[0], s[1] and
 * s[2] in the formulas, and shown[] in WidestNumbers(), count in that order.
 */
#include "tests/sheets/sheet_rules.h"

#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/problem_sheet.h"
#include "sheets/sheet_catalog.h"
#include "sheets/sheet_commands.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"
#include "tests/sheets/sheet_names.h"

#include <QtGlobal>

namespace cifrolad::test {
namespace {

// n is a whole multiple of d; false for d = 0, so a relation never divides by zero.
bool Divides(std::int64_t d, std::int64_t n) {
  // The zero test must stay first: && stops there, while n % 0 is undefined behaviour. A divisor
  // may itself be a truncated quotient, as in the unit reduction sheet, where 3 / 9 gives 0 and
  // the relation then simply fails. Zero is a multiple of every other d, so Divides(5, 0) is true;
  // the lower ends of the ranges are what keep zeros out.
  return d != 0 && n % d == 0;
}

// A number drawn on its own turns up with every value of its range, not only with the two ends.
constexpr Reach kEvery = Reach::Every;
// Serves for a shown number, for a hidden one (the tangerines of grade 2) and for an answer (the
// subtraction sheet), wherever the value is itself the one drawn. Ranges written with two numbers
// leave the reach at its default, because sums and products of drawn numbers may hit their ends
// rarely or skip values between them.
constexpr Range kDigit{1, 9, kEvery};

// The grade 1 addition sheet: A + B, both 1..9.
ProblemRule Addition(const char* a, const char* b, const char* correct, const char* wrong) {
  // The answer range follows from the digits: 1 + 1 = 2 and 9 + 9 = 18. It carries no kEvery,
  // since 2 and 18 each come from a single pair out of 81. A sheet showing 9 and 4 expects 13.
  return {.slot_rules = {{a, "A", kDigit}, {b, "B", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return s[0] + s[1]; },
          .answer_range = {2, 18},
          .correct = correct,
          .wrong = wrong};
}

// The grade 1 subtraction sheet: the difference and B are drawn 1..9, so A is B plus a difference of at
// least 1 and the answer A - B is never 0.
ProblemRule Subtraction(const char* a, const char* b, const char* correct, const char* wrong) {
  // A runs from 1 + 1 = 2 to 9 + 9 = 18, and is a sum, so it is not asked to reach every value.
  // The two slot ranges alone would let A = 2 stand beside B = 9; it is the answer range that
  // rules this out, as 2 - 9 = -7 is below 1. With a difference of 5 and B = 7 the sheet shows 12
  // and 7. The answer gets kDigit with its kEvery because the difference is drawn directly.
  return {.slot_rules = {{a, "A", {2, 18}}, {b, "B", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return s[0] - s[1]; },
          .answer_range = kDigit,
          .correct = correct,
          .wrong = wrong};
}

// Length and width drawn on their own, so the width may be the longer side.
ProblemRule Rectangle(const char* length, const char* width, const char* correct, const char* wrong) {
  // The perimeter runs from 2 * (1 + 1) = 4 to 2 * (9 + 9) = 36 and is always even, so not every
  // value between the ends can turn up and the range asks for none of that. No relation puts the
  // length above the width: 3 by 8 is as good as 8 by 3, and both give 22.
  return {.slot_rules = {{length, "length", kDigit}, {width, "width", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return 2 * (s[0] + s[1]); },
          .answer_range = {4, 36},
          .correct = correct,
          .wrong = wrong};
}

// Has a single slot, so its formula may read s[0] and nothing beyond it.
ProblemRule Square(const char* side, const char* correct, const char* wrong) {
  // The ends, 4 * 1 = 4 and 4 * 9 = 36, match those of Rectangle(), but only multiples of 4 occur
  // between them: a side of 7 gives 28.
  return {.slot_rules = {{side, "side", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return 4 * s[0]; },
          .answer_range = {4, 36},
          .correct = correct,
          .wrong = wrong};
}

// Goes down the answer boxes in problem order and then to the two buttons. Eight of the nine rules
// use it; the motion sheet lists its own order. This vector is filled during static
// initialisation, and MakeRules() reads it, so the first call of SheetRules() must not come from
// the static initialiser of another source file, which could run before this one.
const std::vector<const char*> kDefaultTabOrder{
    problem_sheet_names::kAnswerBoxes[0], problem_sheet_names::kAnswerBoxes[1],
    problem_sheet_names::kAnswerBoxes[2], problem_sheet_names::kAnswerBoxes[3],
    problem_sheet_names::kAgainButton,    problem_sheet_names::kExitButton};

// Adds the sheets by grade, each with four problems. In a problem, slot_rules bound the numbers on
// show, relations tie them to each other, and hidden covers values that were drawn but are not
// shown, worked out again from those that are. The formulas use integer division, so a quotient is
// exact only where the relations hold. C++ requires designated initialisers to follow the order in
// which the members are declared, so a new field has to be written at its own place in each entry.
std::vector<SheetRule> MakeRules() {
  // The clears_wrong flag does not follow the grade: it is true for the grade 3 composite,
  // two-step, unit reduction and area sheets, and false for the other five, motion among them
  // although it is grade 3 too. Set it per sheet rather than copying it from a neighbour.
  std::vector<SheetRule> rules;

  // This sheet departs from the other eight in three ways: its box is 73 instead of 121, it alone
  // sets bold_exit, and its last focus is an answer box instead of the Again button. The caption
  // is also the only one to end in a full stop, which belongs to the text.
  rules.push_back({.window = addition::kWindow,
                   .command = sheet_command::kAddition,
                   .caption = "1 класс. Задачи на сложение.",
                   .instruction = addition::kInstruction,
                   .box = {73, 32},
                   .bold_exit = true,
                   .problems = {Addition(addition::kProblem1NumberA, addition::kProblem1NumberB,
                                         addition::kProblem1Correct, addition::kProblem1Wrong),
                                Addition(addition::kProblem2NumberA, addition::kProblem2NumberB,
                                         addition::kProblem2Correct, addition::kProblem2Wrong),
                                Addition(addition::kProblem3NumberA, addition::kProblem3NumberB,
                                         addition::kProblem3Correct, addition::kProblem3Wrong),
                                Addition(addition::kProblem4NumberA, addition::kProblem4NumberB,
                                         addition::kProblem4Correct, addition::kProblem4Wrong)},
                   .clears_wrong = false,
                   // A further Enter checks problem 4 again rather than setting up new problems.
                   .last_focus = problem_sheet_names::kAnswerBoxes[3],
                   .tab_order = kDefaultTabOrder});

  // The slot order matters more here than for addition: A must be named first, because the formula
  // takes s[1] from s[0], and swapped names would turn 12 - 7 = 5 into -5. Unlike the addition
  // sheet, focus ends on the Again button, and bold_exit is left at its default.
  rules.push_back({.window = subtraction::kWindow,
                   .command = sheet_command::kSubtraction,
                   .caption = "1 класс. Задачи на вычитание",
                   .instruction = subtraction::kInstruction,
                   .box = {121, 32},
                   .problems = {Subtraction(subtraction::kProblem1NumberA, subtraction::kProblem1NumberB,
                                            subtraction::kProblem1Correct, subtraction::kProblem1Wrong),
                                Subtraction(subtraction::kProblem2NumberA, subtraction::kProblem2NumberB,
                                            subtraction::kProblem2Correct, subtraction::kProblem2Wrong),
                                Subtraction(subtraction::kProblem3NumberA, subtraction::kProblem3NumberB,
                                            subtraction::kProblem3Correct, subtraction::kProblem3Wrong),
                                Subtraction(subtraction::kProblem4NumberA, subtraction::kProblem4NumberB,
                                            subtraction::kProblem4Correct, subtraction::kProblem4Wrong)},
                   .clears_wrong = false,
                   .last_focus = problem_sheet_names::kAgainButton,
                   .tab_order = kDefaultTabOrder});

  // Rectangles and squares alternate, so problems 1 and 3 have two slots and problems 2 and 4 have
  // one. Code that walks the numbers of a problem has to go by the size of slot_rules and not
  // assume a pair.
  rules.push_back(
      {.window = perimeter::kWindow,
       .command = sheet_command::kPerimeter,
       .caption = "2 класс. Задачи на нахождение периметра",
       .instruction = perimeter::kInstruction,
       .box = {121, 32},
       .problems = {Rectangle(perimeter::kProblem1Length, perimeter::kProblem1Width,
                              perimeter::kProblem1Correct, perimeter::kProblem1Wrong),
                    Square(perimeter::kProblem2Side, perimeter::kProblem2Correct, perimeter::kProblem2Wrong),
                    Rectangle(perimeter::kProblem3Length, perimeter::kProblem3Width,
                              perimeter::kProblem3Correct, perimeter::kProblem3Wrong),
                    Square(perimeter::kProblem4Side, perimeter::kProblem4Correct, perimeter::kProblem4Wrong)},
       .clears_wrong = false,
       .last_focus = problem_sheet_names::kAgainButton,
       .tab_order = kDefaultTabOrder});

  // Problem 1 with 3 more and A = 5 gives 5 + 8 = 13. Problem 2 shows the oranges as tangerines
  // plus the difference: 12 oranges and 5 fewer mean 7 tangerines and an answer of 19. Its hidden
  // rule is needed because 5 oranges and 5 fewer pass both slot ranges and the answer range with a
  // total of 5, yet leave no tangerines. In problem 3, rooms of 4 and 5 make a bedroom of 9 and a
  // total of 18. In problem 4, 7 boys and 2 more girls make 16.
  rules.push_back(
      {.window = grade2::kWindow,
       .command = sheet_command::kGrade2Composite,
       .caption = "2 класс. Составные задачи разных типов",
       .instruction = grade2::kInstruction,
       .box = {121, 32},
       .problems =
           {ProblemRule{
                // How many more on the currant bush is read before A, the raspberry bush.
                .slot_rules = {{grade2::kProblem1MoreOnCurrant, "how many more on the currant bush", kDigit},
                               {grade2::kProblem1NumberA, "A, on the raspberry bush", kDigit}},
                .answer = [](const Shown& s) -> std::int64_t { return 2 * s[1] + s[0]; },
                .answer_range = {3, 27},
                .correct = grade2::kProblem1Correct,
                .wrong = grade2::kProblem1Wrong},
            ProblemRule{.slot_rules = {{grade2::kProblem2Oranges, "kilograms of oranges", {2, 18}},
                                       {grade2::kProblem2FewerTangerines,
                                        "how many kilograms fewer tangerines", kDigit}},
                        .hidden = {{"kilograms of tangerines",
                                    [](const Shown& s) -> std::int64_t { return s[0] - s[1]; }, kDigit}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] + (s[0] - s[1]); },
                        .answer_range = {3, 27},
                        .correct = grade2::kProblem2Correct,
                        .wrong = grade2::kProblem2Wrong},
            // The bedroom holds as many as the living and dining rooms together.
            ProblemRule{.slot_rules = {{grade2::kProblem3NumberA, "A, the living room", kDigit},
                                       {grade2::kProblem3NumberB, "B, the dining room", kDigit}},
                        .answer = [](const Shown& s) -> std::int64_t { return 2 * (s[0] + s[1]); },
                        .answer_range = {4, 36},
                        .correct = grade2::kProblem3Correct,
                        .wrong = grade2::kProblem3Wrong},
            ProblemRule{.slot_rules = {{grade2::kProblem4Boys, "boys", kDigit},
                                       {grade2::kProblem4MoreGirls, "how many more girls", kDigit}},
                        .answer = [](const Shown& s) -> std::int64_t { return 2 * s[0] + s[1]; },
                        .answer_range = {3, 27},
                        .correct = grade2::kProblem4Correct,
                        .wrong = grade2::kProblem4Wrong}},
       .clears_wrong = false,
       .last_focus = problem_sheet_names::kAgainButton,
       .tab_order = kDefaultTabOrder});

  // Problems 1 and 2 expect a real quotient; A and B are multiples of C, so it is always whole.
  rules.push_back(
      {.window = grade3::kWindow,
       .command = sheet_command::kGrade3Composite,
       .caption = "3 класс. Составные задачи",
       .instruction = grade3::kInstruction,
       .box = {121, 32},
       .problems =
           {ProblemRule{
                .slot_rules = {{grade3::kProblem1NumberA, "A, Nastya's nuts", {3, 126}},
                               {grade3::kProblem1NumberB, "B, Petya's nuts", {3, 126}},
                               {grade3::kProblem1NumberC, "C, nuts per bag", {3, 9, kEvery}}},
                .relations = {{"A and B are multiples of C",
                               [](const Shown& s) { return Divides(s[2], s[0]) && Divides(s[2], s[1]); }}},
                .hidden =
                    {{"A / C", [](const Shown& s) -> std::int64_t { return s[0] / s[2]; }, {1, 14, kEvery}},
                     {"B / C", [](const Shown& s) -> std::int64_t { return s[1] / s[2]; }, {1, 14, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[0] + s[1]) / s[2]; },
                .answer_range = {2, 28},
                .comparison = Comparison::Real,
                .correct = grade3::kProblem1Correct,
                .wrong = grade3::kProblem1Wrong},
            ProblemRule{
                .slot_rules = {{grade3::kProblem2NumberA, "A, boys", {3, 126}},
                               {grade3::kProblem2NumberB, "B, girls", {3, 81}},
                               {grade3::kProblem2NumberC, "C, children per row", {3, 9, kEvery}}},
                .relations = {{"A and B are multiples of C",
                               [](const Shown& s) { return Divides(s[2], s[0]) && Divides(s[2], s[1]); }}},
                .hidden =
                    {{"A / C", [](const Shown& s) -> std::int64_t { return s[0] / s[2]; }, {1, 14, kEvery}},
                     {"B / C", [](const Shown& s) -> std::int64_t { return s[1] / s[2]; }, {1, 9, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[0] + s[1]) / s[2]; },
                .answer_range = {2, 23},
                .comparison = Comparison::Real,
                .correct = grade3::kProblem2Correct,
                .wrong = grade3::kProblem2Wrong},
            // As many sweets went to the granddaughter as to the grandson.
            ProblemRule{
                .slot_rules = {{grade3::kProblem3NumberA, "A, sweets at first", {9, 42}},
                               {grade3::kProblem3NumberB, "B, sweets to the grandson", {4, 14, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return s[0] - 2 * s[1]; },
                .answer_range = {1, 14, kEvery},
                .correct = grade3::kProblem3Correct,
                .wrong = grade3::kProblem3Wrong},
            ProblemRule{.slot_rules = {{grade3::kProblem4MetresEach,
                                        "metres cut for each of three buyers",
                                        {2, 14, kEvery}},
                                       {grade3::kProblem4MetresLeft, "metres left", {4, 14, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return 3 * s[0] + s[1]; },
                        .answer_range = {10, 56},
                        .correct = grade3::kProblem4Correct,
                        .wrong = grade3::kProblem4Wrong}},
       .clears_wrong = true,
       .last_focus = problem_sheet_names::kAgainButton,
       .tab_order = kDefaultTabOrder});

  // Every quotient the pupil finds is exact: the shown distance or amount is a product of the others.
  rules.push_back(
      {.window = motion::kWindow,
       .command = sheet_command::kMotion,
       .caption = "3 класс. задачи на движение в 1 действие",
       .instruction = motion::kInstruction,
       .box = {121, 32},
       .problems = {ProblemRule{
                        .slot_rules = {{motion::kProblem1Distance, "the cheetah's distance", {44, 441}},
                                       {motion::kProblem1Time, "its time", {4, 9, kEvery}}},
                        .relations = {{"the distance is a multiple of the time",
                                       [](const Shown& s) { return Divides(s[1], s[0]); }}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                        .answer_range = {11, 49, kEvery},
                        .correct = motion::kProblem1Correct,
                        .wrong = motion::kProblem1Wrong,
                        .unit = motion::kProblem1Unit,
                        .unit_text = "м/с"},
                    ProblemRule{
                        .slot_rules = {{motion::kProblem2Distance, "the cyclist's distance", {66, 406}},
                                       {motion::kProblem2Speed, "his speed", {11, 29, kEvery}}},
                        .relations = {{"the distance is a multiple of the speed",
                                       [](const Shown& s) { return Divides(s[1], s[0]); }}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                        .answer_range = {6, 14, kEvery},
                        .correct = motion::kProblem2Correct,
                        .wrong = motion::kProblem2Wrong,
                        .unit = motion::kProblem2Unit,
                        .unit_text = "ч"},
                    ProblemRule{
                        .slot_rules = {{motion::kProblem3NumberA, "A, roubles an hour", {30, 140}},
                                       {motion::kProblem3NumberB, "B, roubles melted", {60, 1260}}},
                        .relations = {{"A is whole tens", [](const Shown& s) { return Divides(10, s[0]); }},
                                      {"B is a multiple of A",
                                       [](const Shown& s) { return Divides(s[0], s[1]); }}},
                        .hidden = {{"A in tens",
                                    [](const Shown& s) -> std::int64_t { return s[0] / 10; },
                                    {3, 14, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[1] / s[0]; },
                        .answer_range = {2, 9, kEvery},
                        .correct = motion::kProblem3Correct,
                        .wrong = motion::kProblem3Wrong,
                        .unit = motion::kProblem3Unit,
                        .unit_text = "ч"},
                    ProblemRule{.slot_rules = {{motion::kProblem4Time, "the runner's time", {11, 59, kEvery}},
                                               {motion::kProblem4Speed, "his speed", {6, 14, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[0] * s[1]; },
                                .answer_range = {66, 826},
                                .correct = motion::kProblem4Correct,
                                .wrong = motion::kProblem4Wrong,
                                .unit = motion::kProblem4Unit,
                                .unit_text = "м"}},
       .clears_wrong = false,
       .last_focus = problem_sheet_names::kAgainButton,
       // The first box leads to the buttons before the other boxes.
       .tab_order = {problem_sheet_names::kAnswerBoxes[0], problem_sheet_names::kAgainButton,
                     problem_sheet_names::kExitButton, problem_sheet_names::kAnswerBoxes[1],
                     problem_sheet_names::kAnswerBoxes[2], problem_sheet_names::kAnswerBoxes[3]}});

  // Problem 1 draws the litres left over, 4..49, and shows C = A * B plus that remainder, hence 3
  // * 1 + 4 = 7 up to 14 * 5 + 49 = 119; 6 kettles of 3 litres from 30 leave 12. In problem 2 the
  // added 1 is the big doll: 5 big with 8 small each make 45, not 40. In problem 3, 4 sparrows
  // eating 6 and 5 grains take 44. Problem 4 draws the quarter, so A is four times 4..14; of 24
  // flowers 6 go to the teacher and 18 remain.
  rules.push_back(
      {.window = two_step::kWindow,
       .command = sheet_command::kTwoStep,
       .caption = "4 класс. Задачи в два действия",
       .instruction = two_step::kInstruction,
       .box = {121, 32},
       .problems =
           {ProblemRule{.slot_rules = {{two_step::kProblem1NumberA, "A, kettles", {3, 14, kEvery}},
                                       {two_step::kProblem1NumberB, "B, litres per kettle", {1, 5, kEvery}},
                                       {two_step::kProblem1NumberC, "C, litres in the barrel", {7, 119}}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[2] - s[0] * s[1]; },
                        .answer_range = {4, 49, kEvery},
                        .correct = two_step::kProblem1Correct,
                        .wrong = two_step::kProblem1Wrong},
            // The big dolls count too.
            ProblemRule{
                .slot_rules = {{two_step::kProblem2BigDolls, "big dolls", {3, 9, kEvery}},
                               {two_step::kProblem2SmallDollsEach, "small dolls in each", {4, 14, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[1] + 1) * s[0]; },
                .answer_range = {15, 135},
                .correct = two_step::kProblem2Correct,
                .wrong = two_step::kProblem2Wrong},
            ProblemRule{
                .slot_rules = {{two_step::kProblem3Sparrows, "sparrows", {3, 9, kEvery}},
                               {two_step::kProblem3WheatGrains, "wheat grains each", {4, 14, kEvery}},
                               {two_step::kProblem3BarleyGrains, "barley grains each", {3, 9, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[1] + s[2]) * s[0]; },
                .answer_range = {21, 207},
                .correct = two_step::kProblem3Correct,
                .wrong = two_step::kProblem3Wrong},
            // A quarter of the flowers went to the teacher, the rest to the girls.
            ProblemRule{
                .slot_rules = {{two_step::kProblem4NumberA, "A, flowers grown", {16, 56}}},
                .relations = {{"A is a multiple of 4", [](const Shown& s) { return Divides(4, s[0]); }}},
                .hidden = {{"the teacher's quarter",
                            [](const Shown& s) -> std::int64_t { return s[0] / 4; },
                            {4, 14, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return s[0] - s[0] / 4; },
                .answer_range = {12, 42},
                .correct = two_step::kProblem4Correct,
                .wrong = two_step::kProblem4Wrong}},
       .clears_wrong = true,
       .last_focus = problem_sheet_names::kAgainButton,
       .tab_order = kDefaultTabOrder});

  // The per-unit value is drawn and hidden, and the shown totals are its multiples. Problem 1: 3
  // portions for 24 cost 8 each, so 40 buys 5. Its answer divides by s[0] / s[2], which truncates
  // to 0 for 3 over 9, so it has a meaning only once the relations hold. Problem 2: 15 benches are
  // 5 per can, and 35 need 7 cans. Problem 3: 24 kilograms in 4 days are 6 a day, 42 in 7 days;
  // dividing first is exact by the relation. Problem 4: 30 caterpillars are 6 per tit, so 5 tits
  // eat 210 a week.
  rules.push_back(
      {.window = unit_reduction::kWindow,
       .command = sheet_command::kUnitReduction,
       .caption = "4 класс. Задачи на приведение к единице",
       .instruction = unit_reduction::kInstruction,
       .box = {121, 32},
       .problems =
           {ProblemRule{
                .slot_rules = {{unit_reduction::kProblem1PriceOfA, "the price of A portions", {3, 171}},
                               {unit_reduction::kProblem1Money, "Vasya's money", {4, 171}},
                               {unit_reduction::kProblem1NumberA, "A, portions", {3, 9, kEvery}}},
                .relations = {{"the price of A portions is a multiple of A",
                               [](const Shown& s) { return Divides(s[2], s[0]); }},
                              {"Vasya's money is a multiple of the price of one portion",
                               [](const Shown& s) { return Divides(s[0] / s[2], s[1]); }}},
                .hidden = {{"the price of one portion",
                            [](const Shown& s) -> std::int64_t { return s[0] / s[2]; },
                            {1, 19, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return s[1] / (s[0] / s[2]); },
                .answer_range = {4, 9, kEvery},
                .correct = unit_reduction::kProblem1Correct,
                .wrong = unit_reduction::kProblem1Wrong},
            // Three cans painted A benches.
            ProblemRule{
                .slot_rules = {{unit_reduction::kProblem2NumberA, "A, benches painted", {12, 27}},
                               {unit_reduction::kProblem2NumberB, "B, benches left", {12, 171}}},
                .relations = {{"A is a multiple of 3", [](const Shown& s) { return Divides(3, s[0]); }},
                              {"B is a multiple of the benches per can",
                               [](const Shown& s) { return Divides(s[0] / 3, s[1]); }}},
                .hidden = {{"benches per can",
                            [](const Shown& s) -> std::int64_t { return s[0] / 3; },
                            {4, 9, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return s[1] / (s[0] / 3); },
                .answer_range = {3, 19, kEvery},
                .correct = unit_reduction::kProblem2Correct,
                .wrong = unit_reduction::kProblem2Wrong},
            ProblemRule{
                .slot_rules = {{unit_reduction::kProblem3KilogramsInA, "kilograms in A days", {12, 81}},
                               {unit_reduction::kProblem3NumberA, "A, days", {3, 9, kEvery}},
                               {unit_reduction::kProblem3NumberB, "B, days", {3, 14, kEvery}}},
                .relations = {{"the kilograms are a multiple of A",
                               [](const Shown& s) { return Divides(s[1], s[0]); }}},
                .hidden = {{"kilograms a day",
                            [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                            {4, 9, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1] * s[2]; },
                .answer_range = {12, 126},
                .correct = unit_reduction::kProblem3Correct,
                .wrong = unit_reduction::kProblem3Wrong},
            // A feeds five tits for a day; a week is seven days.
            ProblemRule{
                .slot_rules = {{unit_reduction::kProblem4NumberA, "A, caterpillars", {20, 70}},
                               {unit_reduction::kProblem4NumberB, "B, tits", {4, 14, kEvery}}},
                .relations = {{"A is a multiple of 5", [](const Shown& s) { return Divides(5, s[0]); }}},
                .hidden = {{"caterpillars per tit a day",
                            [](const Shown& s) -> std::int64_t { return s[0] / 5; },
                            {4, 14, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return s[0] / 5 * s[1] * 7; },
                .answer_range = {112, 1372},
                .correct = unit_reduction::kProblem4Correct,
                .wrong = unit_reduction::kProblem4Wrong}},
       .clears_wrong = true,
       .last_focus = problem_sheet_names::kAgainButton,
       .tab_order = kDefaultTabOrder});

  // Problem 1: a perimeter of 30 and width 6 give length 9 and area 54; the even perimeter keeps
  // s[0] / 2 exact. Problem 2: a given side of 8 means the other is 4 and the area 32, while the
  // square has side 6 and area 36. Problem 3: side 7 shortened by 2 loses 14, and the answer is
  // 49; the hidden rule rejects side 4 with shortening 4, which passes the slot ranges but leaves
  // nothing. Problem 4: area 60 with side 12 gives 5, and the answer needs no hidden rule because
  // it is the other side drawn.
  rules.push_back(
      {.window = area::kWindow,
       .command = sheet_command::kArea,
       .caption = "4 класс. Задачи на вычисление площади",
       .instruction = area::kInstruction,
       .box = {121, 32},
       .problems =
           {// Width and length are drawn on their own, so the width may be the longer side.
            ProblemRule{
                .slot_rules = {{area::kProblem1Perimeter, "the perimeter", {14, 196}},
                               {area::kProblem1Width, "the width", {4, 49, kEvery}}},
                .relations = {{"the perimeter is even", [](const Shown& s) { return Divides(2, s[0]); }}},
                .hidden = {{"the length",
                            [](const Shown& s) -> std::int64_t { return s[0] / 2 - s[1]; },
                            {3, 49, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[0] / 2 - s[1]) * s[1]; },
                .answer_range = {12, 2401},
                .correct = area::kProblem1Correct,
                .wrong = area::kProblem1Wrong},
            // The rectangle's sides are the square's side plus and minus 2: the same perimeter.
            ProblemRule{.slot_rules = {{area::kProblem2Area, "the rectangle's area", {12, 77}},
                                       {area::kProblem2Side, "its given side", {6, 11, kEvery}}},
                        .relations = {{"the other side is 4 shorter than the given one",
                                       [](const Shown& s) { return s[0] == (s[1] - 4) * s[1]; }}},
                        .hidden = {{"the square's side",
                                    [](const Shown& s) -> std::int64_t { return s[1] - 2; },
                                    {4, 9, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return (s[1] - 2) * (s[1] - 2); },
                        .answer_range = {16, 81},
                        .correct = area::kProblem2Correct,
                        .wrong = area::kProblem2Wrong},
            // The side itself is shown, so the answer is its square whatever the other two numbers are.
            ProblemRule{.slot_rules = {{area::kProblem3Side, "the side of the room", {4, 13}},
                                       {area::kProblem3Shortening, "the shortening", {1, 4, kEvery}},
                                       {area::kProblem3AreaLost, "the area lost", {4, 52}}},
                        .relations = {{"the area lost is the side times the shortening",
                                       [](const Shown& s) { return s[2] == s[0] * s[1]; }}},
                        .hidden = {{"the side less the shortening",
                                    [](const Shown& s) -> std::int64_t { return s[0] - s[1]; },
                                    {3, 9, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] * s[0]; },
                        .answer_range = {16, 169},
                        .correct = area::kProblem3Correct,
                        .wrong = area::kProblem3Wrong},
            ProblemRule{.slot_rules = {{area::kProblem4Area, "the plot's area", {16, 196}},
                                       {area::kProblem4Side, "its given side", {4, 14, kEvery}}},
                        .relations = {{"the area is a multiple of the given side",
                                       [](const Shown& s) { return Divides(s[1], s[0]); }}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                        .answer_range = {4, 14, kEvery},
                        .correct = area::kProblem4Correct,
                        .wrong = area::kProblem4Wrong}},
       .clears_wrong = true,
       .last_focus = problem_sheet_names::kAgainButton,
       .tab_order = kDefaultTabOrder});

  // The lookups below go by window name, so the order of the entries makes no difference to them.
  return rules;
}

}  // namespace

// The span points into a vector that lives until the program ends and is never changed after it is
// built, so callers may keep the span, or references to single rules, for as long as they like.
std::span<const SheetRule> SheetRules() {
  // A local static is built on the first call, and C++ makes that happen once even if several
  // threads arrive together. It also puts the work off until the name constants and the tab order
  // above are normally in place.
  static const std::vector<SheetRule> rules = MakeRules();
  return rules;
}

// For callers that cannot go on without a rule: it returns a reference and has no way to report
// that nothing was found. The match is exact and case-sensitive.
const SheetRule& RuleOf(const QString& window) {
  // The first match wins, so a second rule with the same window name would never be returned.
  for (const SheetRule& rule : SheetRules()) {
    if (window == QString::fromUtf8(rule.window)) {
      return rule;
    }
  }
  // qFatal() ends the program, which is why no return follows. A misspelt window name therefore
  // stops the whole test run with the name in the message, instead of failing one check.
  qFatal("no sheet rule for %s", qPrintable(window));
}

// Unlike RuleOf(), an unknown sheet is an ordinary result here: the caller gets null and has to
// test for it before using the data. The pointer is the catalogue's own, so the caller must not
// delete it.
const SheetData* DataOf(const SheetRule& rule) {
  for (const SheetData* data : SheetCatalog()) {
    // Both names are decoded to QString so that their text is compared; comparing plain character
    // pointers would compare addresses.
    if (QString::fromUtf8(data->window.name) == QString::fromUtf8(rule.window)) {
      return data;
    }
  }
  return nullptr;
}

// Fills each slot and each expected answer with the top of its range, which gives the largest
// values the sheet has to make room for. The answer is read from its own range and not worked out
// from the slots. In the present rules the two agree, as in motion problem 4, where 59 * 14 = 826,
// but an edited range can break that without any notice here.
SheetNumbers WidestNumbers(const SheetRule& rule) {
  // The empty braces give each slot a starting value, because the loop below writes only the slots
  // a rule has. A square, for example, sets shown[0] and leaves the rest as they are here.
  SheetNumbers numbers{};
  // Each rule must list at least kProblemCount problems, since problems[i] is read without a check
  // of its size.
  for (int i = 0; i < kProblemCount; ++i) {
    const std::vector<SlotRule>& rules = rule.problems[i].slot_rules;
    for (std::size_t s = 0; s < rules.size(); ++s) {
      // The index follows slot_rules, so shown[] ends up in the order the formulas expect, and it
      // needs room for the longest list, three numbers at present. The cast to 32 bits loses
      // nothing: the highest slot value in the table is 1260 and the highest answer 2401.
      numbers[i].shown[s] = static_cast<std::int32_t>(rules[s].range.high);
    }
    numbers[i].expected = static_cast<std::int32_t>(rule.problems[i].answer_range.high);
  }
  return numbers;
}

// Takes the problem counted from 0, as it is indexed elsewhere, and names it counted from 1, so
// index 0 reads as problem 1.
QString ProblemName(const SheetRule& rule, int problem) {
  // The second arg() works on the result of the first and replaces the lowest-numbered marker left
  // in it. A window name must therefore hold no marker such as %1 itself, or the number would land
  // inside the name.
  return QStringLiteral("%1 problem %2").arg(QString::fromUtf8(rule.window)).arg(problem + 1);
}

}  // namespace cifrolad::test
