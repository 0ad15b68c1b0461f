# Tests of the wave sound component, the component-stream layer and the embedded forms.
set(zenkle_wave_test_definitions ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")

zenkle_add_qtest(test_wave_stream
  SOURCES wave/test_wave_stream.cpp wave/WaveFixtures.h
  LIBS zenkle_wave zenkle_forms
  LABELS components wave)
target_compile_definitions(test_wave_stream PRIVATE ${zenkle_wave_test_definitions})

zenkle_add_qtest(test_wave_data
  SOURCES wave/test_wave_data.cpp wave/WaveFixtures.h
  LIBS zenkle_wave SDL2::SDL2
  LABELS components wave)
target_compile_definitions(test_wave_data PRIVATE ${zenkle_wave_test_definitions})

# Plays through SDL's disk audio driver, which writes what reaches the device into a file.
zenkle_add_qtest(test_wave_playback
  SOURCES wave/test_wave_playback.cpp wave/WaveFixtures.h
  LIBS zenkle_wave SDL2::SDL2
  LABELS components wave)
target_compile_definitions(test_wave_playback PRIVATE ${zenkle_wave_test_definitions})

zenkle_add_qtest(test_wave_silent
  SOURCES wave/test_wave_silent.cpp wave/WaveFixtures.h
  LIBS zenkle_wave SDL2::SDL2
  LABELS components wave)
target_compile_definitions(test_wave_silent PRIVATE ${zenkle_wave_test_definitions})

# The stream layer over the LCD label, once the label is part of the tree.
if(TARGET zenkle_lcd)
  zenkle_add_qtest(test_wave_lcd_stream
    SOURCES wave/test_wave_lcd_stream.cpp
    LIBS zenkle_wave zenkle_forms zenkle_lcd
    LABELS components wave)
endif()

# End to end, in the real program under Xvfb.
if(ZENKLE_GUI AND TARGET zenkle)
  zenkle_add_qtest(test_wave_e2e_refusal
    SOURCES wave/test_wave_e2e_refusal.cpp wave/WaveFixtures.h
    LIBS Qt6::Core
    LABELS wave e2e)
  target_compile_definitions(test_wave_e2e_refusal PRIVATE ${zenkle_wave_test_definitions}
                             ZENKLE_PROGRAM="$<TARGET_FILE:zenkle>")
  add_dependencies(test_wave_e2e_refusal zenkle)
endif()
