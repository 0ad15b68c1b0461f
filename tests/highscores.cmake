# Tests of the high scores: the store (display-free, also under the sanitizers), the dialogs, and
# the Windows registry back end under Wine.
set(_hs ${CMAKE_CURRENT_LIST_DIR}/highscores)

zenkle_add_qtest(tst_highscorestore
  SOURCES ${_hs}/tst_highscorestore.cpp ${_hs}/StoreTestKit.h
  LIBS zenkle_store
  LABELS highscores)
target_include_directories(tst_highscorestore PRIVATE ${_hs})

if(ZENKLE_GUI)
  zenkle_add_qtest(tst_newhighscore
    SOURCES ${_hs}/tst_newhighscore.cpp ${_hs}/StoreTestKit.h ${CMAKE_CURRENT_SOURCE_DIR}/common/DialogTestKit.h
    LIBS zenkle_dialogs
    LABELS highscores)
  zenkle_add_qtest(tst_scoreboard
    SOURCES ${_hs}/tst_scoreboard.cpp ${_hs}/StoreTestKit.h ${CMAKE_CURRENT_SOURCE_DIR}/common/DialogTestKit.h
    LIBS zenkle_dialogs
    LABELS highscores)
  zenkle_add_qtest(tst_about
    SOURCES ${_hs}/tst_about.cpp ${CMAKE_CURRENT_SOURCE_DIR}/common/DialogTestKit.h
    LIBS zenkle_dialogs
    LABELS highscores)
  foreach(_test tst_newhighscore tst_scoreboard tst_about)
    target_include_directories(${_test} PRIVATE ${_hs})
  endforeach()

  # The dialogs' pictures come from the program's resources; the test registers stand-ins at run time.
  set(_pictures ${CMAKE_CURRENT_BINARY_DIR}/zenkle-test-pictures.rcc)
  qt_add_binary_resources(zenkle_test_pictures ${_hs}/pictures/test-pictures.qrc DESTINATION ${_pictures})
  add_dependencies(tst_about zenkle_test_pictures)
  target_compile_definitions(tst_about PRIVATE ZENKLE_TEST_PICTURES="${_pictures}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/wine/registry.cmake OPTIONAL)
