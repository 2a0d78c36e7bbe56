# Installs the Debian packages that are missing, as root or through sudo.
# Sourced by the run and test scripts.

BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-qpa-plugins qt6-wayland fonts-dejavu-core
    librsvg2-bin)
# What the Linux test build needs to build and to run its unit and offscreen
# tests (the emulated processors' runs are configured with it).
TEST_BUILD_PACKAGES=(libgtest-dev googletest libbenchmark-dev qt6-base-private-dev libxtst-dev
    qemu-user)
DISPLAY_PACKAGES=(xvfb openbox xdotool x11-utils wmctrl imagemagick dbus-x11)
# What the end-to-end, packaging and screen reader tests run.
TEST_PACKAGES=(weston at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev lintian
    devscripts file man-db diffoscope-minimal orca python3-xlib)
BROWSER_PACKAGES=(chromium firefox-esr webkit2gtk-driver)
# The Windows build, and Wine for its tests.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix icoutils nsis unzip osslsigncode openssl)
WINE_PACKAGES=(wine wine64 fonts-wine)
# The web build, with Debian's Emscripten.
WEB_PACKAGES=(cmake make librsvg2-bin emscripten)
# The ARM64 Linux build: Debian's cross toolchain, and the arm64 copies of Qt
# and its X11 platform plugin beside the host's (multiarch), which the arm64
# program and its tests use under emulation (qemu-user's qemu-aarch64, called
# by name: nothing is registered with the kernel to run arm64 files); and
# GoogleTest's arm64 build.
ARM64_PACKAGES=(cmake make crossbuild-essential-arm64 qt6-base-dev:arm64
    qt6-base-private-dev:arm64 qt6-qpa-plugins:arm64 libgtest-dev:arm64 librsvg2-bin dpkg-dev
    qemu-user)

# Lets dpkg take arm64 packages beside the host's, once.
add_arm64_architecture() {
    dpkg --print-foreign-architectures | grep -qx arm64 && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture arm64
}

# Node's package manager, unless Node brought its own.
install_npm() {
    command -v npm >/dev/null || install_packages npm
}

install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # The package lists are read once per run of a script, by whichever call
    # comes first.
    if [ -z "${PACKAGE_LISTS_UPDATED:-}" ]; then
        "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q || return 1
        PACKAGE_LISTS_UPDATED=1
    fi
    # A library's arm64 copy must be at its host copy's version, so an
    # install may upgrade installed packages; it never removes one.
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 \
        install -y -q --no-install-recommends --no-remove "${missing[@]}"
}
