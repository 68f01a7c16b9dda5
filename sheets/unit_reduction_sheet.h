// The grade 4 unit-reduction sheet Form13: ice cream portions, cans of paint, potatoes and caterpillars,
// each solved by first finding the amount for one unit and then the amount asked for.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace unit_reduction_sheet_names {
inline constexpr char kWindow[] = "Form13";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1PriceOfA[] = "Label4";
inline constexpr char kProblem1Money[] = "Label42";
inline constexpr char kProblem1NumberA[] = "Label2";
// Reads "порций мороженого нужно зап-".
inline constexpr char kProblem1NeedToPay[] = "Label33";
// Reads "латить".
inline constexpr char kProblem1PayEnd[] = "Label3";
// Reads "Сколько порций мороженого может купить ".
inline constexpr char kProblem1Question[] = "Label5";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2NumberA[] = "Label10";
inline constexpr char kProblem2NumberB[] = "Label18";
// Reads "скамеек в парке. Сколь-".
inline constexpr char kProblem2BenchesInPark[] = "Label17";
// Reads "ко нужно банок краски, чтобы покра-".
inline constexpr char kProblem2CansNeeded[] = "Label12";
// Reads "сить остальные".
inline constexpr char kProblem2PaintTheRest[] = "Label16";
inline constexpr char kProblem2Correct[] = "Label14";
inline constexpr char kProblem2Wrong[] = "Label15";

// Problem 3.
inline constexpr char kProblem3KilogramsInA[] = "Label29";
inline constexpr char kProblem3NumberA[] = "Label21";
inline constexpr char kProblem3NumberB[] = "Label19";
// Reads "картофеля. Сколько кг картофеля она ".
inline constexpr char kProblem3Question[] = "Label22";
inline constexpr char kProblem3Correct[] = "Label25";
inline constexpr char kProblem3Wrong[] = "Label26";

// Problem 4.
inline constexpr char kProblem4NumberA[] = "Label31";
inline constexpr char kProblem4NumberB[] = "Label35";
inline constexpr char kProblem4LetterA[] = "Label59";
inline constexpr char kProblem4LetterB[] = "Label60";
inline constexpr char kProblem4LegendB[] = "Label62";
inline constexpr char kProblem4Correct[] = "Label38";
inline constexpr char kProblem4Wrong[] = "Label39";
}  // namespace unit_reduction_sheet_names

const SheetData& UnitReductionSheet();

// Draws the numbers of one problem (0..3) in the sheet's order and derives what it shows and expects.
ProblemNumbers DrawUnitReductionProblem(int problem);

}  // namespace cifrolad
