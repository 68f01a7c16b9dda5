/*
 * Describes a sheet of four one-step problems on speed, time and distance, and draws the numbers
 * for all four in one call. The piece tables hold the sentences, and kSheet adds the panels,
 * answer boxes, unit labels, verdicts and a Tab order of its own. DrawMotionProblems draws two
 * factors for each problem; three problems show the product with one factor and ask for the other,
 * and the last shows both factors and asks for the product. The shown numbers follow the order of
 * the Slot pieces in each table.
 */
#include "sheets/motion_sheet.h"

#include "sheets/problem_sheet.h"
#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = motion_sheet_names;

// The slots take the distance and then the time. The speed is the answer, and its unit stands
// beside the answer box.
const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = "Label1", .at = {5, 9}, .text = "Гепард пробежал"},
    {.line = 1, .kind = Slot, .name = names::kProblem1Distance, .at = {151, 8}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label33", .at = {185, 9}, .text = "м за"},
    {.line = 1, .kind = Slot, .name = names::kProblem1Time, .at = {226, 8}, .text = "2"},
    {.line = 1, .kind = Text, .name = "Label34", .at = {256, 9}, .text = "с."},
    {.line = 2, .kind = Text, .name = "Label3", .at = {6, 34}, .text = "С какой скоростью он бежал?"},
};

// The slots take the distance and then the speed, so the second number has a different meaning
// from the one in problem 1, where it is the time.
const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {5, 9}, .text = "Велосипедист проехал"},
    {.line = 1, .kind = Slot, .name = names::kProblem2Distance, .at = {186, 10}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label15", .at = {222, 10}, .text = "км со"},
    {.line = 2, .kind = Text, .name = "Label11", .at = {10, 34}, .text = "скоростью"},
    {.line = 2, .kind = Slot, .name = names::kProblem2Speed, .at = {100, 33}, .text = "2"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem2QuestionStart,
     .at = {128, 33},
     .text = "км/ч. Сколько времени"},
    {.line = 3, .kind = Text, .name = "Label16", .at = {10, 55}, .text = "он ехал?"},
};

// "вре-" / "мени" is broken in the captions themselves.
const Piece kProblem3[] = {
    {.line = 1, .kind = Text, .name = "Label20", .at = {5, 9}, .text = "У мамы в кошельке деньги таяли со"},
    {.line = 2, .kind = Text, .name = "Label22", .at = {4, 34}, .text = "скоростью"},
    {.line = 2, .kind = Letter, .name = names::kProblem3LetterA, .at = {91, 35}, .text = "A"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem3RoublesAnHour,
     .at = {110, 34},
     .text = "рублей в час. За сколько вре-"},
    {.line = 3, .kind = Text, .name = names::kProblem3MeltedAway, .at = {6, 59}, .text = "мени там растаяли"},
    {.line = 3, .kind = Letter, .name = names::kProblem3LetterB, .at = {160, 58}, .text = "B"},
    {.line = 3, .kind = Text, .name = "Label27", .at = {177, 59}, .text = "руб.?"},
    {.line = 3, .kind = Letter, .name = names::kProblem3LegendA, .at = {220, 59}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem3NumberA, .at = {243, 58}, .text = "1"},
    {.line = 3, .kind = Letter, .name = names::kProblem3LegendB, .at = {279, 59}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem3NumberB, .at = {301, 59}, .text = "2"},
};

// Here both slots take factors, the time and then the speed. The distance is the answer, so it
// doesn't appear in the sentence.
const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = "Label31", .at = {5, 9}, .text = "Бегун бежал"},
    {.line = 1, .kind = Slot, .name = names::kProblem4Time, .at = {109, 9}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label40", .at = {133, 9}, .text = "с. со скоростью"},
    {.line = 2, .kind = Slot, .name = names::kProblem4Speed, .at = {11, 31}, .text = "2"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem4QuestionStart,
     .at = {37, 32},
     .text = "м/с. Какое растояние пробежал"},
    {.line = 3, .kind = Text, .name = "Label41", .at = {6, 58}, .text = "бегун?"},
};

// One size serves all four answer boxes. The unit labels stand at x = 211, and the box of problem
// 3 ends at 87 + 121 = 208, so a box wider by more than 3 px would run into its unit.
constexpr QSize kBox{121, 32};

// Tab leaves the first answer box for the two buttons before it reaches the second box.
constexpr const char* kTabOrder[] = {problem_sheet_names::kPanels[0],  problem_sheet_names::kAgainButton,
                                     problem_sheet_names::kExitButton, problem_sheet_names::kPanels[1],
                                     problem_sheet_names::kPanels[2],  problem_sheet_names::kPanels[3]};

