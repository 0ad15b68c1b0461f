# Tests of the dialogs: the new-high-score entry, the tables and the About box. Their labels are the
# high scores' area, where players meet them.
set(_dlg ${CMAKE_CURRENT_LIST_DIR}/dialogs)
zenkle_add_qtest(dialogs_newhighscore
  SOURCES ${_dlg}/test_newhighscore.cpp ${CMAKE_CURRENT_LIST_DIR}/highscores/StoreTestKit.h ${CMAKE_CURRENT_SOURCE_DIR}/common/DialogTestKit.h
  LIBS zenkle_dialogs
  LABELS highscores)
zenkle_add_qtest(dialogs_scoreboard
  SOURCES ${_dlg}/test_scoreboard.cpp ${CMAKE_CURRENT_LIST_DIR}/highscores/StoreTestKit.h ${CMAKE_CURRENT_SOURCE_DIR}/common/DialogTestKit.h
  LIBS zenkle_dialogs
  LABELS highscores)
zenkle_add_qtest(dialogs_about
  SOURCES ${_dlg}/test_about.cpp ${CMAKE_CURRENT_SOURCE_DIR}/common/DialogTestKit.h
  LIBS zenkle_dialogs
  LABELS highscores)
foreach(_test dialogs_newhighscore dialogs_scoreboard dialogs_about)
  target_include_directories(${_test} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/highscores)
endforeach()
# The fanfare stored with the name-entry dialog is compared with its sound file.
target_link_libraries(dialogs_newhighscore PRIVATE zenkle_wave)
target_compile_definitions(dialogs_newhighscore PRIVATE ${zenkle_wave_test_definitions})

# The dialogs' pictures come from the program's resources; the test registers stand-ins at run time.
set(_pictures ${CMAKE_CURRENT_BINARY_DIR}/zenkle-test-pictures.rcc)
qt_add_binary_resources(zenkle_test_pictures ${_dlg}/pictures/test-pictures.qrc DESTINATION ${_pictures})
add_dependencies(dialogs_about zenkle_test_pictures)
target_compile_definitions(dialogs_about PRIVATE ZENKLE_TEST_PICTURES="${_pictures}")

# What a screen reader finds in the dialogs.
zenkle_add_qtest(dialogs_names SOURCES ${_dlg}/test_dialognames.cpp LIBS zenkle_dialogs LABELS "highscores;accessibility")
