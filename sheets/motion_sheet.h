// The grade 3 motion sheet Form11: one-step problems on speed, time and distance (a cheetah, a cyclist,
// money melting from mother's purse, a runner), each answer row ending in the unit of the answer.
#pragma once

#include "sheets/sheet_data.h"

namespace cifrolad {

// The object names of the sheet's window and of the labels its tests reach: tests, tools and assistive
// technology find them by these names, so they never change. Per problem: the labels that show its
// numbers (in reading order), pieces of its text, and its two verdicts ("Ответ верный", "Ответ
// неверный"). The panels, answer boxes and buttons every sheet has are named in problem_sheet.h; the
// sheet's other labels, only in its table.
namespace motion_sheet_names {
inline constexpr char kWindow[] = "Form11";
// Reads "Введите ответ и нажмите клавишу ENTER".
inline constexpr char kInstruction[] = "Label37";

// Problem 1.
inline constexpr char kProblem1Distance[] = "Label2";
inline constexpr char kProblem1Time[] = "Label4";
inline constexpr char kProblem1Unit[] = "Label5";
inline constexpr char kProblem1Correct[] = "Label7";
inline constexpr char kProblem1Wrong[] = "Label8";

// Problem 2.
inline constexpr char kProblem2Distance[] = "Label10";
inline constexpr char kProblem2Speed[] = "Label17";
inline constexpr char kProblem2Unit[] = "Label19";
// Reads "км/ч. Сколько времени".
inline constexpr char kProblem2QuestionStart[] = "Label18";
inline constexpr char kProblem2Correct[] = "Label13";
inline constexpr char kProblem2Wrong[] = "Label14";

// Problem 3.
inline constexpr char kProblem3NumberA[] = "Label21";
inline constexpr char kProblem3NumberB[] = "Label28";
inline constexpr char kProblem3Unit[] = "Label30";
inline constexpr char kProblem3LetterA[] = "Label35";
inline constexpr char kProblem3LetterB[] = "Label45";
inline constexpr char kProblem3LegendA[] = "Label46";
inline constexpr char kProblem3LegendB[] = "Label47";
// Reads "рублей в час. За сколько вре-".
inline constexpr char kProblem3RoublesAnHour[] = "Label26";
// Reads "мени там растаяли".
inline constexpr char kProblem3MeltedAway[] = "Label29";
inline constexpr char kProblem3Correct[] = "Label24";
inline constexpr char kProblem3Wrong[] = "Label25";

// Problem 4.
inline constexpr char kProblem4Time[] = "Label32";
inline constexpr char kProblem4Speed[] = "Label42";
inline constexpr char kProblem4Unit[] = "Label44";
// Reads "м/с. Какое растояние пробежал".
inline constexpr char kProblem4QuestionStart[] = "Label43";
inline constexpr char kProblem4Correct[] = "Label38";
inline constexpr char kProblem4Wrong[] = "Label39";
}  // namespace motion_sheet_names

const SheetData& MotionSheet();

// Draws the cheetah's time and speed, the cyclist's speed and time, the rate step and the hours, the
// runner's time and speed, in this order. The distances and the purse's amounts are products of them, so
// every quotient the pupil finds is exact.
SheetNumbers DrawMotionProblems();

}  // namespace cifrolad
