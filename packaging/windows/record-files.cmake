# Run by CPack once the program folder is staged, before the installer is made from it: puts into the
# folder the list of its files that the next version's installer reads to remove what it no longer ships,
# and gives the installer the folder's size for the list of apps.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
  return()
endif()
file(GLOB_RECURSE zenkle_staged RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(REMOVE_ITEM zenkle_staged "${CPACK_NSIS_ZENKLE_FILES_LIST}")
list(SORT zenkle_staged)
set(zenkle_list "")
set(zenkle_bytes 0)
foreach(zenkle_file IN LISTS zenkle_staged)
  # The installer reads the list in the ANSI code page, where only ASCII is the same everywhere.
  if(NOT zenkle_file MATCHES "^[ -~]+$")
    message(FATAL_ERROR "record-files.cmake: ${zenkle_file} is not named in ASCII")
  endif()
  string(REPLACE "/" "\\" zenkle_entry "${zenkle_file}")
  string(APPEND zenkle_list "${zenkle_entry}\r\n")
  file(SIZE "${CPACK_TEMPORARY_DIRECTORY}/${zenkle_file}" zenkle_size)
  math(EXPR zenkle_bytes "${zenkle_bytes} + ${zenkle_size}")
endforeach()
# The list names itself, so it goes with the rest.
string(APPEND zenkle_list "${CPACK_NSIS_ZENKLE_FILES_LIST}\r\n")
file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/${CPACK_NSIS_ZENKLE_FILES_LIST}" "${zenkle_list}")
# In KiB, as Windows reads EstimatedSize; the template is configured from these variables after this script.
math(EXPR CPACK_NSIS_ZENKLE_SIZE_KB "(${zenkle_bytes} + 1023) / 1024")
