# End-to-end tests: the real program in its own Xvfb, driven by xdotool, checked on screen pixels.
# Each plays on a fixed seed, so every run checks the same things. COST starts the longest first;
# the TIMEOUT only stops a hung program from holding up the suite.
add_test(NAME e2e_play COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_play.sh $<TARGET_FILE:zenkle>)
set_tests_properties(e2e_play PROPERTIES LABELS e2e COST 50 TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME e2e_highscore COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_highscore.sh $<TARGET_FILE:zenkle>)
set_tests_properties(e2e_highscore PROPERTIES LABELS e2e COST 60 TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# A session that ends (SIGTERM) while the new-high-score dialog waits for a name.
add_test(NAME e2e_session_end COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_session_end.sh $<TARGET_FILE:zenkle>)
set_tests_properties(e2e_session_end PROPERTIES LABELS "e2e;session" COST 60 TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME e2e_hidpi COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_hidpi.sh $<TARGET_FILE:zenkle>)
set_tests_properties(e2e_hidpi PROPERTIES LABELS e2e COST 20 TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# The grid at fractional scales (the common laptop scales 125 % and 150 %) and a whole one: name, scale,
# the lines' width in device pixels.
foreach(run "1.25;1.25;1" "1.5;1.5;2" "2;2;2")
  list(GET run 0 name)
  list(GET run 1 scale)
  list(GET run 2 width)
  add_test(NAME e2e_grid_scale_${name} COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_grid_scale.sh $<TARGET_FILE:zenkle> ${scale} ${width})
  set_tests_properties(e2e_grid_scale_${name} PROPERTIES LABELS "e2e;hidpi" COST 20 TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
# The real program, with a PulseAudio server of its own, wakes no thread while it stands idle: after its
# start, a deal and a sound. It counts wake-ups rather than time, so a busy machine does not fail it.
add_test(NAME e2e_idle COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_idle.sh $<TARGET_FILE:zenkle>)
set_tests_properties(e2e_idle PROPERTIES LABELS "e2e;wave" COST 20 TIMEOUT 240)
# The real program under a headless Wayland compositor.
add_test(NAME e2e_wayland COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_wayland.sh $<TARGET_FILE:zenkle>)
# The game gets its sound ready once its board is first painted; with no sound server here SDL's ALSA
# fallback would print its complaints into the output the test requires empty.
set_tests_properties(e2e_wayland PROPERTIES LABELS "e2e;session" TIMEOUT 600 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# The program read through a real accessibility bus (AT-SPI) that the test starts, as a screen reader reads it.
foreach(level beginner expert)
  add_test(NAME e2e_accessibility_${level} COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_accessibility.sh $<TARGET_FILE:zenkle> ${level})
  set_tests_properties(e2e_accessibility_${level} PROPERTIES LABELS "e2e;accessibility" COST 40 TIMEOUT 300 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
# The real program under a German, an Arabic (right to left), a Japanese, a Thai, a Bengali, an Amharic
# (Ethiopic, a syllabary) and an Urdu (right to left, in Nastaliq, whose menu bar stands taller) desktop: its
# menu, name entry and tables in the language, under the language's locale of translations/languages.tsv.
foreach(run "german;de" "arabic;ar" "japanese;ja" "thai;th" "bengali;bn" "amharic;am" "urdu;ur")
  list(GET run 0 name)
  list(GET run 1 language)
  set(locale ${ZENKLE_LANGUAGE_${language}_LOCALE})
  add_test(NAME e2e_${name} COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_language.sh $<TARGET_FILE:zenkle> ${language} ${locale})
  set_tests_properties(e2e_${name} PROPERTIES LABELS "e2e;language" COST 60 TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
# Debian's screen reader reading the real program, heard through its debug log: in English at scale 1 and
# 1.5 and in German at scale 2. Each test's Orca is its own, on its own buses and settings, so they run side
# by side, here and in other suites on the machine.
foreach(run "english;en;1" "english_scaled;en;1.5" "german;de;2")
  list(GET run 0 name)
  list(GET run 1 language)
  list(GET run 2 scale)
  add_test(NAME e2e_orca_${name} COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_orca.sh $<TARGET_FILE:zenkle> ${language} ${scale})
  set_tests_properties(e2e_orca_${name} PROPERTIES LABELS "e2e;accessibility;language" COST 60 TIMEOUT 300
                       ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
