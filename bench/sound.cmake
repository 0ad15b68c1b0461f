# The cost of playing a sound on the calling thread, against a PulseAudio server the benchmark starts.
add_executable(audio_bench ${CMAKE_CURRENT_LIST_DIR}/audio_bench.cpp)
target_link_libraries(audio_bench PRIVATE zenkle_wave)
target_include_directories(audio_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/sound ${PROJECT_SOURCE_DIR}/tests/common)
target_compile_definitions(audio_bench PRIVATE ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")
