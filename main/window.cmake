# The main window library (shared by the program, the widget tests and the benchmarks) and the program.
add_library(zenkle_window STATIC
  uMain.h uMain.cpp
  BoardRenderer.h BoardRenderer.cpp
  BevelPanel.h BevelPanel.cpp
  PaintBox.h
  RandomSource.h
  Version.h
)
target_link_libraries(zenkle_window PUBLIC zenkle_engine zenkle_lcd zenkle_wave zenkle_forms zenkle_store zenkle_dialogs Qt6::Widgets)
target_include_directories(zenkle_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

set(ZENKLE_PICTURES
  sprites/ball0.png sprites/ball1.png sprites/ball2.png sprites/ball3.png
  sprites/ball4.png sprites/ball5.png sprites/ball6.png
  icons/zenkle-16.png icons/zenkle-32.png icons/zenkle-48.png
  pictures/green-ball.png pictures/violet-ball.png
)
list(TRANSFORM ZENKLE_PICTURES PREPEND ${PROJECT_SOURCE_DIR}/resources/)
qt_add_resources(zenkle_window pictures
  PREFIX /
  BASE ${PROJECT_SOURCE_DIR}/resources
  FILES ${ZENKLE_PICTURES}
)

add_executable(zenkle main.cpp TerminationSignals.h TerminationSignals.cpp)
target_link_libraries(zenkle PRIVATE zenkle_window)
set_target_properties(zenkle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
