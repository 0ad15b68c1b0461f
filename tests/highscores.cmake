# Tests of the high scores: the store (display-free, also under the sanitizers), the dialogs, and
# the Windows registry back end under Wine.
set(_hs ${CMAKE_CURRENT_LIST_DIR}/highscores)

zenkle_add_qtest(tst_highscorestore
  SOURCES ${_hs}/tst_highscorestore.cpp ${_hs}/StoreTestKit.h
  LIBS zenkle_store
  LABELS highscores)
target_include_directories(tst_highscorestore PRIVATE ${_hs})

include(${CMAKE_CURRENT_LIST_DIR}/wine/registry.cmake OPTIONAL)
