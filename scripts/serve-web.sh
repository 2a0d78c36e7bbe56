#!/usr/bin/env bash
# Installs what the web build needs, builds it and serves its folder on this
# machine until interrupted; open the URL it prints in a browser. A port that
# is taken is said at once, before the build, and nothing claims to serve.
# Usage: serve-web.sh [PORT]   (8000 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
python3 "$root/scripts/lib/serve_folder.py" "$port" "$root/build/web/web" --check
source "$root/scripts/lib/packages.sh"
install_packages "${WEB_PACKAGES[@]}"
source "$root/scripts/lib/web.sh" # once Node is there
build_web "$root/build/web" -DBUILD_TESTING=OFF
exec python3 "$root/scripts/lib/serve_folder.py" "$port" "$root/build/web/web"
