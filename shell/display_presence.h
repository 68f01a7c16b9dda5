// Whether the program has a display to open its windows on, asked before the application object exists:
// without one Qt would abort with a long message, and one clear line is kinder. On Linux the display is
// named in the environment (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM) or by -platform; on Windows every
// program a user starts has the desktop of that user's session.
#pragma once

#include <QByteArray>

#include <functional>

namespace cifrolad {

// `variable` reads the environment (qgetenv); `platform_option_given` says whether the command line has
// -platform.
bool DisplayNamed(const std::function<QByteArray(const char*)>& variable, bool platform_option_given);

}  // namespace cifrolad
