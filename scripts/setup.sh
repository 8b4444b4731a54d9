#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  clang libclang-rt-14-dev llvm
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbullet-dev libsqlite3-dev libglm-dev nlohmann-json3-dev
  libcurl4-openssl-dev libutf8proc-dev libssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev valgrind
  fonts-ipafont-gothic
  postgresql-15 postgresql-15-postgis-3
)
# The shared server runs on Node; Debian's npm conflicts with other Node packages, so both come
# from Debian only when no node is there at all.
command -v node >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
