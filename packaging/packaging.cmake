# Install rules for the program, its desktop integration and its documentation, and the Debian package CPack makes from them.
include(GNUInstallDirs)

# Debian keeps games apart from other programs; under any prefix the program goes to <prefix>/games.
set(ZENKLE_INSTALL_GAMESDIR games CACHE PATH "Folder for the program, relative to the install prefix")
set(zenkle_docdir ${CMAKE_INSTALL_DATADIR}/doc/zenkle)
# Files made for installing: the compressed documents, and the desktop entries made at install time.
set(zenkle_packaging_dir ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS zenkle RUNTIME DESTINATION ${ZENKLE_INSTALL_GAMESDIR})
# Debian's hardened link: relocations resolved at start-up and then made read-only.
target_link_options(zenkle PRIVATE LINKER:-z,relro LINKER:-z,now)

# The prefix is only known when installing (cmake --install --prefix, or /usr for the package), so
# the desktop entry gets the program's full path then, just before it is copied.
install(CODE "
  set(zenkle_desktop_template [[${CMAKE_CURRENT_LIST_DIR}/zenkle.desktop.in]])
  set(zenkle_packaging_dir [[${zenkle_packaging_dir}]])
  set(zenkle_games_dir [[${ZENKLE_INSTALL_GAMESDIR}]])
  set(zenkle_applications_dir [[${CMAKE_INSTALL_DATADIR}/applications]])
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install-desktop-entry.cmake)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/invalid.zenkle.Zenkle.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zenkle-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME zenkle.png)
endforeach()

# The manual page and the changelog are compressed as Debian wants them: gzip -9, without the name
# and time stamp that would make two builds of the same source differ.
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zenkle.6.in ${zenkle_packaging_dir}/zenkle.6 @ONLY)
set(zenkle_compressed_docs)
foreach(doc IN ITEMS ${zenkle_packaging_dir}/zenkle.6 ${CMAKE_CURRENT_LIST_DIR}/changelog)
  cmake_path(GET doc FILENAME name)
  set(compressed ${zenkle_packaging_dir}/gz/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zenkle_packaging_dir}/gz
    COMMAND ${CMAKE_COMMAND} -E copy ${doc} ${zenkle_packaging_dir}/gz/${name}
    COMMAND ${GZIP_PROGRAM} -n -9 -f ${zenkle_packaging_dir}/gz/${name}
    DEPENDS ${doc}
    VERBATIM)
  list(APPEND zenkle_compressed_docs ${compressed})
endforeach()
add_custom_target(zenkle_docs ALL DEPENDS ${zenkle_compressed_docs})
install(FILES ${zenkle_packaging_dir}/gz/zenkle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES
    ${zenkle_packaging_dir}/gz/changelog.gz
    ${CMAKE_CURRENT_LIST_DIR}/copyright
    ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${zenkle_docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenkle)
set(CPACK_PACKAGE_VENDOR "Zenkle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ball puzzle: line up coloured balls to clear the board")
set(CPACK_PACKAGE_DESCRIPTION [[
Zenkle is a puzzle for one player on a square board of coloured balls.
Move a ball to any empty cell it can reach through empty cells and line
up enough balls of one colour in a straight line, across, down or
diagonally: the line vanishes and scores. After each move that clears
nothing, three new balls arrive in colours shown in advance; the game
ends when the board is full.

Three levels, each with a table of the ten best scores.]])
# Debian requires a maintainer; whoever builds a package for others sets a real address here.
set(CPACK_PACKAGE_CONTACT "Zenkle developers <maintainer@zenkle.invalid>"
  CACHE STRING "Maintainer named in the Debian package")
# The package installs under /usr through DESTDIR, so the install rules see /usr as the prefix
# (and the desktop entry names /usr/games/zenkle, not a path in CPack's staging folder).
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The debug information of RelWithDebInfo builds stays in the build tree, not in the package.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Depends comes from the libraries the binary links, so it follows the build machine's Qt and SDL.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL is loaded on the first sound, not linked, so the linker's list does not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0")
# Qt's Wayland plugin lets the game run natively on Wayland desktops instead of through XWayland;
# Qt's translations give its own texts (the buttons of message boxes) in the player's language;
# Liberation Sans, Arial's metric twin, draws the dialogs' headlines at their designed sizes; DejaVu and
# the font packages of translations/languages.tsv draw the scripts of every translation.
set(zenkle_recommends qt6-wayland qt6-translations-l10n fonts-liberation2 fonts-dejavu-core ${ZENKLE_LANGUAGE_FONT_PACKAGES})
list(JOIN zenkle_recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
