// The grade 2 perimeter sheet Form8: the fence of a rectangular flower bed, the border of a square
// sandbox, the skirting of a rectangular ceiling and the fringe of a square tablecloth. The side
// lengths stand in the text with their units; the pupil types the perimeter as a number alone.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace perimeter_sheet_names {
inline constexpr char kWindow[] = "Form8";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label38";

// Problem 1.
inline constexpr char kProblem1Length[] = "Label2";
inline constexpr char kProblem1Width[] = "Label4";
// Reads "м ?".
inline constexpr char kProblem1MetresQuestion[] = "Label34";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2Side[] = "Label10";
inline constexpr char kProblem2Correct[] = "Label15";
inline constexpr char kProblem2Wrong[] = "Label16";

// Problem 3.
inline constexpr char kProblem3Length[] = "Label18";
inline constexpr char kProblem3Width[] = "Label20";
// Reads "м  и шириной".
inline constexpr char kProblem3MetresAndWidth[] = "Label21";
// Reads "м  необходимо".
inline constexpr char kProblem3MetresNeeded[] = "Label35";
// Reads "закрепить плинтус. ...".
inline constexpr char kProblem3Question[] = "Label36";
inline constexpr char kProblem3Correct[] = "Label23";
inline constexpr char kProblem3Wrong[] = "Label24";

// Problem 4.
inline constexpr char kProblem4Side[] = "Label26";
// Reads "дм ?".
inline constexpr char kProblem4DecimetresQuestion[] = "Label37";
inline constexpr char kProblem4Correct[] = "Label31";
inline constexpr char kProblem4Wrong[] = "Label32";
}  // namespace perimeter_sheet_names

const SheetData& PerimeterSheet();

// Draws L1, S2, L3, S4, W1, W3 in this order, each 1..9. Problems 1 and 3 expect 2 x (L + W), problems
// 2 and 4 expect 4 x S.
SheetNumbers DrawPerimeterProblems();

}  // namespace cifrolad
