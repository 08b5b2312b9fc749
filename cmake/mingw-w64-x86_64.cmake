# Cross build for Windows x86-64 with Debian's MinGW-w64 (POSIX threads), against a Qt for Windows
# unpacked in QT_WINDOWS_DIR (scripts/build-windows.sh passes it). Qt's host tools (moc, rcc) are
# the Linux ones of the same version: QT_HOST_PATH=/usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# find_package searches under the root paths only: the Qt folder is one of them.
if(DEFINED QT_WINDOWS_DIR)
    list(APPEND CMAKE_FIND_ROOT_PATH "${QT_WINDOWS_DIR}")
endif()
