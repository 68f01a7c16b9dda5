/*
 * Answers yes without consulting either argument, so the environment reader is never called.
 */
#include "shell/display_presence.h"

namespace cifrolad {

bool DisplayNamed(const std::function<QByteArray(const char*)>& /*variable*/,
                  bool /*platform_option_given*/) {
  return true;
}

}  // namespace cifrolad
