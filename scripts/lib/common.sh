# Shared by the scripts: installs packages, fetches JUCE and the codecs, and builds a CMake preset.
# Source it from bash; it leaves the shell in the project's root folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

readonly deps_dir="$PWD/build/deps"

# Source packages of Debian 13 "trixie", each pinned by the SHA-256 of its .dsc, which pins the rest of its files.
# Debian 12 packages only JUCE 7, so JUCE 8 comes from there.
readonly juce_source="juce 8.0.6+ds-2 875f60aa9810331de2b41dcc3b2d3af86dbcb8bbb4571b30d26e34cc3f96db58"
readonly juce_dir="$deps_dir/juce-8.0.6"

# Debian's JUCE calls the system's decoders and image libraries. On Linux the modules link these static builds of
# them instead, so that they load on other distributions too, where those libraries have other versions. In the order
# in which they are built: Vorbis needs Ogg.
readonly codec_sources=(
    "libogg 1.3.5-3 dd0bac7c6961f95290250f82940aba93582edc3924372afc8fd310af5db995a0"
    "libvorbis 1.3.7-3 14666d60addd93c86bbbf573ef3fbc9f17818235473514c026652073ed1b550b"
    "flac 1.5.0+ds-2 6104c7d69c96e7c8410248d9533bf70df71efd8365966b114c12e9e5cead041a"
    "libpng1.6 1.6.48-1+deb13u6 6eb8e2cb5d3fdaf0b2381058906d0003c1667295eb4b965c9c653336e61872ae"
    "libjpeg-turbo 2.1.5-4 26cbf22aa3b3e327df072513f14a5ddfb4a7b9a3d78c46a5dccfd711c13ac743"
)

