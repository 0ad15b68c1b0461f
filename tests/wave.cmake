# Tests of the wave sound component, the component-stream layer and the embedded forms.
zenkle_add_qtest(test_wave_stream
  SOURCES wave/test_wave_stream.cpp
  LIBS zenkle_wave zenkle_forms
  LABELS components wave)
