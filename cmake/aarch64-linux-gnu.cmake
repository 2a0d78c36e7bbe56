# Cross-builds the Linux program for 64-bit ARM on an x86-64 Debian with
# Debian's cross toolchain (crossbuild-essential-arm64), against the arm64
# libraries installed beside the host's by multiarch (qt6-base-dev:arm64),
# which CMake finds under /usr/lib/aarch64-linux-gnu for this architecture.
# Qt's arm64 CMake files run the host's moc, rcc and uic. Tests and programs
# run under user-mode emulation (qemu-aarch64), which finds the arm64 loader
# and libraries where multiarch put them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Qt's CMake files ask pkg-config for some libraries: the arm64 copies.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
# CPack labels the package, and asks dpkg-shlibdeps for its dependencies, for
# arm64 rather than for the host.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
