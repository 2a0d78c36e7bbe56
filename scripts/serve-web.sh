#!/usr/bin/env bash
# Installs what the web build needs, builds it and serves its folder on this
# machine until interrupted; open the URL it prints in a browser.
# Usage: serve-web.sh [PORT]   (8000 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/web.sh"

install_packages "${WEB_PACKAGES[@]}"
build_web "$root/build/web" -DBUILD_TESTING=OFF
echo "Sort Demo is served at http://localhost:$port/sortdemo.html (Ctrl+C ends it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web/web"
