#!/usr/bin/env bash
# Reads the built sortdemo.exe as Explorer and the loader do: no debug
# sections, an icon with every size Windows shows, complete version strings
# and binary version fields that agree with them, a header that asks for the
# Windows its imports need, and a manifest that keeps the text crisp at any
# DPI and asks for no rights beyond the user's.
# Usage: executable.sh PATH_TO_SORTDEMO_EXE VERSION PRODUCT_NAME PLATFORM_LIBRARY
set -u
exe=$1
version=$2
product=$3
library=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

check "no debug sections" bash -c '! x86_64-w64-mingw32-objdump -h "$0" | grep -q "\.debug"' "$exe"
header=$(x86_64-w64-mingw32-objdump -p "$exe" | grep -E "^Major(Subsystem|OSystem)Version")
check "the header asks for Windows 10" \
    bash -c 'grep -qP "^MajorSubsystemVersion\t10$" <<<"$0" && grep -qP "^MajorOSystemVersion\t10$" <<<"$0"' "$header"

wrestool --extract --type=group_icon "$exe" >"$work/icon.ico"
sizes=$(icotool --list "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
check "the icon holds 16 to 256 px (got: $sizes)" test "$sizes" = "16 20 24 32 40 48 64 256 "

strings=$(wrestool --extract --raw --type=version "$exe" | strings -el)
for pair in "ProductName=$product" "FileDescription=$product" "CompanyName=" "LegalCopyright=" \
    "ProductVersion=$version" "FileVersion=$version"; do
    name=${pair%%=*}
    value=${pair#*=}
    check "the version resource has $name${value:+ = $value}" \
        bash -c 'grep -A1 -xF "$1" <<<"$0" | tail -n 1 | grep -q "^${2:-.}"' "$strings" "$name" "$value"
done

# Explorer shows the binary version fields, not the strings: they must agree.
fixed=$(wrestool --extract --raw --type=version "$exe" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, at + 8)
for high, low in ((file_ms, file_ls), (product_ms, product_ls)):
    print(f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")')
check "the binary file and product versions are $version.0 (got: $(echo $fixed))" \
    test "$fixed" = "$version.0"$'\n'"$version.0"

characteristics=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n '/^DllCharacteristics/,/^SizeOf/p')
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT TERMINAL_SERVICE_AWARE; do
    check "the header marks the program $flag" grep -q "$flag" <<<"$characteristics"
done
# The release is stripped; the window system's code it links shows the
# protector's checks.
check "the code is built with the stack protector" \
    bash -c 'x86_64-w64-mingw32-nm -u "$0" | grep -q __stack_chk_guard' "$library"

manifest=$(wrestool --extract --raw --type=24 "$exe")
check "the manifest asks for per-monitor (v2) DPI awareness" \
    bash -c 'grep -q "<dpiAwareness[^>]*>PerMonitorV2<" <<<"$0" &&
        grep -q "<dpiAware[^>]*>true/pm<" <<<"$0"' "$manifest"
check "the manifest runs it as its invoker" \
    grep -q '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' <<<"$manifest"

report
