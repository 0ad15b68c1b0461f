# Run while installing the Windows program: installs every library the installed program, its plugins and
# the sound library (zenkle_imports_of, relative to the prefix) import, and those libraries' own, found in the folders of the Windows Qt and SDL and of the
# compiler (zenkle_library_folders); a library in none of them is Windows' own and stays out.
# CMake's own install(RUNTIME_DEPENDENCY_SET) cannot do this on a Linux build machine: it looks a
# library up by its name in lower case, which finds no Qt6Core.dll there.
set(zenkle_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(zenkle_available)
foreach(zenkle_folder IN LISTS zenkle_library_folders)
  file(GLOB zenkle_dlls "${zenkle_folder}/*.dll")
  list(APPEND zenkle_available ${zenkle_dlls})
endforeach()
list(TRANSFORM zenkle_imports_of PREPEND "${zenkle_root}/" OUTPUT_VARIABLE zenkle_pending)
while(zenkle_pending)
  list(POP_FRONT zenkle_pending zenkle_file)
  execute_process(COMMAND "${zenkle_objdump}" -p "${zenkle_file}" OUTPUT_VARIABLE zenkle_headers
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" zenkle_imports "${zenkle_headers}")
  foreach(zenkle_import IN LISTS zenkle_imports)
    string(REGEX REPLACE "^DLL Name: " "" zenkle_import "${zenkle_import}")
    string(TOLOWER "${zenkle_import}" zenkle_import)
    # Windows' names are blind to case, the build machine's are not.
    foreach(zenkle_dll IN LISTS zenkle_available)
      cmake_path(GET zenkle_dll FILENAME zenkle_name)
      string(TOLOWER "${zenkle_name}" zenkle_lower)
      if(zenkle_lower STREQUAL zenkle_import)
        if(NOT EXISTS "${zenkle_root}/${zenkle_name}")
          file(INSTALL DESTINATION "${zenkle_root}" TYPE SHARED_LIBRARY FILES "${zenkle_dll}")
          list(APPEND zenkle_pending "${zenkle_root}/${zenkle_name}")
        endif()
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
# Qt's and the compiler's libraries carry their symbols: the folder is a quarter of the size without.
if(CMAKE_INSTALL_DO_STRIP)
  file(GLOB_RECURSE zenkle_binaries "${zenkle_root}/*.exe" "${zenkle_root}/*.dll")
  execute_process(COMMAND "${zenkle_strip}" --strip-unneeded ${zenkle_binaries} COMMAND_ERROR_IS_FATAL ANY)
endif()
