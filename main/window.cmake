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

# The sprites, the window icon and the dialogs' balls at 1x, 2x and 3x (name.png, name@2x.png, name@3x.png).
set(ZENKLE_PICTURES
  sprites/ball0 sprites/ball1 sprites/ball2 sprites/ball3 sprites/ball4 sprites/ball5 sprites/ball6
  icons/zenkle-32 pictures/green-ball pictures/violet-ball
)
set(_scaled "")
foreach(_picture ${ZENKLE_PICTURES})
  list(APPEND _scaled ${_picture}.png ${_picture}@2x.png ${_picture}@3x.png)
endforeach()
set(ZENKLE_PICTURES ${_scaled} icons/zenkle-16.png icons/zenkle-48.png)
list(TRANSFORM ZENKLE_PICTURES PREPEND ${PROJECT_SOURCE_DIR}/resources/)
qt_add_resources(zenkle_window pictures
  PREFIX /
  BASE ${PROJECT_SOURCE_DIR}/resources
  FILES ${ZENKLE_PICTURES}
)

# Termination signals close the windows; a library of its own so its test links the same code.
add_library(zenkle_signals STATIC TerminationSignals.h TerminationSignals.cpp)
target_link_libraries(zenkle_signals PUBLIC Qt6::Widgets)
target_include_directories(zenkle_signals PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(zenkle main.cpp)
target_link_libraries(zenkle PRIVATE zenkle_window zenkle_signals)
set_target_properties(zenkle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
