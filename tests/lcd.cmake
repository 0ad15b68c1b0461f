# Tests of the LCD label and its character matrices; both also run in the sanitizer build.
zenkle_add_qtest(lcd_matrices
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lcd/test_lcdmatrices.cpp
  LIBS zenkle_lcd
  LABELS lcd)
zenkle_add_qtest(lcd_label
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lcd/test_lcdlabel.cpp
  LIBS zenkle_lcd
  LABELS lcd)
