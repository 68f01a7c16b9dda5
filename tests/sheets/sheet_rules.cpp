#include "tests/sheets/sheet_rules.h"

#include "sheets/sheet_catalog.h"

#include <QtGlobal>

namespace cifrolad::test {
namespace {

// n is a whole multiple of d; false for d = 0, so a relation never divides by zero.
bool Divides(std::int64_t d, std::int64_t n) {
  return d != 0 && n % d == 0;
}

// A number drawn on its own turns up with every value of its range, not only with the two ends.
constexpr Reach kEvery = Reach::Every;
constexpr Range kDigit{1, 9, kEvery};

// The grade 1 addition sheet: A + B, both 1..9.
ProblemRule Addition(const char* a, const char* b, const char* correct, const char* wrong) {
  return {.slot_rules = {{a, "A", kDigit}, {b, "B", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return s[0] + s[1]; },
          .answer_range = {2, 18},
          .correct = correct,
          .wrong = wrong};
}

// The grade 1 subtraction sheet: the difference and B are drawn 1..9, so A is B plus a difference of at
// least 1 and the answer A - B is never 0.
ProblemRule Subtraction(const char* a, const char* b, const char* correct, const char* wrong) {
  return {.slot_rules = {{a, "A", {2, 18}}, {b, "B", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return s[0] - s[1]; },
          .answer_range = kDigit,
          .correct = correct,
          .wrong = wrong};
}

// Length and width drawn on their own, so the width may be the longer side.
ProblemRule Rectangle(const char* length, const char* width, const char* correct, const char* wrong) {
  return {.slot_rules = {{length, "length", kDigit}, {width, "width", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return 2 * (s[0] + s[1]); },
          .answer_range = {4, 36},
          .correct = correct,
          .wrong = wrong};
}

ProblemRule Square(const char* side, const char* correct, const char* wrong) {
  return {.slot_rules = {{side, "side", kDigit}},
          .answer = [](const Shown& s) -> std::int64_t { return 4 * s[0]; },
          .answer_range = {4, 36},
          .correct = correct,
          .wrong = wrong};
}

const std::vector<const char*> kDefaultTabOrder{"Edit1", "Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2"};

std::vector<SheetRule> MakeRules() {
  std::vector<SheetRule> rules;

  rules.push_back({.window = "Form6",
                   .command = "N4",
                   .caption = "1 класс. Задачи на сложение.",
                   .instruction = "Label37",
                   .box = {73, 32},
                   .bold_exit = true,
                   .problems = {Addition("Label2", "Label5", "Label8", "Label9"),
                                Addition("Label11", "Label14", "Label19", "Label18"),
                                Addition("Label21", "Label23", "Label27", "Label26"),
                                Addition("Label30", "Label32", "Label35", "Label36")},
                   .clears_wrong = false,
                   // A further Enter checks problem 4 again rather than setting up new problems.
                   .last_focus = "Edit4",
                   .tab_order = kDefaultTabOrder});

  rules.push_back({.window = "Form7",
                   .command = "N5",
                   .caption = "1 класс. Задачи на вычитание",
                   .instruction = "Label37",
                   .box = {121, 32},
                   .problems = {Subtraction("Label2", "Label4", "Label7", "Label8"),
                                Subtraction("Label10", "Label12", "Label15", "Label16"),
                                Subtraction("Label18", "Label20", "Label23", "Label24"),
                                Subtraction("Label26", "Label34", "Label31", "Label32")},
                   .clears_wrong = false,
                   .last_focus = "BitBtn1",
                   .tab_order = kDefaultTabOrder});

  rules.push_back({.window = "Form8",
                   .command = "N6",
                   .caption = "2 класс. Задачи на нахождение периметра",
                   .instruction = "Label38",
                   .box = {121, 32},
                   .problems = {Rectangle("Label2", "Label4", "Label7", "Label8"),
                                Square("Label10", "Label15", "Label16"),
                                Rectangle("Label18", "Label20", "Label23", "Label24"),
                                Square("Label26", "Label31", "Label32")},
                   .clears_wrong = false,
                   .last_focus = "BitBtn1",
                   .tab_order = kDefaultTabOrder});

  rules.push_back(
      {.window = "Form9",
       .command = "N7",
       .caption = "2 класс. Составные задачи разных типов",
       .instruction = "Label37",
       .box = {121, 32},
       .problems = {ProblemRule{// How many more on the currant bush is read before A, the raspberry bush.
                                .slot_rules = {{"Label4", "how many more on the currant bush", kDigit},
                                               {"Label2", "A, on the raspberry bush", kDigit}},
                                .answer = [](const Shown& s) -> std::int64_t { return 2 * s[1] + s[0]; },
                                .answer_range = {3, 27},
                                .correct = "Label7",
                                .wrong = "Label8"},
                    ProblemRule{
                        .slot_rules = {{"Label10", "kilograms of oranges", {2, 18}},
                                       {"Label18", "how many kilograms fewer tangerines", kDigit}},
                        .hidden = {{"kilograms of tangerines",
                                    [](const Shown& s) -> std::int64_t { return s[0] - s[1]; }, kDigit}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] + (s[0] - s[1]); },
                        .answer_range = {3, 27},
                        .correct = "Label14",
                        .wrong = "Label15"},
                    // The bedroom holds as many as the living and dining rooms together.
                    ProblemRule{.slot_rules = {{"Label20", "A, the living room", kDigit},
                                               {"Label28", "B, the dining room", kDigit}},
                                .answer = [](const Shown& s) -> std::int64_t { return 2 * (s[0] + s[1]); },
                                .answer_range = {4, 36},
                                .correct = "Label24",
                                .wrong = "Label25"},
                    ProblemRule{.slot_rules = {{"Label30", "boys", kDigit},
                                               {"Label41", "how many more girls", kDigit}},
                                .answer = [](const Shown& s) -> std::int64_t { return 2 * s[0] + s[1]; },
                                .answer_range = {3, 27},
                                .correct = "Label36",
                                .wrong = "Label38"}},
       .clears_wrong = false,
       .last_focus = "BitBtn1",
       .tab_order = kDefaultTabOrder});

  // Problems 1 and 2 expect a real quotient; A and B are multiples of C, so it is always whole.
  rules.push_back(
      {.window = "Form10",
       .command = "N9",
       .caption = "3 класс. Составные задачи",
       .instruction = "Label37",
       .box = {121, 32},
       .problems =
           {ProblemRule{
                .slot_rules = {{"Label2", "A, Nastya's nuts", {3, 126}},
                               {"Label4", "B, Petya's nuts", {3, 126}},
                               {"Label42", "C, nuts per bag", {3, 9, kEvery}}},
                .relations = {{"A and B are multiples of C",
                               [](const Shown& s) { return Divides(s[2], s[0]) && Divides(s[2], s[1]); }}},
                .hidden =
                    {{"A / C", [](const Shown& s) -> std::int64_t { return s[0] / s[2]; }, {1, 14, kEvery}},
                     {"B / C", [](const Shown& s) -> std::int64_t { return s[1] / s[2]; }, {1, 14, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[0] + s[1]) / s[2]; },
                .answer_range = {2, 28},
                .comparison = Comparison::Real,
                .correct = "Label7",
                .wrong = "Label8"},
            ProblemRule{
                .slot_rules = {{"Label11", "A, boys", {3, 126}},
                               {"Label19", "B, girls", {3, 81}},
                               {"Label43", "C, children per row", {3, 9, kEvery}}},
                .relations = {{"A and B are multiples of C",
                               [](const Shown& s) { return Divides(s[2], s[0]) && Divides(s[2], s[1]); }}},
                .hidden =
                    {{"A / C", [](const Shown& s) -> std::int64_t { return s[0] / s[2]; }, {1, 14, kEvery}},
                     {"B / C", [](const Shown& s) -> std::int64_t { return s[1] / s[2]; }, {1, 9, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[0] + s[1]) / s[2]; },
                .answer_range = {2, 23},
                .comparison = Comparison::Real,
                .correct = "Label15",
                .wrong = "Label16"},
            // As many sweets went to the granddaughter as to the grandson.
            ProblemRule{.slot_rules = {{"Label20", "A, sweets at first", {9, 42}},
                                       {"Label28", "B, sweets to the grandson", {4, 14, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] - 2 * s[1]; },
                        .answer_range = {1, 14, kEvery},
                        .correct = "Label24",
                        .wrong = "Label25"},
            ProblemRule{.slot_rules = {{"Label30", "metres cut for each of three buyers", {2, 14, kEvery}},
                                       {"Label41", "metres left", {4, 14, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return 3 * s[0] + s[1]; },
                        .answer_range = {10, 56},
                        .correct = "Label36",
                        .wrong = "Label38"}},
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = kDefaultTabOrder});

  // Every quotient the pupil finds is exact: the shown distance or amount is a product of the others.
  rules.push_back(
      {.window = "Form11",
       .command = "N10",
       .caption = "3 класс. задачи на движение в 1 действие",
       .instruction = "Label37",
       .box = {121, 32},
       .problems = {ProblemRule{.slot_rules = {{"Label2", "the cheetah's distance", {44, 441}},
                                               {"Label4", "its time", {4, 9, kEvery}}},
                                .relations = {{"the distance is a multiple of the time",
                                               [](const Shown& s) { return Divides(s[1], s[0]); }}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                                .answer_range = {11, 49, kEvery},
                                .correct = "Label7",
                                .wrong = "Label8",
                                .unit = "Label5",
                                .unit_text = "м/с"},
                    ProblemRule{.slot_rules = {{"Label10", "the cyclist's distance", {66, 406}},
                                               {"Label17", "his speed", {11, 29, kEvery}}},
                                .relations = {{"the distance is a multiple of the speed",
                                               [](const Shown& s) { return Divides(s[1], s[0]); }}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                                .answer_range = {6, 14, kEvery},
                                .correct = "Label13",
                                .wrong = "Label14",
                                .unit = "Label19",
                                .unit_text = "ч"},
                    ProblemRule{
                        .slot_rules = {{"Label21", "A, roubles an hour", {30, 140}},
                                       {"Label28", "B, roubles melted", {60, 1260}}},
                        .relations = {{"A is whole tens", [](const Shown& s) { return Divides(10, s[0]); }},
                                      {"B is a multiple of A",
                                       [](const Shown& s) { return Divides(s[0], s[1]); }}},
                        .hidden = {{"A in tens",
                                    [](const Shown& s) -> std::int64_t { return s[0] / 10; },
                                    {3, 14, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[1] / s[0]; },
                        .answer_range = {2, 9, kEvery},
                        .correct = "Label24",
                        .wrong = "Label25",
                        .unit = "Label30",
                        .unit_text = "ч"},
                    ProblemRule{.slot_rules = {{"Label32", "the runner's time", {11, 59, kEvery}},
                                               {"Label42", "his speed", {6, 14, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[0] * s[1]; },
                                .answer_range = {66, 826},
                                .correct = "Label38",
                                .wrong = "Label39",
                                .unit = "Label44",
                                .unit_text = "м"}},
       .clears_wrong = false,
       .last_focus = "BitBtn1",
       // The first box leads to the buttons before the other boxes.
       .tab_order = {"Edit1", "BitBtn1", "BitBtn2", "Edit2", "Edit3", "Edit4"}});

  rules.push_back(
      {.window = "Form12",
       .command = "N13",
       .caption = "4 класс. Задачи в два действия",
       .instruction = "Label37",
       .box = {121, 32},
       .problems = {ProblemRule{.slot_rules = {{"Label2", "A, kettles", {3, 14, kEvery}},
                                               {"Label4", "B, litres per kettle", {1, 5, kEvery}},
                                               {"Label42", "C, litres in the barrel", {7, 119}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[2] - s[0] * s[1]; },
                                .answer_range = {4, 49, kEvery},
                                .correct = "Label7",
                                .wrong = "Label8"},
                    // The big dolls count too.
                    ProblemRule{.slot_rules = {{"Label18", "big dolls", {3, 9, kEvery}},
                                               {"Label10", "small dolls in each", {4, 14, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return (s[1] + 1) * s[0]; },
                                .answer_range = {15, 135},
                                .correct = "Label14",
                                .wrong = "Label15"},
                    ProblemRule{.slot_rules = {{"Label21", "sparrows", {3, 9, kEvery}},
                                               {"Label29", "wheat grains each", {4, 14, kEvery}},
                                               {"Label19", "barley grains each", {3, 9, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return (s[1] + s[2]) * s[0]; },
                                .answer_range = {21, 207},
                                .correct = "Label25",
                                .wrong = "Label26"},
                    // A quarter of the flowers went to the teacher, the rest to the girls.
                    ProblemRule{.slot_rules = {{"Label31", "A, flowers grown", {16, 56}}},
                                .relations = {{"A is a multiple of 4",
                                               [](const Shown& s) { return Divides(4, s[0]); }}},
                                .hidden = {{"the teacher's quarter",
                                            [](const Shown& s) -> std::int64_t { return s[0] / 4; },
                                            {4, 14, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[0] - s[0] / 4; },
                                .answer_range = {12, 42},
                                .correct = "Label38",
                                .wrong = "Label39"}},
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = kDefaultTabOrder});

  rules.push_back(
      {.window = "Form13",
       .command = "N12",
       .caption = "4 класс. Задачи на приведение к единице",
       .instruction = "Label37",
       .box = {121, 32},
       .problems = {ProblemRule{.slot_rules = {{"Label4", "the price of A portions", {3, 171}},
                                               {"Label42", "Vasya's money", {4, 171}},
                                               {"Label2", "A, portions", {3, 9, kEvery}}},
                                .relations = {{"the price of A portions is a multiple of A",
                                               [](const Shown& s) { return Divides(s[2], s[0]); }},
                                              {"Vasya's money is a multiple of the price of one portion",
                                               [](const Shown& s) { return Divides(s[0] / s[2], s[1]); }}},
                                .hidden = {{"the price of one portion",
                                            [](const Shown& s) -> std::int64_t { return s[0] / s[2]; },
                                            {1, 19, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[1] / (s[0] / s[2]); },
                                .answer_range = {4, 9, kEvery},
                                .correct = "Label7",
                                .wrong = "Label8"},
                    // Three cans painted A benches.
                    ProblemRule{.slot_rules = {{"Label10", "A, benches painted", {12, 27}},
                                               {"Label18", "B, benches left", {12, 171}}},
                                .relations = {{"A is a multiple of 3",
                                               [](const Shown& s) { return Divides(3, s[0]); }},
                                              {"B is a multiple of the benches per can",
                                               [](const Shown& s) { return Divides(s[0] / 3, s[1]); }}},
                                .hidden = {{"benches per can",
                                            [](const Shown& s) -> std::int64_t { return s[0] / 3; },
                                            {4, 9, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[1] / (s[0] / 3); },
                                .answer_range = {3, 19, kEvery},
                                .correct = "Label14",
                                .wrong = "Label15"},
                    ProblemRule{.slot_rules = {{"Label29", "kilograms in A days", {12, 81}},
                                               {"Label21", "A, days", {3, 9, kEvery}},
                                               {"Label19", "B, days", {3, 14, kEvery}}},
                                .relations = {{"the kilograms are a multiple of A",
                                               [](const Shown& s) { return Divides(s[1], s[0]); }}},
                                .hidden = {{"kilograms a day",
                                            [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                                            {4, 9, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1] * s[2]; },
                                .answer_range = {12, 126},
                                .correct = "Label25",
                                .wrong = "Label26"},
                    // A feeds five tits for a day; a week is seven days.
                    ProblemRule{.slot_rules = {{"Label31", "A, caterpillars", {20, 70}},
                                               {"Label35", "B, tits", {4, 14, kEvery}}},
                                .relations = {{"A is a multiple of 5",
                                               [](const Shown& s) { return Divides(5, s[0]); }}},
                                .hidden = {{"caterpillars per tit a day",
                                            [](const Shown& s) -> std::int64_t { return s[0] / 5; },
                                            {4, 14, kEvery}}},
                                .answer = [](const Shown& s) -> std::int64_t { return s[0] / 5 * s[1] * 7; },
                                .answer_range = {112, 1372},
                                .correct = "Label38",
                                .wrong = "Label39"}},
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = kDefaultTabOrder});

  rules.push_back(
      {.window = "Form14",
       .command = "N8",
       .caption = "4 класс. Задачи на вычисление площади",
       .instruction = "Label37",
       .box = {121, 32},
       .problems =
           {// Width and length are drawn on their own, so the width may be the longer side.
            ProblemRule{
                .slot_rules = {{"Label2", "the perimeter", {14, 196}},
                               {"Label4", "the width", {4, 49, kEvery}}},
                .relations = {{"the perimeter is even", [](const Shown& s) { return Divides(2, s[0]); }}},
                .hidden = {{"the length",
                            [](const Shown& s) -> std::int64_t { return s[0] / 2 - s[1]; },
                            {3, 49, kEvery}}},
                .answer = [](const Shown& s) -> std::int64_t { return (s[0] / 2 - s[1]) * s[1]; },
                .answer_range = {12, 2401},
                .correct = "Label7",
                .wrong = "Label8"},
            // The rectangle's sides are the square's side plus and minus 2: the same perimeter.
            ProblemRule{.slot_rules = {{"Label10", "the rectangle's area", {12, 77}},
                                       {"Label18", "its given side", {6, 11, kEvery}}},
                        .relations = {{"the other side is 4 shorter than the given one",
                                       [](const Shown& s) { return s[0] == (s[1] - 4) * s[1]; }}},
                        .hidden = {{"the square's side",
                                    [](const Shown& s) -> std::int64_t { return s[1] - 2; },
                                    {4, 9, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return (s[1] - 2) * (s[1] - 2); },
                        .answer_range = {16, 81},
                        .correct = "Label14",
                        .wrong = "Label15"},
            // The side itself is shown, so the answer is its square whatever the other two numbers are.
            ProblemRule{.slot_rules = {{"Label21", "the side of the room", {4, 13}},
                                       {"Label29", "the shortening", {1, 4, kEvery}},
                                       {"Label19", "the area lost", {4, 52}}},
                        .relations = {{"the area lost is the side times the shortening",
                                       [](const Shown& s) { return s[2] == s[0] * s[1]; }}},
                        .hidden = {{"the side less the shortening",
                                    [](const Shown& s) -> std::int64_t { return s[0] - s[1]; },
                                    {3, 9, kEvery}}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] * s[0]; },
                        .answer_range = {16, 169},
                        .correct = "Label25",
                        .wrong = "Label26"},
            ProblemRule{.slot_rules = {{"Label31", "the plot's area", {16, 196}},
                                       {"Label35", "its given side", {4, 14, kEvery}}},
                        .relations = {{"the area is a multiple of the given side",
                                       [](const Shown& s) { return Divides(s[1], s[0]); }}},
                        .answer = [](const Shown& s) -> std::int64_t { return s[0] / s[1]; },
                        .answer_range = {4, 14, kEvery},
                        .correct = "Label38",
                        .wrong = "Label39"}},
       .clears_wrong = true,
       .last_focus = "BitBtn1",
       .tab_order = kDefaultTabOrder});

  return rules;
}

}  // namespace

std::span<const SheetRule> SheetRules() {
  static const std::vector<SheetRule> rules = MakeRules();
  return rules;
}

const SheetRule& RuleOf(const QString& window) {
  for (const SheetRule& rule : SheetRules()) {
    if (window == QString::fromUtf8(rule.window)) {
      return rule;
    }
  }
  qFatal("no sheet rule for %s", qPrintable(window));
}

const SheetData* DataOf(const SheetRule& rule) {
  for (const SheetData* data : SheetCatalog()) {
    if (QString::fromUtf8(data->window.name) == QString::fromUtf8(rule.window)) {
      return data;
    }
  }
  return nullptr;
}

SheetNumbers WidestNumbers(const SheetRule& rule) {
  SheetNumbers numbers{};
  for (int i = 0; i < kProblemCount; ++i) {
    const std::vector<SlotRule>& rules = rule.problems[i].slot_rules;
    for (std::size_t s = 0; s < rules.size(); ++s) {
      numbers[i].shown[s] = static_cast<std::int32_t>(rules[s].range.high);
    }
    numbers[i].expected = static_cast<std::int32_t>(rule.problems[i].answer_range.high);
  }
  return numbers;
}

QString ProblemName(const SheetRule& rule, int problem) {
  return QStringLiteral("%1 problem %2").arg(QString::fromUtf8(rule.window)).arg(problem + 1);
}

}  // namespace cifrolad::test
