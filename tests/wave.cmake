# Tests of the wave sound component, the component-stream layer and the embedded forms.
set(zenkle_wave_test_definitions ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")

zenkle_add_qtest(test_wave_stream
  SOURCES wave/test_wave_stream.cpp wave/WaveFixtures.h
  LIBS zenkle_wave zenkle_forms
  LABELS components wave)
target_compile_definitions(test_wave_stream PRIVATE ${zenkle_wave_test_definitions})
