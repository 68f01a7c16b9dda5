// The grade 1 subtraction sheet Form7: four problems that take a number B from a number A, named in the
// text and given in a legend below it. The difference is drawn and A is built from it, so every answer
// is a whole number from 1 to 9.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace subtraction_sheet_names {
inline constexpr char kWindow[] = "Form7";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1NumberA[] = "Label2";
inline constexpr char kProblem1NumberB[] = "Label4";
// Reads " Сколько лет Пете?".
inline constexpr char kProblem1Question[] = "Label5";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2NumberA[] = "Label10";
inline constexpr char kProblem2NumberB[] = "Label12";
inline constexpr char kProblem2LetterB[] = "Label44";
inline constexpr char kProblem2Correct[] = "Label15";
inline constexpr char kProblem2Wrong[] = "Label16";

// Problem 3.
inline constexpr char kProblem3NumberA[] = "Label18";
inline constexpr char kProblem3NumberB[] = "Label20";
// Reads "она ".
inline constexpr char kProblem3She[] = "Label50";
// Reads "подарила подругам. Сколько хомячков ".
inline constexpr char kProblem3GaveAway[] = "Label21";
inline constexpr char kProblem3Correct[] = "Label23";
inline constexpr char kProblem3Wrong[] = "Label24";

// Problem 4.
inline constexpr char kProblem4NumberA[] = "Label26";
inline constexpr char kProblem4NumberB[] = "Label34";
inline constexpr char kProblem4LegendA[] = "Label56";
inline constexpr char kProblem4Correct[] = "Label31";
inline constexpr char kProblem4Wrong[] = "Label32";
}  // namespace subtraction_sheet_names

const SheetData& SubtractionSheet();

// Draws D1, D2, D3, D4, then S1, S2, S3, S4 in this order, each 1..9. Problem i shows A = Di + Si and
// B = Si and expects Di.
SheetNumbers DrawSubtractionProblems();

}  // namespace cifrolad
