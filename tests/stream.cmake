# Tests of the component stream: the stored properties of the wave and the LCD label, their round
# trips, malformed streams, and the forms embedded in the program.
zenkle_add_qtest(stream_wave
  SOURCES stream/test_wave_stream.cpp common/WaveFixtures.h
  LIBS zenkle_wave zenkle_forms
  LABELS components stream)
target_compile_definitions(stream_wave PRIVATE ${zenkle_wave_test_definitions})
zenkle_add_qtest(stream_lcd
  SOURCES stream/test_lcd_stream.cpp
  LIBS zenkle_wave zenkle_forms zenkle_lcd
  LABELS components stream)
