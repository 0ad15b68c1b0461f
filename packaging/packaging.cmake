# Install rules for the program and its desktop integration, and the Debian package CPack makes from them.
include(GNUInstallDirs)

install(TARGETS zenkle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zenkle.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/invalid.zenkle.Zenkle.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zenkle-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME zenkle.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenkle)
set(CPACK_PACKAGE_VENDOR "Zenkle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ball puzzle: line up coloured balls to clear the board")
set(CPACK_PACKAGE_DESCRIPTION [[
Zenkle is a puzzle for one player on a square board of coloured balls.
Move a ball to any empty cell it can reach through empty cells and line
up enough balls of one colour in a straight row, across, down or
diagonally: the row vanishes and scores. After each move that clears
nothing, three new balls arrive in colours shown in advance; the game
ends when the board is full.

Three levels, each with a table of the ten best scores.]])
# Debian requires a maintainer; whoever builds a package for others sets a real address here.
set(CPACK_PACKAGE_CONTACT "Zenkle developers <maintainer@zenkle.invalid>"
  CACHE STRING "Maintainer named in the Debian package")
# The debug information of RelWithDebInfo builds stays in the build tree, not in the package.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Depends comes from the libraries the binary links, so it follows the build machine's Qt and SDL.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL is loaded on the first sound, not linked, so the linker's list does not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0")
include(CPack)
