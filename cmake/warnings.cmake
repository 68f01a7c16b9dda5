# The warnings our own code is held to, shared by the program's build and the fuzz targets' (fuzz/).
# They are errors for developers and CI; a package build turns that off (CIFROLAD_WERROR=OFF in
# debian/rules), so a newer compiler's new warning cannot stop a school's build.
option(CIFROLAD_WERROR "Treat compiler warnings as errors" ON)
# Window tables are designated initializers that name only what differs from a member's default;
# GCC 12 would report every member left to its default.
set(CIFROLAD_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CIFROLAD_WERROR)
  list(APPEND CIFROLAD_WARNING_FLAGS -Werror)
endif()
