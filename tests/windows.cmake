# The suites of a cross build for Windows: the display-free ones, each run under Wine by
# tests/windows/wine-run.sh (the build's CMAKE_CROSSCOMPILING_EMULATOR), in one Wine prefix of the build.
# The suites that drive POSIX signals, processes or a sound server stay on Linux, and so does the playback
# suite: SDL 2.26's disk driver on Windows reads its file's name from a buffer that its next look into
# the environment overwrites, so the device file it writes is not the one the suite names.
set(zenkle_wave_test_definitions ZENKLE_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/resources/sounds")
include(${CMAKE_CURRENT_LIST_DIR}/engine.cmake)
# Both LCD suites: the label's shows message boxes, which Qt's offscreen platform makes without a display
# (wine-run.sh hands the suites CTest's QT_QPA_PLATFORM).
zenkle_add_qtest(lcd_matrices
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lcd/test_lcdmatrices.cpp
  LIBS zenkle_lcd
  LABELS lcd)
zenkle_add_qtest(lcd_label
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lcd/test_lcdlabel.cpp
  LIBS zenkle_lcd
  LABELS lcd)
include(${CMAKE_CURRENT_LIST_DIR}/stream.cmake)
# The high scores through the registry store the program uses; the file store's suite drives POSIX
# processes and signals and stays on Linux. It runs in the code page of a Western Windows (1252) and in
# that of a Japanese one (932), which Wine takes from the locale; each in a prefix of its own (below), as
# both use the same key of the current user.
zenkle_add_qtest(highscores_registry
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/highscores/test_registrystore.cpp
  LIBS zenkle_store
  LABELS highscores)
add_test(NAME highscores_registry_japanese COMMAND highscores_registry)
set_tests_properties(highscores_registry_japanese PROPERTIES LABELS highscores
  ENVIRONMENT "LC_ALL=ja_JP.UTF-8;ZENKLE_TEST_CODE_PAGE=932")
set_property(TEST highscores_registry APPEND PROPERTY ENVIRONMENT "LC_ALL=C.UTF-8;ZENKLE_TEST_CODE_PAGE=1252")
# What assistive technology reads of the main window and how each turn is told, on Qt's offscreen
# platform as on Linux: on Windows a turn is a text value change of the window.
include(${CMAKE_CURRENT_LIST_DIR}/accessibility.cmake)
foreach(suite wave_conversion wave_silent)
  zenkle_add_qtest(sound_${suite}
    SOURCES sound/test_${suite}.cpp common/WaveFixtures.h
    LIBS zenkle_wave SDL2::SDL2
    LABELS components wave)
  # The test's own main, not one SDL renames to SDL_main for its Windows entry.
  target_compile_definitions(sound_${suite} PRIVATE ${zenkle_wave_test_definitions} SDL_MAIN_HANDLED)
endforeach()

get_property(zenkle_windows_tests DIRECTORY PROPERTY TESTS)
set_property(TEST ${zenkle_windows_tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION
  WINEPREFIX=set:${CMAKE_BINARY_DIR}/wine-prefix ZENKLE_WINDOWS_PREFIX=set:${ZENKLE_WINDOWS_PREFIX})
# The registry suites each in a prefix of their own: the main window of the accessibility suite, in the shared
# one, saves its high scores under the same key at its exit, in the middle of a registry suite's checks.
set_property(TEST highscores_registry APPEND PROPERTY ENVIRONMENT_MODIFICATION
  WINEPREFIX=set:${CMAKE_BINARY_DIR}/wine-prefix-registry)
set_property(TEST highscores_registry_japanese APPEND PROPERTY ENVIRONMENT_MODIFICATION
  WINEPREFIX=set:${CMAKE_BINARY_DIR}/wine-prefix-japanese)

# A stand-in of UI Automation's core, which records what the program hands to Windows' screen readers, and a
# client's first question to a window (tests/windows/uia/): Wine's own cannot serve the test of it. Linked
# whole, so that nothing it needs is looked for beside the program it is loaded into.
add_library(uiautomationcore SHARED ${CMAKE_CURRENT_LIST_DIR}/windows/uia/uiautomationcore.cpp)
set_target_properties(uiautomationcore PROPERTIES PREFIX "" AUTOMOC OFF)
target_link_libraries(uiautomationcore PRIVATE ole32 oleaut32)
target_link_options(uiautomationcore PRIVATE -static)
add_executable(uia_ask_window ${CMAKE_CURRENT_LIST_DIR}/windows/uia/ask_window.cpp)
target_link_options(uia_ask_window PRIVATE -static)
set_target_properties(uia_ask_window PROPERTIES AUTOMOC OFF)

# The Windows program as it ships, from the folder and the installer CPack makes (ZENKLE_WINDOWS_FOLDER,
# ZENKLE_WINDOWS_INSTALLER: scripts/build-windows), under Wine in a private X server and a private Wine
# prefix each. The installer's suites read its pages through window_texts, and make an older version's
# installer from this build's CPack configuration.
add_executable(window_texts ${CMAKE_CURRENT_LIST_DIR}/windows/window-texts.cpp)
# Linked whole, so it runs in any prefix without the compiler's libraries on its path.
target_link_options(window_texts PRIVATE -static)
set_target_properties(window_texts PROPERTIES AUTOMOC OFF)
set(zenkle_installer_test_arguments ${ZENKLE_WINDOWS_INSTALLER} $<TARGET_FILE:window_texts>
  ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${PROJECT_SOURCE_DIR})
add_test(NAME windows_e2e_game
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows/test_wine_game.sh ${ZENKLE_WINDOWS_FOLDER}/zenkle.exe)
add_test(NAME windows_e2e_session_end
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows/test_wine_session_end.sh ${ZENKLE_WINDOWS_FOLDER}/zenkle.exe)
add_test(NAME windows_e2e_uia
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows/test_wine_uia.sh ${ZENKLE_WINDOWS_FOLDER}/zenkle.exe
    $<TARGET_FILE:uiautomationcore> $<TARGET_FILE:uia_ask_window>)
set(zenkle_windows_e2e_tests windows_e2e_game windows_e2e_session_end windows_e2e_uia)
foreach(suite installer installer_languages installer_running installer_upgrade)
  add_test(NAME windows_e2e_${suite}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows/test_wine_${suite}.sh ${zenkle_installer_test_arguments})
  list(APPEND zenkle_windows_e2e_tests windows_e2e_${suite})
endforeach()
set_tests_properties(${zenkle_windows_e2e_tests} PROPERTIES LABELS "e2e;windows" TIMEOUT 600)
set_tests_properties(windows_e2e_uia PROPERTIES LABELS "e2e;windows;accessibility")
# Its sounds through Wine's own audio path, recognised by a tool of this machine's build.
if(ZENKLE_HOST_RECOGNISE_SOUNDS)
  add_test(NAME windows_e2e_sound
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows/test_wine_sound.sh ${ZENKLE_WINDOWS_FOLDER}/zenkle.exe
            ${ZENKLE_HOST_RECOGNISE_SOUNDS})
  set_tests_properties(windows_e2e_sound PROPERTIES LABELS "e2e;windows;wave" TIMEOUT 600)
endif()
# The Linux end-to-end tests that hold for the Windows program as they stand, run against it.
foreach(test play)
  add_test(NAME windows_e2e_${test} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows/wine-e2e.sh
    ${CMAKE_CURRENT_LIST_DIR}/e2e/test_${test}.sh ${ZENKLE_WINDOWS_FOLDER}/zenkle.exe)
  set_tests_properties(windows_e2e_${test} PROPERTIES LABELS "e2e;windows" TIMEOUT 600 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
# The grid at Windows' display scales: 125 % and 150 %, the common ones of laptops, and 200 %.
foreach(run "120;1" "144;2" "192;2")
  list(GET run 0 dpi)
  list(GET run 1 width)
  add_test(NAME windows_e2e_scale_${dpi}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows/test_wine_scale.sh ${ZENKLE_WINDOWS_FOLDER}/zenkle.exe ${dpi} ${width})
  set_tests_properties(windows_e2e_scale_${dpi} PROPERTIES LABELS "e2e;windows;hidpi" TIMEOUT 600)
endforeach()
