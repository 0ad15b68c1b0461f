# The build tool that writes the Windows installer's texts from the game's translations. It runs during
# the Windows build, so a cross build takes one built for the build machine, named by
# ZENKLE_HOST_INSTALLER_TEXTS; other builds build it (and so keep it building and warning-free).
if(CMAKE_CROSSCOMPILING)
  if(ZENKLE_GUI AND WIN32)
    set(ZENKLE_HOST_INSTALLER_TEXTS "" CACHE FILEPATH "The installer texts tool built for the build machine")
    if(NOT EXISTS "${ZENKLE_HOST_INSTALLER_TEXTS}")
      message(FATAL_ERROR "A cross build for Windows needs ZENKLE_HOST_INSTALLER_TEXTS, the zenkle_installer_texts built for this machine")
    endif()
    add_executable(zenkle_installer_texts IMPORTED)
    set_target_properties(zenkle_installer_texts PROPERTIES IMPORTED_LOCATION ${ZENKLE_HOST_INSTALLER_TEXTS})
  endif()
else()
  add_executable(zenkle_installer_texts ${CMAKE_CURRENT_LIST_DIR}/InstallerTexts.cpp)
  target_link_libraries(zenkle_installer_texts PRIVATE Qt6::Core)
endif()
