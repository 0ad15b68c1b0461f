# The Windows program's own resources: its icon, its version record and its manifest, linked into zenkle.exe.
enable_language(RC)

# The icon holds every size the Linux desktop gets, made from the same pictures.
find_program(ZENKLE_CONVERT convert REQUIRED)
set(zenkle_icon_sizes 16 32 48 64 128 256)
set(zenkle_icon_pictures ${zenkle_icon_sizes})
list(TRANSFORM zenkle_icon_pictures REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/resources/icons/zenkle-\\1.png")
set(zenkle_icon ${CMAKE_CURRENT_BINARY_DIR}/windows/zenkle.ico)
add_custom_command(OUTPUT ${zenkle_icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/windows
  COMMAND ${ZENKLE_CONVERT} ${zenkle_icon_pictures} ${zenkle_icon}
  DEPENDS ${zenkle_icon_pictures}
  COMMENT "Making the program's icon"
  VERBATIM)

add_custom_target(zenkle_icon DEPENDS ${zenkle_icon})
add_dependencies(zenkle zenkle_icon)

set(zenkle_manifest ${CMAKE_CURRENT_LIST_DIR}/zenkle.exe.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zenkle.rc.in ${CMAKE_CURRENT_BINARY_DIR}/windows/zenkle.rc @ONLY)
target_sources(zenkle PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/windows/zenkle.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/windows/zenkle.rc PROPERTIES
  OBJECT_DEPENDS "${zenkle_icon};${zenkle_manifest}")
# A program of the desktop: no console window opens beside the game.
set_target_properties(zenkle PROPERTIES WIN32_EXECUTABLE ON)
