# Engine and turn benchmarks, the two least windows the start-up script compares the program against, and its measuring tools.
add_executable(bench_engine engine_bench.cpp)
target_link_libraries(bench_engine PRIVATE zenkle_window benchmark::benchmark)

add_executable(bench_minimal_window minimal_window.cpp)
target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)

# The least window with the game's sound ready: SDL loaded, the device open, the three sounds converted.
add_executable(bench_sound_floor_window sound_floor_window.cpp)
target_link_libraries(bench_sound_floor_window PRIVATE Qt6::Widgets SDL2::SDL2)
target_compile_definitions(bench_sound_floor_window PRIVATE ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")

# What the start-up script measures with: the time to a window's map, told by the X server, and the
# memory of the game as it starts loading SDL, noted by a library preloaded into it.
find_library(ZENKLE_XCB xcb REQUIRED)
add_executable(bench_window_watch window_watch.cpp)
target_link_libraries(bench_window_watch PRIVATE ${ZENKLE_XCB})
add_library(bench_rss_at_sdl_load MODULE rss_at_sdl_load.cpp)
target_link_libraries(bench_rss_at_sdl_load PRIVATE ${CMAKE_DL_LIBS})
