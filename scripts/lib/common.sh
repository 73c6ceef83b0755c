# Shared by the scripts: installs packages, fetches JUCE and builds a CMake preset.
# Source it from bash; it leaves the shell in the project's root folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

readonly juce_version=8.0.6
readonly juce_sha256=4126ec8066866a1ccbc9cdd2beac712fd51e55ac7f24d8fdc45077b187a358ef
readonly juce_dir="$PWD/build/deps/juce-$juce_version"

readonly build_packages=(
    ca-certificates ccache cmake debian-archive-keyring dpkg-dev g++ ninja-build pkg-config unzip xz-utils
    libcurl4-openssl-dev libflac-dev libfontconfig-dev libfreetype-dev libjpeg-dev libogg-dev libpng-dev
    libvorbis-dev zlib1g-dev libgtest-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    xvfb
)
readonly debug_packages=(clang-19 libclang-rt-19-dev llvm-19 mold)

say() { printf '==> %s\n' "$*"; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "these scripts need Debian; the README shows how to build with plain CMake"

    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -qq || true # an unrelated source that is down must not stop the install
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

debian_mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Identifier: Packages' | sed -n 1p
}

# Debian 12 packages only JUCE 7, so JUCE 8 comes from Debian 13's source package.
# apt gets a state folder of its own for that, and the system's sources stay as they are.
fetch_juce() {
    [ ! -e "$juce_dir/CMakeLists.txt" ] || return 0
    say "Fetching JUCE $juce_version"

    [ -n "$(debian_mirror)" ] || as_root apt-get update -qq || true
    local mirror work="$PWD/build/deps/apt"
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || fail "apt knows no Debian mirror to fetch JUCE from"

    rm -rf "$work"
    mkdir -p "$work"/{lists/partial,cache/archives/partial,sources.list.d,source}
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" >"$work/sources.list"

    local apt=(apt-get -qq -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)"
        -o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/sources.list.d"
        -o Debug::NoLocking=1)
    "${apt[@]}" update
    (
        cd "$work/source"
        "${apt[@]}" source --download-only juce >/dev/null
        echo "$juce_sha256  juce_$juce_version+ds.orig.tar.xz" | sha256sum --check --quiet ||
            fail "the JUCE archive is not the expected one"
        dpkg-source --no-check --extract juce_*.dsc tree >/dev/null
    )
    mv "$work/source/tree" "$juce_dir"
    rm -rf "$work"
}

# build PRESET [TARGET...]: installs what is missing, then configures and builds in build/PRESET.
build() {
    local preset=$1
    shift
    install_packages "${build_packages[@]}"
    [ "$preset" = release ] || install_packages "${debug_packages[@]}"
    fetch_juce

    if [ ! -e "build/$preset/build.ninja" ]; then
        say "Configuring ($preset)"
        cmake --preset "$preset" -DZENTROVA_JUCE_DIR="$juce_dir" --log-level=WARNING
    fi

    say "Building ($preset)"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