readonly build_packages=(
    ca-certificates ccache cmake dpkg-dev g++ nasm ninja-build pkg-config unzip xz-utils
    libcurl4-openssl-dev libfontconfig-dev libfreetype-dev zlib1g-dev libgtest-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    xvfb
    libjpeg-dev libpng-dev # for the framework's own build helper only; the modules link the codecs built below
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

# debian_mirror LABEL: the address of the Debian archive, or of its security archive, that apt is set up with.
debian_mirror() {
    apt-get indextargets --format '$(REPO_URI)' "Label: $1" 'Identifier: Packages' | sed -n 1p
}

# fetch_source NAME VERSION SHA256 FOLDER: unpacks that source package, with Debian's patches, into FOLDER.
# Its files come straight from the pool of the archive that apt uses, or from that of the security archive, which
# holds the newest fixes first.
fetch_source() {
    local name=$1 version=$2 sha256=$3 folder=$4
    say "Fetching $name $version"

    [ -n "$(debian_mirror Debian)" ] || as_root apt-get update -qq || true
    local pools=() mirror
    mirror=$(debian_mirror Debian)
    [ -n "$mirror" ] || fail "apt knows no Debian mirror to fetch $name from"
    pools+=("${mirror%/}/pool/main")
    mirror=$(debian_mirror Debian-Security)
    [ -z "$mirror" ] || pools+=("${mirror%/}/pool/updates/main")

    local subfolder=${name:0:1}
    [[ $name != lib* ]] || subfolder=${name:0:4}
    local work="$deps_dir/source"
    rm -rf "$work"
    mkdir -p "$work"

    # download FILE SHA256: fetches one file of the package and checks it.
    download() {
        local pool
        for pool in "${pools[@]}"; do
            /usr/lib/apt/apt-helper -qq -o "APT::Sandbox::User=$(id -un)" download-file \
                "$pool/$subfolder/$name/${1//+/%2b}" "$work/$1" "SHA256:$2" >/dev/null 2>&1 && return 0
        done
        fail "no Debian mirror has $1 as it is expected"
    }

    local dsc="${name}_$version.dsc" checksum file
    download "$dsc" "$sha256"
    while read -r checksum file; do
        download "$file" "$checksum"
    done < <(awk '/^[^ ]/ { listed = /^Checksums-Sha256:/; next } listed { print $1, $3 }' "$work/$dsc")

    # Every file was checked above, against the .dsc that is pinned.
    dpkg-source --no-check --extract "$work/$dsc" "$work/tree" >/dev/null
    rm -rf "$folder"
    mkdir -p "$(dirname "$folder")"
    mv "$work/tree" "$folder"
    rm -rf "$work"
}

fetch_juce() {
    [ -e "$juce_dir/CMakeLists.txt" ] || fetch_source $juce_source "$juce_dir"
}

# build_codec NAME SOURCE PREFIX: builds those libraries of one of the codec_sources as static, position-independent
# archives, and installs them with their headers into PREFIX.
build_codec() {
    local name=$1 source=$2 prefix=$3 options=() targets=()
    case $name in
        libogg) options=(-DINSTALL_DOCS=OFF -DINSTALL_CMAKE_PACKAGE_MODULE=OFF) ;;
        libvorbis) options=(-DINSTALL_CMAKE_PACKAGE_MODULE=OFF) ;;
        flac) options=(-DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF
            -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DINSTALL_CMAKE_CONFIG_MODULE=OFF -DWITH_OGG=OFF) ;;
        libpng1.6) options=(-DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_TOOLS=OFF) ;;
        # Its programs cannot be left out, so only the library is built, and installed by hand below.
        libjpeg-turbo) options=(-DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF) targets=(--target jpeg-static) ;;
    esac

    # Only the codecs built before it are visible to pkg-config.
    PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" cmake -S "$source" -B "$source/build" -G Ninja --log-level=ERROR \
        -Wno-dev -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
        -DCMAKE_C_VISIBILITY_PRESET=hidden -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
        -DCMAKE_PREFIX_PATH="$prefix" "${options[@]}" >/dev/null
    cmake --build "$source/build" "${targets[@]}" >/dev/null

    if [ "$name" = libjpeg-turbo ]; then
        install -D -t "$prefix/lib" "$source/build/libjpeg.a"
        install -D -t "$prefix/include" "$source/build/jconfig.h" "$source"/{jpeglib.h,jmorecfg.h,jerror.h}
    else
        cmake --install "$source/build" >/dev/null
    fi
}

# codecs_dir: the folder of the static codecs; its name changes with their versions and with how they are built.
codecs_dir() {
    echo "$deps_dir/codecs-$({ printf '%s\n' "${codec_sources[@]}"; declare -f build_codec; } | sha256sum | cut -c1-12)"
}

build_codecs() {
    local prefix entry name version sha256
    prefix=$(codecs_dir)
    [ ! -e "$prefix/complete" ] || return 0

    rm -rf "$deps_dir"/codecs-*
    for entry in "${codec_sources[@]}"; do
        read -r name version sha256 <<<"$entry"
        fetch_source "$name" "$version" "$sha256" "$prefix/source/$name"
        say "Building $name"
        build_codec "$name" "$prefix/source/$name" "$prefix"
    done
    rm -rf "$prefix/source"
    touch "$prefix/complete"
}

# build PRESET [TARGET...]: installs what is missing, then configures and builds in build/PRESET.
build() {
    local preset=$1
    shift
    install_packages "${build_packages[@]}"
    [ "$preset" = release ] || install_packages "${debug_packages[@]}"
    fetch_juce
    build_codecs

    # A build folder made before the codecs changed is configured again.
    local codecs
    codecs=$(codecs_dir)
    if [ ! -e "build/$preset/build.ninja" ] ||
        ! grep -qxF "ZENTROVA_CODECS_DIR:PATH=$codecs" "build/$preset/CMakeCache.txt"; then
        say "Configuring ($preset)"
        cmake --preset "$preset" -DZENTROVA_JUCE_DIR="$juce_dir" -DZENTROVA_CODECS_DIR="$codecs" --log-level=WARNING
    fi

    say "Building ($preset)"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
