# Tests of the wave sound component, the component-stream layer and the embedded forms.
# Where the sound files lie, for every test that reads them through tests/common/SoundFiles.h.
set(zenkle_wave_test_definitions ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")

# Each suite with the libraries it needs beyond the wave component; the playback suite plays
# through SDL's disk audio driver, which writes what reaches the device into a file, and the sound
# server suite through a PulseAudio server of its own (and PipeWire's, where it runs).
foreach(suite_and_libraries
    "test_wave_stream;zenkle_forms"
    "test_wave_data;SDL2::SDL2"
    "test_wave_conversion;SDL2::SDL2"
    "test_wave_playback;SDL2::SDL2"
    "test_wave_silent;SDL2::SDL2"
    "test_wave_sound_server")
  list(POP_FRONT suite_and_libraries suite)
  zenkle_add_qtest(${suite}
    SOURCES sound/${suite}.cpp sound/WaveFixtures.h sound/SoundServer.h
    LIBS zenkle_wave ${suite_and_libraries}
    LABELS components wave)
  target_compile_definitions(${suite} PRIVATE ${zenkle_wave_test_definitions})
endforeach()

# The process whose end the sound server suite times while the server is frozen.
add_executable(wave_player_process sound/wave_player_process.cpp sound/WaveFixtures.h)
target_link_libraries(wave_player_process PRIVATE zenkle_wave)
target_compile_definitions(wave_player_process PRIVATE ${zenkle_wave_test_definitions})
target_include_directories(wave_player_process PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common)
target_compile_definitions(test_wave_sound_server PRIVATE ZENKLE_WAVE_PLAYER_PROCESS="$<TARGET_FILE:wave_player_process>")
# Under the sanitizers a process's end also checks its whole heap for leaks, which takes the time a player
# would wait; the bound on ending stays the player's in the normal build.
if(ZENKLE_SANITIZE)
  target_compile_definitions(test_wave_sound_server PRIVATE ZENKLE_SLOW_BUILD)
endif()
add_dependencies(test_wave_sound_server wave_player_process)

# The stream layer over the LCD label, once the label is part of the tree.
if(TARGET zenkle_lcd)
  zenkle_add_qtest(test_wave_lcd_stream
    SOURCES sound/test_wave_lcd_stream.cpp
    LIBS zenkle_wave zenkle_forms zenkle_lcd
    LABELS components wave)
endif()

# End to end, in the real program under Xvfb.
if(ZENKLE_GUI AND TARGET zenkle)
  zenkle_add_qtest(test_wave_e2e_refusal
    SOURCES sound/test_wave_e2e_refusal.cpp sound/WaveFixtures.h
    LIBS zenkle_wave
    LABELS wave e2e
    RUNNER bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/with-xvfb.sh)
  target_compile_definitions(test_wave_e2e_refusal PRIVATE ${zenkle_wave_test_definitions}
                             ZENKLE_PROGRAM="$<TARGET_FILE:zenkle>")
  add_dependencies(test_wave_e2e_refusal zenkle)
endif()
