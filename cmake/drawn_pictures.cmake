# Button pictures drawn on the build machine, for a target whose Qt has no Qt SVG
# (common/look/drawn_picture.h).
#
#   cifrolad_add_drawn_pictures(<target> <picture>...)
#
# draws each picture, an SVG file named as in resources/resources.qrc ("pictures/go.svg"), with
# tools/draw_pictures at every side of CIFROLAD_DRAWN_PICTURE_SIDES, and makes the PNG files resources of
# <target> beside the picture's own path (":/drawn/pictures/go-20.png"). A cross build builds the tool as a
# project of its own with the build machine's compiler and Qt; a native build builds it as one of its targets.

# The sides in device pixels. A button picture is 16 px in the window tables (common/look/button_picture.h);
# a window that does not fit the screen is laid out smaller, down to half its size (kSmallestTableScale in
# common/look/table_layout.h), so a picture is 8 to 16 px; Windows scales the screen by 100 % to 500 %, and Qt
# takes its scale as it is (125 %, 175 %, 225 % ...). Every side from 8 to 80 is drawn, so whatever size
# a button asks for is one drawn for it, never one scaled from another. The program is told the first and
# the last (common/look/drawn_picture.cpp).
set(CIFROLAD_FIRST_DRAWN_SIDE 8)
set(CIFROLAD_LAST_DRAWN_SIDE 80)
set(CIFROLAD_DRAWN_PICTURE_SIDES "")
foreach(side RANGE ${CIFROLAD_FIRST_DRAWN_SIDE} ${CIFROLAD_LAST_DRAWN_SIDE})
  list(APPEND CIFROLAD_DRAWN_PICTURE_SIDES ${side})
endforeach()

# The compiler that builds the drawing tool for the build machine in a cross build.
set(CIFROLAD_HOST_CXX "c++" CACHE STRING "The build machine's C++ compiler, for the tools a cross build runs")

function(cifrolad_add_drawn_pictures target)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH root)
  if(CMAKE_CROSSCOMPILING)
    set(tool_target cifrolad_draw_pictures_host)
    set(tool_dir "${CMAKE_BINARY_DIR}/draw_pictures_host")
    set(tool "${tool_dir}/cifrolad_draw_pictures")
    if(NOT TARGET ${tool_target})
      include(ExternalProject)
      # The cross build's pkg-config settings (scripts/windows) name the target's libraries, not the
      # build machine's.
      ExternalProject_Add(${tool_target}
        SOURCE_DIR "${root}/tools/draw_pictures"
        BINARY_DIR "${tool_dir}"
        CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_LIBDIR --unset=PKG_CONFIG_PATH
          ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR} -S <SOURCE_DIR> -B <BINARY_DIR> -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_CXX_COMPILER=${CIFROLAD_HOST_CXX} -DCIFROLAD_WERROR=${CIFROLAD_WERROR}
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
        INSTALL_COMMAND ""
        # Its sources are the program's too: its own build decides each time whether anything changed.
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS "${tool}")
    endif()
  else()
    set(tool_target cifrolad_draw_pictures)
    set(tool "$<TARGET_FILE:cifrolad_draw_pictures>")
    if(NOT TARGET ${tool_target})
      add_subdirectory("${root}/tools/draw_pictures" "${CMAKE_BINARY_DIR}/tools/draw_pictures")
      # A tool the build runs, built without the sanitizers of CIFROLAD_SANITIZE: their leak checker would
      # fail the build for what Qt keeps until a process ends.
      set_target_properties(cifrolad_draw_pictures PROPERTIES
        COMPILE_OPTIONS "${CIFROLAD_WARNING_FLAGS}" LINK_OPTIONS "")
    endif()
  endif()

  set(drawn_dir "${CMAKE_CURRENT_BINARY_DIR}/drawn_pictures")
  set(drawn_files "")
  foreach(picture IN LISTS ARGN)
    string(REGEX REPLACE "\\.svg$" "" stem "${picture}")
    set(outputs "")
    set(arguments "")
    foreach(side IN LISTS CIFROLAD_DRAWN_PICTURE_SIDES)
      set(output "${drawn_dir}/${stem}-${side}.png")
      list(APPEND outputs "${output}")
      list(APPEND arguments ${side} "${output}")
    endforeach()
    set(source "${root}/resources/${picture}")
    add_custom_command(OUTPUT ${outputs}
      COMMAND "${tool}" "${source}" ${arguments}
      DEPENDS "${source}" ${tool_target} "${tool}"
      COMMENT "Drawing ${picture} at every side from ${CIFROLAD_FIRST_DRAWN_SIDE} to ${CIFROLAD_LAST_DRAWN_SIDE} device pixels"
      VERBATIM)
    list(APPEND drawn_files ${outputs})
  endforeach()
  qt_add_resources(${target} "${target}_drawn_pictures"
    PREFIX "/drawn"
    BASE "${drawn_dir}"
    FILES ${drawn_files})
endfunction()
