# Engine and turn benchmarks, and the two least windows the start-up script compares the program against.
add_executable(bench_engine engine_bench.cpp)
target_link_libraries(bench_engine PRIVATE zenkle_window benchmark::benchmark)

add_executable(bench_minimal_window minimal_window.cpp)
target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)

# The least window with the game's sound ready: SDL loaded, the device open, the three sounds converted.
add_executable(bench_sound_floor_window sound_floor_window.cpp)
target_link_libraries(bench_sound_floor_window PRIVATE Qt6::Widgets SDL2::SDL2)
target_compile_definitions(bench_sound_floor_window PRIVATE ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")
