# The dot-matrix LCD label and its character matrices; the glyph sheet under docs/ with the GUI.
add_library(zenkle_lcd STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DevicePixels.h
  ${CMAKE_CURRENT_LIST_DIR}/LCDLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/LCDLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LCDMatrices.h
  ${CMAKE_CURRENT_LIST_DIR}/LCDMatrices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LCDGlyphsHitachi.inc
  ${CMAKE_CURRENT_LIST_DIR}/LCDGlyphs7x9.inc
  ${CMAKE_CURRENT_LIST_DIR}/LCDGlyphs9x12.inc
)
target_include_directories(zenkle_lcd PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zenkle_lcd PUBLIC Qt6::Widgets)

if(ZENKLE_GUI)
  # Renders every glyph of every table into one picture: lcd_glyph_sheet OUTPUT.png
  add_executable(lcd_glyph_sheet ${PROJECT_SOURCE_DIR}/docs/glyph-sheet/main.cpp)
  target_link_libraries(lcd_glyph_sheet PRIVATE zenkle_lcd)
  # Refreshes the committed picture after a glyph changes: cmake --build BUILD --target lcd_glyph_sheet_png
  add_custom_target(lcd_glyph_sheet_png
    COMMAND lcd_glyph_sheet ${PROJECT_SOURCE_DIR}/docs/glyph-sheet.png
    COMMENT "Rendering docs/glyph-sheet.png")
endif()
