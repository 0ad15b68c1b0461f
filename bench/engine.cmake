# Engine and turn benchmarks, and the minimal Qt window the start-up script compares the program against.
add_executable(bench_engine engine_bench.cpp)
target_link_libraries(bench_engine PRIVATE zenkle_window benchmark::benchmark)

add_executable(bench_minimal_window minimal_window.cpp)
target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)
