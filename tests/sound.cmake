# Tests of the wave sound component: its data, its conversion for the device, and its playback.
# Where the sound files lie, for every test that reads them through tests/common/SoundFiles.h.
set(zenkle_wave_test_definitions ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")

# Each suite with the libraries it needs beyond the wave component; the playback suite plays
# through SDL's disk audio driver, which writes what reaches the device into a file, and the sound
# server suite through a PulseAudio server of its own (and PipeWire's, where it runs).
foreach(suite_and_libraries
    "wave_data;SDL2::SDL2"
    "wave_conversion;SDL2::SDL2"
    "wave_playback;SDL2::SDL2"
    "wave_silent;SDL2::SDL2"
    "wave_sound_server")
  list(POP_FRONT suite_and_libraries suite)
  zenkle_add_qtest(sound_${suite}
    SOURCES sound/test_${suite}.cpp common/WaveFixtures.h sound/SoundServer.h
    LIBS zenkle_wave ${suite_and_libraries}
    LABELS components wave)
  target_compile_definitions(sound_${suite} PRIVATE ${zenkle_wave_test_definitions})
endforeach()

# The process whose end the sound server suite times while the server is frozen.
add_executable(wave_player_process sound/wave_player_process.cpp common/WaveFixtures.h)
target_link_libraries(wave_player_process PRIVATE zenkle_wave)
target_compile_definitions(wave_player_process PRIVATE ${zenkle_wave_test_definitions})
target_include_directories(wave_player_process PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common)
target_compile_definitions(sound_wave_sound_server PRIVATE ZENKLE_WAVE_PLAYER_PROCESS="$<TARGET_FILE:wave_player_process>")
# Under the sanitizers a process's end also checks its whole heap for leaks, which takes the time a player
# would wait; the bound on ending stays the player's in the normal build.
if(ZENKLE_SANITIZE)
  target_compile_definitions(sound_wave_sound_server PRIVATE ZENKLE_SLOW_BUILD)
endif()
add_dependencies(sound_wave_sound_server wave_player_process)

# End to end, in the real program under Xvfb.
if(ZENKLE_GUI AND TARGET zenkle)
  zenkle_add_qtest(sound_wave_e2e_refusal
    SOURCES sound/test_wave_e2e_refusal.cpp common/WaveFixtures.h
    LIBS zenkle_wave
    LABELS wave e2e
    RUNNER bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/with-xvfb.sh)
  target_compile_definitions(sound_wave_e2e_refusal PRIVATE ${zenkle_wave_test_definitions}
                             ZENKLE_PROGRAM="$<TARGET_FILE:zenkle>")
  add_dependencies(sound_wave_e2e_refusal zenkle)
endif()

# What the tests of a program they cannot look into (the Windows one under Wine) recognise its sounds with.
add_executable(recognise_sounds sound/recognise_sounds.cpp)
target_link_libraries(recognise_sounds PRIVATE zenkle_wave)
target_include_directories(recognise_sounds PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/common)
target_compile_definitions(recognise_sounds PRIVATE ${zenkle_wave_test_definitions})
