# Run while installing: installs the desktop entry with the program's full path under the prefix being installed to.
# Expects zenkle_desktop_template, zenkle_packaging_dir, zenkle_games_dir and zenkle_applications_dir from the install rules.
cmake_path(ABSOLUTE_PATH zenkle_games_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
  OUTPUT_VARIABLE zenkle_games_path)
cmake_path(ABSOLUTE_PATH zenkle_applications_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
  OUTPUT_VARIABLE zenkle_applications_path)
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
# The entry is made in a folder of its own for this destination and removed once installed, so an
# install as root (sudo cmake --install) leaves nothing in the build tree for a later install as
# the user to trip over.
string(SHA1 zenkle_destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
string(SUBSTRING "${zenkle_destination}" 0 12 zenkle_destination)
set(zenkle_desktop_folder "${zenkle_packaging_dir}/desktop-${zenkle_destination}")
configure_file("${zenkle_desktop_template}" "${zenkle_desktop_folder}/zenkle.desktop" @ONLY)
# Installed the way install(FILES) would: under DESTDIR, listed in the install manifest.
file(INSTALL DESTINATION "${zenkle_applications_path}" TYPE FILE FILES "${zenkle_desktop_folder}/zenkle.desktop")
file(REMOVE_RECURSE "${zenkle_desktop_folder}")
