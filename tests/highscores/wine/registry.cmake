# The Windows registry back end of the high-score store, cross-compiled with mingw-w64 and run under Wine.
# Not in the sanitizer build: the host's sanitizers see nothing of a Windows program.
if(ZENKLE_SANITIZE)
  return()
endif()

find_program(ZENKLE_MINGW_CXX x86_64-w64-mingw32-g++)
find_program(ZENKLE_WINE wine)
find_program(ZENKLE_WINESERVER wineserver)

if(ZENKLE_MINGW_CXX AND ZENKLE_WINE AND ZENKLE_WINESERVER)
  set(_driver ${CMAKE_CURRENT_BINARY_DIR}/registry-check.exe)
  set(_sources ${PROJECT_SOURCE_DIR}/highscores/RegistryStore.cpp ${CMAKE_CURRENT_LIST_DIR}/registry_check.cpp)
  add_custom_command(OUTPUT ${_driver}
    COMMAND ${ZENKLE_MINGW_CXX} -std=c++20 -O1 -Wall -Wextra -static -I${PROJECT_SOURCE_DIR}/highscores
            -o ${_driver} ${_sources}
    DEPENDS ${_sources} ${PROJECT_SOURCE_DIR}/highscores/RegistryStore.h
    COMMENT "Cross-compiling the registry check for Windows"
    VERBATIM)
  add_custom_target(zenkle_registry_check ALL DEPENDS ${_driver})
  add_test(NAME highscores_registry_wine
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run-registry-check.sh ${_driver} ${CMAKE_CURRENT_BINARY_DIR}/wine-registry
            ${CMAKE_CURRENT_LIST_DIR}/expected-first-exit.txt ${CMAKE_CURRENT_LIST_DIR}/expected-first-exit-user-reg.txt)
  set_tests_properties(highscores_registry_wine PROPERTIES LABELS "highscores;wine" TIMEOUT 600)
else()
  message(STATUS "mingw-w64 or Wine missing: the registry check is skipped (scripts/install-deps brings them)")
  add_test(NAME highscores_registry_wine COMMAND ${CMAKE_COMMAND} -E echo "skipped: mingw-w64 or Wine missing")
  set_tests_properties(highscores_registry_wine PROPERTIES LABELS "highscores;wine" DISABLED TRUE)
endif()
