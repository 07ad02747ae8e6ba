#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
# With --check it installs nothing and exits non-zero when anything would be installed.
set -euo pipefail

check_only=false
case "${1:-}" in
  --check) check_only=true ;;
  "") ;;
  *) echo "usage: install-deps.sh [--check]" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev
  libgl-dev libxkbcommon-dev libxcb1-dev
  sqlite3 libsqlite3-dev
  nlohmann-json3-dev libeigen3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qpdf poppler-utils xvfb xauth xclip libx11-dev libxtst-dev
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35
  libwmf-dev
  qt6-translations-l10n
  locales-all
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if $check_only; then
    echo "install-deps: missing: ${missing[*]}" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: run as root to install: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
