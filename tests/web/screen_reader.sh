#!/usr/bin/env bash
# The page heard through a real screen reader in Firefox ESR, keyboard only,
# as a blind user meets it: the focused button and the form read in the
# order it is seen, the footer line last; the box's text with its OK button;
# the focus back on the sort button; a read-all from the top; leaving for the
# address bar and coming back; the end, spoken where the focus lands.
# Usage: screen_reader.sh PATH_TO_SORTDEMO_HTML
set -u
page=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/../lib/check.sh"
source "$here/../lib/screen_reader.sh"

work=$(mktemp -d)
trap 'kill ${browser:-} 2>/dev/null; wait ${browser:-} 2>/dev/null
      stop_screen_reader; stop_virtual_display; rm -rf "$work"' EXIT
start_screen_reader "$work" || { echo "FAIL: no screen reader"; exit 1; }

# A profile of the test's own that opens the page and nothing else.
mkdir -p "$work/profile"
cat >"$work/profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.startup.page", 0);
user_pref("startup.homepage_welcome_url", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("app.update.auto", false);
PREFS
MOZ_CRASHREPORTER_DISABLE=1 firefox-esr --no-remote --profile "$work/profile" \
    "file://$page" >"$work/firefox.log" 2>&1 &
browser=$!

walk "on load, the page's title, then from the focused button to the footer line||Finished loading Sort Demo;Cancel push button;Fill, sort and check array push button;Exchange sort of 1000 random integers" \
    "Tab to Ok|Tab|Ok push button" \
    "Tab to the sort button|Tab|Fill, sort and check array push button" \
    "Space: the box's OK button and its text|space|OK push button;Array is sorted." \
    "Return: back on the sort button|Return|Fill, sort and check array push button" \
    "Control+Home: to the top of the page, on Ok|ctrl+Home|Ok push button" \
    "read-all from the top: the buttons as seen, the footer line last|KP_Add|Ok push button;Cancel push button;Fill, sort and check array push button;Exchange sort of 1000 random integers" \
    "F6 to the address bar|F6|address" \
    "F6 back into the page|F6|Sort Demo document web" \
    "Tab to Cancel|Tab|Cancel push button" \
    "Tab to Ok again|Tab|Ok push button" \
    "Space on Ok: the end|space|Sort Demo has ended."
check "the window's title says the program ended" bash -c 'xdotool search --name "^Sort Demo has ended" >/dev/null'
check_nothing_unnamed

report