// Every problem has a unit label to the right of its box, naming what the answer is measured in,
// so the unit has to match what DrawMotionProblems expects for that problem. Positions inside a
// panel are relative to it and set by hand: in problem 1 the box ends at 77 + 32 = 109 and the
// verdicts start at 124.
const SheetData kSheet{
    .window = {.name = names::kWindow,
               .caption = "3 класс. задачи на движение в 1 действие",
               .size = {725, 491}},
    .command = sheet_command::kMotion,
    // Above the panels, which start 27 px down.
    .instruction = names::kInstruction,
    .instruction_at = {8, 3},
    .problems = {{
        {.panel = {4, 28, 345, 157},
         .text = kProblem1,
         .prompt = "Label6",
         .prompt_at = {8, 85},
         .box = {{81, 77}, kBox},
         .unit = {.name = names::kProblem1Unit, .text = "м/с", .at = {211, 83}},
         .correct = names::kProblem1Correct,
         .correct_at = {6, 124},
         .wrong = names::kProblem1Wrong,
         .wrong_at = {158, 124}},
        {.panel = {356, 27, 341, 158},
         .text = kProblem2,
         .prompt = "Label12",
         .prompt_at = {4, 90},
         .box = {{84, 82}, kBox},
         .unit = {.name = names::kProblem2Unit, .text = "ч", .at = {211, 87}},
         .correct = names::kProblem2Correct,
         .correct_at = {4, 124},
         .wrong = names::kProblem2Wrong,
         .wrong_at = {156, 124}},
        {.panel = {4, 198, 345, 173},
         .text = kProblem3,
         .prompt = "Label23",
         .prompt_at = {7, 102},
         .box = {{87, 94}, kBox},
         .unit = {.name = names::kProblem3Unit, .text = "ч", .at = {211, 100}},
         .correct = names::kProblem3Correct,
         .correct_at = {5, 140},
         .wrong = names::kProblem3Wrong,
         .wrong_at = {157, 140}},
        {.panel = {356, 198, 342, 173},
         .text = kProblem4,
         .prompt = "Label36",
         .prompt_at = {4, 100},
         .box = {{84, 92}, kBox},
         .unit = {.name = names::kProblem4Unit, .text = "м", .at = {211, 97}},
         .correct = names::kProblem4Correct,
         .correct_at = {5, 138},
         .wrong = names::kProblem4Wrong,
         .wrong_at = {157, 138}},
    }},
    .again_button = {171, 415, 113, 33},
    .exit_button = {403, 415, 97, 33},
    .tab_order = kTabOrder,
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawMotionProblems,
};

}  // namespace

const SheetData& MotionSheet() {
  return kSheet;
}

// All eight values are drawn before anything is derived, and the order is part of the result: with
// the same random sequence, moving a line gives other numbers to the problems. The arguments of
// DrawAbove are an exclusive upper and an exclusive lower limit, so the first call gives 4..9.
SheetNumbers DrawMotionProblems() {
  const std::int32_t cheetah_time = DrawAbove(10, 3);
  const std::int32_t cheetah_speed = DrawAbove(50, 10);
  // The speed comes before the time here, the opposite of the cheetah's pair above. It is 11..29
  // km/h, and the time is 6..14 hours.
  const std::int32_t cyclist_speed = DrawAbove(30, 10);
  const std::int32_t cyclist_time = DrawAbove(15, 5);
  // This is a number of tens and not yet roubles: 3..14 becomes 30..140 roubles an hour below.
  const std::int32_t rate_step = DrawAbove(15, 2);
  const std::int32_t hours = DrawAbove(10, 1);
  const std::int32_t runner_time = DrawAbove(60, 10);
  const std::int32_t runner_speed = DrawAbove(15, 5);

  // The purse loses whole tens of roubles an hour.
  const std::int32_t roubles_per_hour = 10 * rate_step;
  SheetNumbers numbers{};
  // Multiplying the drawn time and speed makes the division exact. At 20 m/s for 5 s, 100 and 5
  // are shown and 20 is expected.
  numbers[0] = {.shown = {cheetah_time * cheetah_speed, cheetah_time}, .expected = cheetah_speed};
  // With 12 km/h for 7 hours, 84 and 12 are shown, and 84 / 12 = 7 is expected.
  numbers[1] = {.shown = {cyclist_time * cyclist_speed, cyclist_speed}, .expected = cyclist_time};
  // A is the hourly loss and B the whole sum. A step of 4 and 3 hours show 40 and 120 and expect
  // 3; since hours is at least 2, B is always larger than A.
  numbers[2] = {.shown = {roubles_per_hour, roubles_per_hour * hours}, .expected = hours};
  // This is the one problem here solved by multiplying: 20 s at 8 m/s shows 20 and 8 and expects
  // 160. The largest answer is 59 x 14 = 826.
  numbers[3] = {.shown = {runner_time, runner_speed}, .expected = runner_time * runner_speed};
  return numbers;
}

}  // namespace cifrolad
