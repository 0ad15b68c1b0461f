# Benchmarks of the LCD label's painting.
add_executable(lcd_bench ${CMAKE_CURRENT_LIST_DIR}/lcd_bench.cpp)
target_link_libraries(lcd_bench PRIVATE zenkle_lcd benchmark::benchmark)
