# shellcheck shell=bash
# The Debian 12 packages that the project needs, and how to get them. Sourced by ./play and ./check.

# To configure, build and run the game.
game_packages=(
  clang-19 cmake ninja-build pkg-config
  libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libopenal-dev
  libglm-dev libbox2d-dev libbullet-dev libfreetype-dev librsvg2-dev libstb-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-mplus fonts-dejavu-core
)

# To check it, besides.
check_packages=(libclang-rt-19-dev llvm-19 clang-format-19 clang-tidy-19 python3 xvfb xauth xdotool)

# Installs those of the named packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Trying anyway; the build needs the equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
