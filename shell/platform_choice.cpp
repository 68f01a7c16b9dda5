#include "shell/platform_choice.h"

namespace cifrolad {

QByteArray PreferredPlatform(const std::function<QByteArray(const char*)>& variable,
                             bool platform_option_given) {
  if (platform_option_given || !variable("QT_QPA_PLATFORM").isEmpty()) {
    return {};
  }
  const bool wayland_session =
      !variable("WAYLAND_DISPLAY").isEmpty() || variable("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
  const bool xwayland = !variable("DISPLAY").isEmpty();
  if (!wayland_session || !xwayland) {
    return {};
  }
  // Qt tries the platforms in order: a DISPLAY that answers no more still leaves the Wayland one.
  return QByteArrayLiteral("xcb;wayland");
}

}  // namespace cifrolad
