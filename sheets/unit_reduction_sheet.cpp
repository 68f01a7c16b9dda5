/*
 * Lays out four word problems solved by first finding the value of one unit, and draws their
 * numbers. DrawUnitReductionProblem() picks the unit value and the counts, then multiplies them
 * into the totals the pupil sees, so each division in the solution comes out whole. kSheet ties
 * the piece tables to their panels and reaches that function through DrawInTurn, which finishes
 * one problem before it starts the next. The shown values are matched to the Slot pieces by
 * reading order. Some counts are written as words in the texts (three cans, five birds, a week),
 * and these must agree with the constants in the draw.
 */
#include "sheets/unit_reduction_sheet.h"

#include "sheets/answer_row.h"
#include "sheets/sheet_commands.h"
#include "sheets/sheet_draw.h"

namespace cifrolad {
namespace {

using enum PieceKind;
namespace names = unit_reduction_sheet_names;

// Words broken at a line end keep their hyphen in the first caption ("зап-" / "латить").
const Piece kProblem1[] = {
    {.line = 1, .kind = Text, .name = "Label1", .at = {5, 9}, .text = "За"},
    {.line = 1, .kind = Letter, .name = "Label41", .at = {35, 8}, .text = "A"},
    {.line = 1,
     .kind = Text,
     .name = names::kProblem1NeedToPay,
     .at = {56, 8},
     .text = "порций мороженого нужно зап-"},
    {.line = 2, .kind = Text, .name = names::kProblem1PayEnd, .at = {6, 34}, .text = "латить"},
    {.line = 2, .kind = Slot, .name = names::kProblem1PriceOfA, .at = {71, 33}, .text = "1"},
    {.line = 2, .kind = Text, .name = "Label34", .at = {96, 33}, .text = "руб. У Васи есть"},
    {.line = 2, .kind = Slot, .name = names::kProblem1Money, .at = {227, 32}, .text = "2"},
    {.line = 2, .kind = Text, .name = "Label43", .at = {260, 32}, .text = "руб."},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem1Question,
     .at = {5, 59},
     .text = "Сколько порций мороженого может купить ",
     .wrap_width = 326},
    {.line = 4, .kind = Text, .name = "Label47", .at = {5, 85}, .text = "Вася?"},
    {.line = 4, .kind = Letter, .name = "Label48", .at = {61, 85}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem1NumberA, .at = {85, 85}, .text = "1"},
};

// "Сколь-" / "ко" and "покра-" / "сить" are broken across three captions. This panel is the narrowest:
// "B=" and its slot sit a few pixels further left, so that a three-digit B still ends inside its edge.
const Piece kProblem2[] = {
    {.line = 1, .kind = Text, .name = "Label9", .at = {5, 9}, .text = "Трех банок краски хватило, чтобы"},
    {.line = 2, .kind = Text, .name = "Label11", .at = {4, 34}, .text = "покрасить"},
    {.line = 2, .kind = Letter, .name = "Label49", .at = {94, 34}, .text = "A"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem2BenchesInPark,
     .at = {116, 33},
     .text = "скамеек в парке. Сколь-"},
    {.line = 3,
     .kind = Text,
     .name = names::kProblem2CansNeeded,
     .at = {7, 58},
     .text = "ко нужно банок краски, чтобы покра-"},
    {.line = 4, .kind = Text, .name = names::kProblem2PaintTheRest, .at = {4, 80}, .text = "сить остальные"},
    {.line = 4, .kind = Letter, .name = "Label50", .at = {136, 80}, .text = "B"},
    {.line = 4, .kind = Text, .name = "Label44", .at = {159, 80}, .text = "скамеек?"},
    {.line = 4, .kind = Letter, .name = "Label51", .at = {234, 80}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem2NumberA, .at = {259, 80}, .text = "1"},
    {.line = 4, .kind = Letter, .name = "Label52", .at = {281, 80}, .text = "B="},
    {.line = 4, .kind = Slot, .name = names::kProblem2NumberB, .at = {305, 81}, .text = "2"},
};

const Piece kProblem3[] = {
    {.line = 1, .kind = Text, .name = "Label20", .at = {5, 9}, .text = "Хозяйка за"},
    {.line = 1, .kind = Letter, .name = "Label53", .at = {99, 8}, .text = "A"},
    {.line = 1, .kind = Text, .name = "Label27", .at = {123, 10}, .text = "дней расходует"},
    {.line = 1, .kind = Slot, .name = names::kProblem3KilogramsInA, .at = {248, 10}, .text = "1"},
    {.line = 1, .kind = Text, .name = "Label45", .at = {274, 10}, .text = "кг"},
    {.line = 2,
     .kind = Text,
     .name = names::kProblem3Question,
     .at = {2, 34},
     .text = "картофеля. Сколько кг картофеля она "},
    {.line = 3, .kind = Text, .name = "Label23", .at = {4, 58}, .text = "расходует за"},
    {.line = 3, .kind = Letter, .name = "Label54", .at = {122, 57}, .text = "B"},
    {.line = 3, .kind = Text, .name = "Label28", .at = {145, 58}, .text = "дней при той же"},
    {.line = 4, .kind = Text, .name = "Label46", .at = {3, 82}, .text = "норме расхода?"},
    {.line = 4, .kind = Letter, .name = "Label55", .at = {134, 82}, .text = "A="},
    {.line = 4, .kind = Slot, .name = names::kProblem3NumberA, .at = {156, 82}, .text = "2"},
    {.line = 4, .kind = Letter, .name = "Label57", .at = {183, 82}, .text = "B="},
    {.line = 4, .kind = Slot, .name = names::kProblem3NumberB, .at = {206, 82}, .text = "1"},
};

const Piece kProblem4[] = {
    {.line = 1, .kind = Text, .name = "Label30", .at = {6, 9}, .text = "Пяти синичкам на день нужно"},
    {.line = 1, .kind = Letter, .name = names::kProblem4LetterA, .at = {244, 9}, .text = "A"},
    {.line = 2, .kind = Text, .name = "Label32", .at = {9, 35}, .text = "гусениц. Сколько гусениц нужно"},
    {.line = 2, .kind = Letter, .name = names::kProblem4LetterB, .at = {258, 36}, .text = "B"},
    {.line = 3, .kind = Text, .name = "Label40", .at = {5, 60}, .text = "синичкам на неделю?"},
    {.line = 3, .kind = Letter, .name = "Label61", .at = {181, 61}, .text = "A="},
    {.line = 3, .kind = Slot, .name = names::kProblem4NumberA, .at = {205, 61}, .text = "1"},
    {.line = 3, .kind = Letter, .name = names::kProblem4LegendB, .at = {236, 60}, .text = "B="},
    {.line = 3, .kind = Slot, .name = names::kProblem4NumberB, .at = {261, 60}, .text = "2"},
};

// The panels differ slightly in position and size but line up at their edges: both upper ones end
// at 209, both lower ones run from 220 to 409, and the right-hand ones end at 689. The buttons
// start below them at 421. No tab order is given, so the keyboard goes through the four boxes and
// then the two buttons.
const SheetData kSheet{
    .window = {.name = names::kWindow,
               .caption = "4 класс. Задачи на приведение к единице",
               .size = {722, 492}},
    .command = sheet_command::kUnitReduction,
    // Above the panels, which start 27 px down.
    .instruction = names::kInstruction,
    .instruction_at = {8, 3},
    .problems = {{
        ProblemWithClearingAnswerRow({4, 28, 345, 181}, kProblem1, "Label6", names::kProblem1Correct,
                                     names::kProblem1Wrong),
        ProblemWithClearingAnswerRow({355, 27, 334, 182}, kProblem2, "Label13", names::kProblem2Correct,
                                     names::kProblem2Wrong),
        ProblemWithClearingAnswerRow({4, 220, 346, 189}, kProblem3, "Label24", names::kProblem3Correct,
                                     names::kProblem3Wrong),
        ProblemWithClearingAnswerRow({356, 220, 333, 189}, kProblem4, "Label36", names::kProblem4Correct,
                                     names::kProblem4Wrong),
    }},
    .again_button = {171, 421, 113, 33},
    .exit_button = {403, 421, 97, 33},
    .last_focus = LastFocus::AgainButton,
    .draw = &DrawInTurn<&DrawUnitReductionProblem>,
};

}  // namespace

