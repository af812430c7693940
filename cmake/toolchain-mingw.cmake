# Cross-builds for Windows with Debian's MinGW-w64 compilers (the POSIX thread
# model, which std::thread needs). Included by toolchain-windows-x64.cmake and
# toolchain-windows-x86.cmake after they set MINGW_TRIPLE and the processor.
#
# BRIXTEL_WINDOWS_DEPS names the prefix where scripts/build-windows.sh
# installed the dependencies for this triple (ICU, libxlsxwriter, Hunspell,
# GoogleTest, Qt). Debian's zlib for MinGW lies in the compiler's own prefix.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# try_compile projects read this file again: pass the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRIXTEL_WINDOWS_DEPS)
if(NOT BRIXTEL_WINDOWS_DEPS AND DEFINED ENV{BRIXTEL_WINDOWS_DEPS})
  set(BRIXTEL_WINDOWS_DEPS "$ENV{BRIXTEL_WINDOWS_DEPS}")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${BRIXTEL_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${BRIXTEL_WINDOWS_DEPS}/lib/pkgconfig:/usr/${MINGW_TRIPLE}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

if(BRIXTEL_WINDOWS_DEPS)
  # ICU is built as static libraries, which ICU names libsicu*.a on Windows;
  # CMake's FindICU looks for the DLL import names only.
  set(ICU_ROOT "${BRIXTEL_WINDOWS_DEPS}")
  set(ICU_UC_LIBRARY_RELEASE "${BRIXTEL_WINDOWS_DEPS}/lib/libsicuuc.a" CACHE FILEPATH "ICU common library")
  set(ICU_DATA_LIBRARY_RELEASE "${BRIXTEL_WINDOWS_DEPS}/lib/libsicudt.a" CACHE FILEPATH "ICU data library")
endif()
# Static ICU: its headers must not declare DLL imports.
set(CMAKE_CXX_FLAGS_INIT "-DU_STATIC_IMPLEMENTATION")
set(CMAKE_C_FLAGS_INIT "-DU_STATIC_IMPLEMENTATION")

# Programs link the C++ runtime, winpthreads and the libraries statically, so
# that brixtel.exe runs from any folder without DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test lists are read when the tests run (under Wine), not after each build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
