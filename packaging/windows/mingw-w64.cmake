# CMake toolchain for 64-bit Windows with Debian's mingw-w64, used for Qt, SDL and the game alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model: with the win32 one, GCC 12 has no std::thread or std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come only from the cross prefixes, never from the Linux host; programs run
# during the build (Qt's moc, rcc, lrelease) come from the host. The prefix of the Windows Qt and SDL
# is ZENKLE_WINDOWS_PREFIX, from the environment or the command line; CMake's own test projects get it too.
if(DEFINED ENV{ZENKLE_WINDOWS_PREFIX})
  set(ZENKLE_WINDOWS_PREFIX $ENV{ZENKLE_WINDOWS_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZENKLE_WINDOWS_PREFIX)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZENKLE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
