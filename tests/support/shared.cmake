# What the tests share with the benchmarks of bench/, which also build as a project of their own: the
# steps that drive the windows, and the clip maker (it links FFmpeg, so it is a library apart; the probes
# that must not map FFmpeg link neither). Included by tests/support and by bench/; the first defines them.
include_guard(GLOBAL)

add_library(cifrolad_window_steps STATIC ${CMAKE_CURRENT_LIST_DIR}/window_steps.cpp)
target_include_directories(cifrolad_window_steps PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(cifrolad_window_steps PUBLIC Qt6::Widgets Qt6::Test PRIVATE cifrolad_warnings)

add_library(cifrolad_clip_maker STATIC ${CMAKE_CURRENT_LIST_DIR}/clip_maker.cpp)
target_include_directories(cifrolad_clip_maker PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(cifrolad_clip_maker PUBLIC Qt6::Gui PRIVATE PkgConfig::FFMPEG cifrolad_warnings)
