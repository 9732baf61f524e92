# Debian's cross compiler for arm64 against a sysroot of Debian's arm64
# packages, unpacked (not installed) by scripts/test-arm64; Qt's build tools
# (moc, rcc, uic, lrelease) are the build machine's own. The tests run under
# qemu-user with the sysroot as its library path.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# try_compile reads this file again in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES POTMAX_ARM64_SYSROOT)
if(NOT POTMAX_ARM64_SYSROOT)
  message(FATAL_ERROR "POTMAX_ARM64_SYSROOT must name the unpacked arm64 packages")
endif()
set(CMAKE_SYSROOT ${POTMAX_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${POTMAX_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(Qt6HostInfo_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6HostInfo)
# Qt looks for its plugins (the offscreen platform, the image formats) beside
# the build machine's own paths, not the sysroot's, under qemu.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${POTMAX_ARM64_SYSROOT}
    -E QT_PLUGIN_PATH=${POTMAX_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins)
