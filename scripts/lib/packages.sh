# Installs the Debian packages that are missing, as root or through sudo.
# Sourced by the run and test scripts.

BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-qpa-plugins qt6-wayland fonts-dejavu-core
    librsvg2-bin)
DISPLAY_PACKAGES=(xvfb openbox xdotool x11-utils wmctrl imagemagick dbus-x11)
TEST_PACKAGES=(libgtest-dev googletest libbenchmark-dev qt6-base-private-dev qemu-user weston
    at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev lintian devscripts file
    man-db diffoscope-minimal libxtst-dev chromium)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine icoutils nsis unzip osslsigncode
    openssl)
# The web build, with Debian's Emscripten.
WEB_PACKAGES=(cmake make librsvg2-bin emscripten)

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
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 \
            install -y -q --no-install-recommends "${missing[@]}"
}
