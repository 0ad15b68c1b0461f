# How the program meets the desktop session: termination signals close its windows.
zenkle_add_qtest(session_termination_signals
  SOURCES app/test_termination_signals.cpp
  LIBS zenkle_signals LABELS session)
# The game itself is ended by a signal there, with its scores saved. Only a run that reaches its end
# passes: a signal that ended the test program early, with status 0, must not count as a pass.
add_dependencies(session_termination_signals zenkle)
target_compile_definitions(session_termination_signals PRIVATE ZENKLE_PROGRAM="$<TARGET_FILE:zenkle>")
set_tests_properties(session_termination_signals PROPERTIES PASS_REGULAR_EXPRESSION "Totals: [0-9]+ passed, 0 failed")

# The game in every language it speaks: each window's and dialog's texts against the language's .ts file,
# and none cut off. The .ts files are read from the source tree.
zenkle_add_qtest(language_translations
  SOURCES app/test_translations.cpp common/DialogTestKit.h
  LIBS zenkle_window zenkle_language LABELS language)
target_compile_definitions(language_translations PRIVATE ZENKLE_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations"
  ZENKLE_LANGUAGES_TABLE="${ZENKLE_LANGUAGES_TABLE}" ZENKLE_PACKAGING_DIR="${PROJECT_SOURCE_DIR}/packaging")
set_property(TEST language_translations APPEND PROPERTY ENVIRONMENT "ZENKLE_TEST_ARIAL=Liberation Sans")
# No text cut in English or any translation, and every script drawn, where Arial is missing: on a minimal
# desktop with DejaVu alone, and with the Nimbus Sans that Ghostscript brings in Arial's place, which runs
# taller; the font a script falls back on may differ with the font that draws Latin.
foreach(set_and_family "dejavu:DejaVu Sans" "nimbus:Nimbus Sans")
  string(REPLACE ":" ";" set_and_family "${set_and_family}")
  list(GET set_and_family 0 set)
  list(GET set_and_family 1 family)
  add_test(NAME language_fit_${set} COMMAND ${ZENKLE_TEST_LAUNCHER} $<TARGET_FILE:language_translations> noTextIsCutOff
    everyCharacterIsDrawn scriptsAreShaped)
  set_tests_properties(language_fit_${set} PROPERTIES LABELS language ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config-language_fit_${set};ZENKLE_TEST_ARIAL=${family}")
  list(APPEND ZENKLE_FONT_SET_TESTS language_fit_${set}:${set})
endforeach()
# The language chosen from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in programs started with them.
add_executable(language_probe app/language_probe.cpp)
target_link_libraries(language_probe PRIVATE zenkle_language)
zenkle_add_qtest(language_choice SOURCES app/test_language_choice.cpp LABELS language)
add_dependencies(language_choice language_probe)
target_compile_definitions(language_choice PRIVATE ZENKLE_LANGUAGE_PROBE="$<TARGET_FILE:language_probe>")
# No translation left unfinished or obsolete by a change of the texts in the code.
add_test(NAME language_translations_complete
  COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${CMAKE_CURRENT_LIST_DIR}/app/test_translations_complete.sh $<TARGET_FILE:Qt6::lupdate>
          ${ZENKLE_TS_FILES} -- -locations none ${ZENKLE_LUPDATE_ALIASES} ${ZENKLE_TRANSLATED_SOURCES})
set_tests_properties(language_translations_complete PROPERTIES LABELS language)
