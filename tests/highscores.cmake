# Tests of the high scores: the store (display-free, also under the sanitizers), the window's start
# on a damaged store, and the Windows registry back end under Wine.
set(_hs ${CMAKE_CURRENT_LIST_DIR}/highscores)

# Copies of the store code in processes of their own, for the tests of two copies and of a killed one.
add_executable(store_driver ${_hs}/store_driver.cpp)
target_link_libraries(store_driver PRIVATE zenkle_store)
if(ZENKLE_SANITIZE)
  target_compile_definitions(store_driver PRIVATE ZENKLE_SLOW_BUILD)
endif()

zenkle_add_qtest(highscores_store
  SOURCES ${_hs}/test_highscorestore.cpp ${_hs}/StoreTestKit.h
  LIBS zenkle_store
  LABELS highscores)
target_include_directories(highscores_store PRIVATE ${_hs})
add_dependencies(highscores_store store_driver)
target_compile_definitions(highscores_store PRIVATE ZENKLE_STORE_DRIVER="$<TARGET_FILE:store_driver>")
set_tests_properties(highscores_store PROPERTIES TIMEOUT 600)

if(ZENKLE_GUI)
  zenkle_add_qtest(highscores_startup
    SOURCES ${_hs}/test_storestartup.cpp ${_hs}/StoreTestKit.h
    LIBS zenkle_window
    LABELS highscores)
  target_include_directories(highscores_startup PRIVATE ${_hs})

  # The real program on a broken store file, in its own Xvfb.
  add_test(NAME e2e_damaged_store COMMAND ${ZENKLE_TEST_LAUNCHER} bash ${_hs}/test_damaged_store_e2e.sh $<TARGET_FILE:zenkle>)
  set_tests_properties(e2e_damaged_store PROPERTIES LABELS "highscores;e2e" TIMEOUT 300 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/highscores/wine/registry.cmake OPTIONAL)
