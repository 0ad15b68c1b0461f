# Run while installing: writes the desktop entry with the program's full path under the prefix being installed to.
# Expects zenkle_desktop_template, zenkle_desktop_entry and zenkle_games_dir from the install rules.
cmake_path(ABSOLUTE_PATH zenkle_games_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
  OUTPUT_VARIABLE zenkle_games_path)
set(ZENKLE_PROGRAM "${zenkle_games_path}/zenkle")
# A path with blanks or other reserved characters is quoted as the desktop entry format says:
# backslash, quote, backquote and dollar escaped inside the quotes, every backslash then doubled
# in the file, and a percent sign written twice.
if(ZENKLE_PROGRAM MATCHES "[^-A-Za-z0-9/._+]")
  string(REPLACE "\\" "\\\\\\\\" ZENKLE_PROGRAM "${ZENKLE_PROGRAM}")
  string(REPLACE "\"" "\\\\\"" ZENKLE_PROGRAM "${ZENKLE_PROGRAM}")
  string(REPLACE "`" "\\\\`" ZENKLE_PROGRAM "${ZENKLE_PROGRAM}")
  string(REPLACE "$" "\\\\$" ZENKLE_PROGRAM "${ZENKLE_PROGRAM}")
  string(REPLACE "%" "%%" ZENKLE_PROGRAM "${ZENKLE_PROGRAM}")
  set(ZENKLE_PROGRAM "\"${ZENKLE_PROGRAM}\"")
endif()
configure_file("${zenkle_desktop_template}" "${zenkle_desktop_entry}" @ONLY)