// Hands out the file's single constant record, not a copy, so repeated calls give the same
// address.
const SheetData& UnitReductionSheet() {
  return kSheet;
}

ProblemNumbers DrawUnitReductionProblem(int problem) {
  // The unit value is never shown in any case; the pupil has to work it out from the first pair of
  // numbers.
  switch (problem) {
    case 0: {
      // The price lies in 1 to 19, the portions A in 3 to 9 and the portions bought in 4 to 9.
      const std::int32_t price = DrawAbove(20, 0);
      const std::int32_t portions_a = DrawAbove(10, 2);
      const std::int32_t portions_bought = DrawAbove(10, 3);
      // A stands last because its legend comes after both sums of money in the text. With price
      // 10, A = 3 and 4 portions bought, the problem shows 30, 40 and 3; the pupil finds 30 / 3 =
      // 10 and 40 / 10 = 4. The money is a multiple of the price, so no change is left over.
      return {.shown = {price * portions_a, portions_bought * price, portions_a},
              .expected = portions_bought};
    }
    case 1: {
      // Cans lie in 3 to 19 and benches per can in 4 to 9, so A runs from 12 to 27 and B from 12
      // to 171.
      const std::int32_t cans_needed = DrawAbove(20, 2);
      const std::int32_t benches_per_can = DrawAbove(10, 3);
      // Benches A were painted with three cans.
      return {.shown = {benches_per_can * 3, benches_per_can * cans_needed}, .expected = cans_needed};
    }
    case 2: {
      // Kilograms per day lie in 4 to 9, days A in 3 to 9 and days B in 3 to 14. The two day
      // counts are drawn independently, so B may be smaller than A or equal to it.
      const std::int32_t kilograms_per_day = DrawAbove(10, 3);
      const std::int32_t days_a = DrawAbove(10, 2);
      const std::int32_t days_b = DrawAbove(15, 2);
      // With 5 kg a day, A = 4 and B = 6, the problem shows 20, 4 and 6 and expects 6 * 5 = 30.
      return {.shown = {kilograms_per_day * days_a, days_a, days_b}, .expected = days_b * kilograms_per_day};
    }
    // Takes index 3, the last that DrawInTurn passes, and gives the function a result for any
    // other index.
    default: {
      // B is drawn before the daily amount, although A, which comes from that amount, is shown
      // first. Both lie in 4 to 14. With 6 caterpillars per bird and B = 4, A is 30 and the answer
      // 6 * 4 * 7 = 168; the largest possible answer is 14 * 14 * 7 = 1372, so the box has to take
      // four digits.
      const std::int32_t tits_b = DrawAbove(15, 3);
      const std::int32_t per_tit_per_day = DrawAbove(15, 3);
      // A is what five tits eat in a day; a week counts as seven days.
      return {.shown = {per_tit_per_day * 5, tits_b}, .expected = per_tit_per_day * tits_b * 7};
    }
  }
}

}  // namespace cifrolad
