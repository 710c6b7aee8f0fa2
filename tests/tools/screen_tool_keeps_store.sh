#!/usr/bin/env bash
# The developer tool renders with a theme, a language, a typed query and the welcome flag of
# its own choosing, and must leave every store it did not create as it was: the user's store
# in the per-user data folder and the store it was told to start from (--data).
set -euo pipefail
tool=${1:?usage: screen_tool_keeps_store.sh PATH-TO-emberloom-screen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/xdg/Emberloom" "$work/from/Emberloom"
user='{"hlm_themeMode": "\"light\"", "hlm_language": "\"it\"", "hlm_welcomeSeen": "false"}'
from='{"hlm_themeMode": "\"light\"", "hlm_language": "\"es\"", "hlm_favorites": "[\"12\"]"}'
printf '%s\n' "$user" > "$work/xdg/Emberloom/preferences.json"
printf '%s\n' "$from" > "$work/from/Emberloom/preferences.json"
listing() { (cd "$work" && find xdg from -printf '%p %s %m\n' | sort && sha256sum xdg/Emberloom/preferences.json from/Emberloom/preferences.json); }
before=$(listing)

XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
  "$tool" --render "$work/out.png" --theme dark --lang de --query chicken --settle 100 --data "$work/from"

[ -s "$work/out.png" ] || { echo "FAIL: no picture was written"; exit 1; }
after=$(listing)
if [ "$before" != "$after" ]; then
  echo "FAIL: a store the tool did not create changed"
  diff <(echo "$before") <(echo "$after") || true
  exit 1
fi
echo "ok: the picture is written and both stores are untouched"
