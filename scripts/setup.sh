#!/usr/bin/env bash
# Installs whatever the build needs that this Debian/Ubuntu machine lacks, then configures
# and builds Emberloom: everything, or with --program only what scripts/run.sh starts (the
# program, its module and the asset link). Every step is skipped when it is already done, so
# this is quick, and with --program silent, when nothing changed.
set -euo pipefail
[[ $0 == */* ]] && cd "${0%/*}"
cd ..

program_only=false
[ "${1:-}" = --program ] && program_only=true

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-declarative-private-dev qt6-svg-dev qt6-image-formats-plugins qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtquick-dialogs
  qml6-module-qtqml-models qml6-module-qtquick-shapes qml6-module-qt-labs-platform qml6-module-qtqml
  libicu-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-dejavu-core locales xvfb xauth libgl1-mesa-dri
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 python3-xlib
  poppler-utils libcanberra-dev sound-theme-freedesktop libx11-dev
)
# The Windows program, cross-built with MinGW-w64 and tested under Wine (64-bit Wine is enough:
# the program and its libraries are 64-bit).
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)
$program_only || packages+=("${windows_packages[@]}")
# The locale tests run once under Turkish, whose case rules differ.
locale_needed=tr_TR.UTF-8

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Packages and locale. What was found in place is written to a stamp; while the list is the
# same and nothing was installed or removed since (dpkg's status file is older), no check runs.
system_stamp=.cache/setup/system
system_wanted="${packages[*]} locale:$locale_needed"
system_ready() {
  local have=
  [ -f "$system_stamp" ] && [ "$system_stamp" -nt /var/lib/dpkg/status ] || return 1
  IFS= read -r have <"$system_stamp" || true
  [ "$have" = "$system_wanted" ]
}

has_locale() {
  locale -a 2>/dev/null | grep -qix "${locale_needed/UTF-8/utf8}"
}

add_locale() {
  [ -f /etc/locale.gen ] || return 1
  as_root sed -i "s/^# *$locale_needed UTF-8/$locale_needed UTF-8/" /etc/locale.gen &&
    { grep -q "^$locale_needed UTF-8" /etc/locale.gen || echo "$locale_needed UTF-8" | as_root tee -a /etc/locale.gen >/dev/null; } &&
    as_root locale-gen >/dev/null 2>&1
}

install_system() {
  local -A installed=()
  local name status missing=()
  while read -r name status; do
    if [ "$status" = installed ]; then installed[$name]=1; fi
  done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
  for name in "${packages[@]}"; do
    [ -n "${installed[$name]:-}" ] || missing+=("$name")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi

  if ! has_locale; then
    add_locale || true
    has_locale || echo "Note: could not add the $locale_needed locale; the tests that need it will fail." >&2
  fi

  mkdir -p "${system_stamp%/*}"
  printf '%s\n' "$system_wanted" >"$system_stamp"
}

system_ready || install_system

# Configure when there is no build yet, when the presets changed since (their values only
# reach the cache through a configure), and afresh when build/ was made for another source
# folder or by another generator.
configure() {
  if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
    echo "Configuring the build…"
    cmake --preset default >/dev/null
    return
  fi
  local home generator
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' build/CMakeCache.txt)
  generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' build/CMakeCache.txt)
  if [ "$home" != "$(pwd -P)" ] || [ "$generator" != Ninja ]; then
    echo "Configuring the build afresh (build/ was made for ${home:-another folder} with ${generator:-another generator})…"
    cmake --preset default --fresh >/dev/null
  elif [ CMakePresets.json -nt build/CMakeCache.txt ]; then
    echo "Configuring the build (the presets changed)…"
    cmake --preset default >/dev/null
  fi
}

# A successful build leaves this stamp, made when the build started. The program is up to date
# while it exists, its outputs are there, and nothing it is built from is newer: its sources
# and build files, the presets, and the installed packages (system headers and libraries).
build_stamp=build/.program-built
program_up_to_date() {
  [ -f "$build_stamp" ] && [ -x build/emberloom ] && [ -f build/data/app.so ] && [ -e build/data/assets ] &&
    [ "$build_stamp" -nt CMakePresets.json ] && [ "$build_stamp" -nt /var/lib/dpkg/status ] &&
    [ -z "$(find app host CMakeLists.txt -newer "$build_stamp" -print -quit)" ]
}

if $program_only; then
  program_up_to_date && exit 0
  if [ -f build/data/app.so ]; then
    echo "Updating the build…"
  else
    echo "Building Emberloom (the first build takes about 3 minutes on 2 cores)…"
  fi
  mkdir -p build
  : >"$build_stamp.new"
  configure
  cmake --build --preset default --target emberloom app
else
  mkdir -p build
  : >"$build_stamp.new"
  configure
  cmake --build --preset default
  # The Windows program, for the tests under Wine, where the cross compiler is installed.
  if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    if [ ! -f build-windows/build.ninja ] || [ CMakePresets.json -nt build-windows/CMakeCache.txt ]; then
      echo "Configuring the Windows cross build…"
      cmake --preset windows-cross >/dev/null
    fi
    nice -n 10 cmake --build --preset windows-cross
  fi
fi
mv "$build_stamp.new" "$build_stamp"
