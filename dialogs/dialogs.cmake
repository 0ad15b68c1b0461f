# The dialogs: the new-high-score entry and the end-of-game check, the high-score tables, the About box.
add_library(zenkle_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DialogLook.h ${CMAKE_CURRENT_LIST_DIR}/DialogLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaledPicture.h ${CMAKE_CURRENT_LIST_DIR}/ScaledPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreFailureBox.h ${CMAKE_CURRENT_LIST_DIR}/StoreFailureBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uNewHighScore.h ${CMAKE_CURRENT_LIST_DIR}/uNewHighScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uHighScores.h ${CMAKE_CURRENT_LIST_DIR}/uHighScores.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uAbout.h ${CMAKE_CURRENT_LIST_DIR}/uAbout.cpp
)
target_include_directories(zenkle_dialogs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The engine only for `LevelNames`.
target_link_libraries(zenkle_dialogs PUBLIC Qt6::Widgets zenkle_store PRIVATE zenkle_engine zenkle_wave zenkle_forms)
