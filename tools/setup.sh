# What play.sh, test.sh and .ci/run share: the Debian packages that each needs, and care of the build folder.
# shellcheck shell=bash disable=SC2034

game_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libbox2d-dev libsqlite3-dev sqlite3 librsvg2-bin fonts-liberation)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick)

# Installs those of the named packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt. If the build fails, install what Debian calls: $*" >&2
        return
    fi

    local package installed missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# CMake refuses a build folder that was configured elsewhere, as it is once the checkout has been moved or copied.
# Makes such a folder forget its configuration.
forget_if_moved() {
    local cache=$1/CMakeCache.txt sources folder
    [[ -f $cache ]] || return 0
    sources=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    folder=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
    [[ $sources -ef . && $folder -ef $1 ]] || rm -rf "$1/build.ninja" "$1/CMakeFiles" "$cache"
}
