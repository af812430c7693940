# Builds the 32-bit x86 (i386) variant on an x86-64 Debian host with the
# multiarch i386 packages (g++-multilib, libgtest-dev:i386, qt6-base-dev:i386).
#
# No target system is named: the i386 programs run on the host kernel, so the
# build stays a native one and tests (and their discovery) run directly. Qt's
# i386 package files point at the host tools in /usr/lib/qt6/libexec (moc from
# the amd64 qt6-base-dev-tools), which is what a native build expects.

set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_COMPILER gcc)

set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

# Look for packages and libraries in the i386 multiarch folders only.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_IGNORE_PREFIX_PATH /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# A kernel without 32-bit x86 support (some virtual machines) cannot start the
# i386 programs; there tests and test discovery run them under qemu-i386. The
# choice is cached so that scripts can run the built programs the same way.
execute_process(COMMAND /lib/ld-linux.so.2 --version
                RESULT_VARIABLE native_i386_rc OUTPUT_QUIET ERROR_QUIET)
if(NOT native_i386_rc EQUAL 0)
  find_program(QEMU_I386 qemu-i386 REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${QEMU_I386}" CACHE FILEPATH "Runs the i386 programs on this host")
endif()
