# The Windows program: its resources (icon, version record, manifest), its folder, and CPack's zip and installer.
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

# The program folder: the program, every library it loads and the two Qt plugins it needs, Qt's own texts
# for the game's languages and the qt.conf that points Qt at them; the same tree goes into the zip and
# the installer (cpack, from this build folder).
set(zenkle_windows_libraries ${ZENKLE_WINDOWS_PREFIX}/bin /usr/x86_64-w64-mingw32/lib)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE zenkle_libgcc
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET zenkle_libgcc PARENT_PATH zenkle_libgcc_folder)
list(APPEND zenkle_windows_libraries ${zenkle_libgcc_folder})
install(TARGETS zenkle RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION plugins/platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION plugins/styles)
# The sound library is loaded when the player first gets ready, not imported.
install(IMPORTED_RUNTIME_ARTIFACTS SDL2::SDL2 RUNTIME DESTINATION .)
install(CODE "
  set(zenkle_library_folders [[${zenkle_windows_libraries}]])
  set(zenkle_objdump [[${CMAKE_OBJDUMP}]])
  set(zenkle_strip [[${CMAKE_STRIP}]])
  set(zenkle_imports_of zenkle.exe plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll SDL2.dll)
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/runtime-dependencies.cmake)

# Qt's own texts (the buttons of message boxes, the edit box's menu) for the languages the game speaks,
# where translations/languages.tsv says Qt has them.
set(zenkle_qt_translations /usr/share/qt6/translations)
foreach(language IN LISTS ZENKLE_LANGUAGES)
  if(NOT ZENKLE_LANGUAGE_${language}_QT_TEXTS STREQUAL "yes")
    continue()
  endif()
  set(qm)
  foreach(catalogue qtbase qt)
    if(EXISTS ${zenkle_qt_translations}/${catalogue}_${language}.qm)
      set(qm ${zenkle_qt_translations}/${catalogue}_${language}.qm)
      break()
    endif()
  endforeach()
  if(NOT qm)
    message(FATAL_ERROR "Qt has no translation for ${language} (qt6-translations-l10n), though languages.tsv says so")
  endif()
  install(FILES ${qm} DESTINATION translations)
endforeach()
# Qt looks for its plugins and translations beside the program.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/windows/qt.conf "[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/qt.conf DESTINATION .)

# The installer's languages: every language of the game that NSIS's Modern UI has, by NSIS's name for it
# (the table's installer column); the installer stays English where it has none.
set(zenkle_installer_languages English)
set(zenkle_installer_qms)
foreach(language IN LISTS ZENKLE_LANGUAGES)
  set(nsis_language ${ZENKLE_LANGUAGE_${language}_INSTALLER})
  if(NOT nsis_language STREQUAL "-")
    list(APPEND zenkle_installer_languages ${nsis_language}=${CMAKE_BINARY_DIR}/app/zenkle_${language}.qm)
    list(APPEND zenkle_installer_qms ${CMAKE_BINARY_DIR}/app/zenkle_${language}.qm)
  endif()
endforeach()
set(zenkle_installer_texts ${CMAKE_CURRENT_BINARY_DIR}/windows/installer-languages.nsh)
add_custom_command(OUTPUT ${zenkle_installer_texts}
  COMMAND zenkle_installer_texts ${zenkle_installer_texts} ${zenkle_installer_languages}
  DEPENDS zenkle_installer_texts zenkle_language_lrelease ${zenkle_installer_qms}
  COMMENT "Writing the installer's texts from the game's translations"
  VERBATIM)
add_custom_target(zenkle_installer_texts_nsh ALL DEPENDS ${zenkle_installer_texts})

# The zip and the installer. The installer is CPack's NSIS one made from the project's own template
# (packaging/windows/NSIS.template.in): per user, in the player's language, over an older version and
# never over a running game.
set(ZENKLE_WINDOWS_PACKAGES ${CMAKE_BINARY_DIR} CACHE PATH "Folder of the Windows zip, its unpacked folder and the installer")
set(ZENKLE_WINDOWS_FOLDER ${ZENKLE_WINDOWS_PACKAGES}/zenkle-${PROJECT_VERSION}-win64)
set(ZENKLE_WINDOWS_INSTALLER ${ZENKLE_WINDOWS_PACKAGES}/zenkle-${PROJECT_VERSION}-setup.exe)
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_DIRECTORY ${ZENKLE_WINDOWS_PACKAGES})
set(CPACK_PACKAGE_NAME Zenkle)
set(CPACK_PACKAGE_VENDOR "Zenkle developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zenkle)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zenkle)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/record-files.cmake)
set(CPACK_NSIS_MUI_ICON ${zenkle_icon})
set(CPACK_NSIS_MUI_UNIICON ${zenkle_icon})
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer/welcome.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer/welcome.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/resources/installer/header.bmp)
set(CPACK_NSIS_ZENKLE_HEADER_RTL ${PROJECT_SOURCE_DIR}/resources/installer/header-rtl.bmp)
# The line under the pages: the version CPack packs and the project's site.
set(CPACK_NSIS_BRANDING_TEXT zenkle.invalid)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_NSIS_HELP_LINK ${PROJECT_HOMEPAGE_URL}help/)
set(CPACK_NSIS_UNINSTALL_NAME uninstall)
# zlib rather than LZMA: a third larger, but made in a fraction of the time.
set(CPACK_NSIS_COMPRESSOR "/SOLID zlib")
set(CPACK_NSIS_ZENKLE_LANGUAGES ${zenkle_installer_texts})
set(CPACK_NSIS_ZENKLE_FILES_LIST installed-files.txt)
include(CPack)
