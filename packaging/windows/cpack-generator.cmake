# Read by CPack for each package it makes: the names of the Windows zip and installer, from the version
# CPack packs (which `cpack -D CPACK_PACKAGE_VERSION=...` may set).
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "zenkle-${CPACK_PACKAGE_VERSION}-setup")
else()
  set(CPACK_PACKAGE_FILE_NAME "zenkle-${CPACK_PACKAGE_VERSION}-win64")
endif()
