# Cross-building for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu and
# arm64 libraries installed through multiarch, running the results under
# qemu-user. The arm64 Qt's CMake files name the host's moc, uic and rcc
# (qt6-base-dev-tools, one copy at one path for every architecture), so Qt
# needs no QT_HOST_PATH here.
#
#   cmake -S . -B build-aarch64 \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

# Multiarch puts arm64 headers and libraries under /usr itself
# (/usr/lib/aarch64-linux-gnu), so programs come from the host and
# libraries, headers and packages from the arm64 paths.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triple}/pkgconfig:/usr/share/pkgconfig)

# Where Debian's arm64 C library is installed through multiarch (Qt brings
# it), the programs run on it, as the installed package does; otherwise on
# the cross compiler's copy. Mixing the two, Qt's X11 platform plugin was seen
# to hang before showing a window.
if(EXISTS /lib/ld-linux-aarch64.so.1)
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/${triple})
endif()
