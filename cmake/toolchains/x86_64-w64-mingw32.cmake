# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix
# threading flavour, which has std::thread and std::mutex), running the
# results under wine.
#
#   cmake -S . -B build-windows \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
# Libraries built for Windows elsewhere, such as the static Qt of
# scripts/windows/build-qt.sh, are named by CMAKE_PREFIX_PATH: search there too.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config looks only at Windows libraries, so the host's (MPFR, say) are
# never taken for them.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${triple}/lib/pkgconfig)

# The compiler's own run-time libraries are linked in, so an .exe runs
# without DLLs beside it, under wine and on a user's machine alike.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# wine, with the test's QT_* settings handed on (see wine-run.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
