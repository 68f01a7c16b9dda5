/*
 * Gathers the tables of all nine sheets into one list, so that callers can go through them without
 * knowing each sheet's function.
 */
#include "sheets/sheet_catalog.h"

#include "sheets/addition_sheet.h"
#include "sheets/area_sheet.h"
#include "sheets/grade2_composite_sheet.h"
#include "sheets/grade3_composite_sheet.h"
#include "sheets/motion_sheet.h"
#include "sheets/perimeter_sheet.h"
#include "sheets/subtraction_sheet.h"
#include "sheets/two_step_sheet.h"
#include "sheets/unit_reduction_sheet.h"

namespace cifrolad {

std::span<const SheetData* const> SheetCatalog() {
  // Static because the returned span does not own the array; it is filled on the first call.
  static const SheetData* const sheets[] = {
      &AdditionSheet(),        &SubtractionSheet(),     &PerimeterSheet(),
      &Grade2CompositeSheet(), &Grade3CompositeSheet(), &MotionSheet(),
      &TwoStepSheet(),         &UnitReductionSheet(),   &AreaSheet(),
  };
  return sheets;
}

}  // namespace cifrolad
