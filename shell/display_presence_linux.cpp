/*
 * Counts a variable that is set but empty as naming a display, since qgetenv returns a null array
 * only for an unset one.
 */
#include "shell/display_presence.h"

namespace cifrolad {

bool DisplayNamed(const std::function<QByteArray(const char*)>& variable, bool platform_option_given) {
  return platform_option_given || !variable("DISPLAY").isNull() || !variable("WAYLAND_DISPLAY").isNull() ||
         !variable("QT_QPA_PLATFORM").isNull();
}

}  // namespace cifrolad
