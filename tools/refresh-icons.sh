#!/usr/bin/env bash
# Maintainer script: refreshes the vendored Material Symbols icons (Apache-2.0) under
# assets/icons from the npm package. Not part of the build; the icons are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
icons=(restaurant search calendar_month favorite light_mode dark_mode shopping_cart settings schedule
       device_thermostat star close arrow_back add delete content_copy share print remove timer check
       chevron_left chevron_right play_arrow pause replay edit_note bookmark_add mail download picture_as_pdf
       local_fire_department speed swap_horiz folder check_circle add_circle do_not_disturb_on playlist_add
       cleaning_services language backup restore_page description article info public arrow_drop_down)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm init -y >/dev/null && npm install --silent @material-symbols/svg-400 >/dev/null)
src="$work/node_modules/@material-symbols/svg-400/outlined"
for name in "${icons[@]}"; do
  [ -f "$src/$name.svg" ] || { echo "no icon $name" >&2; continue; }
  cp "$src/$name.svg" "assets/icons/$name.svg"
  cp "$src/$name-fill.svg" "assets/icons/$name-fill.svg"
done
cp "$work/node_modules/@material-symbols/svg-400/LICENSE" assets/icons/LICENSE
