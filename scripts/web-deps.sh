# Builds the libraries the web page links from Debian's source packages with emscripten.
# Sourced by scripts/web, not run. Sources, build folders and the installed libraries
# live in a cache folder outside the tree, so a second build only re-checks stamps.

DEADHALL_WEB_CACHE="${DEADHALL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/deadhall-web}"
DEADHALL_WEB_PREFIX="$DEADHALL_WEB_CACHE/prefix"

# apt-get source needs a deb-src entry for the release the machine runs.
deadhall_web_ensure_deb_src() {
    if grep -rqsE "^(deb-src|Types:.*deb-src)" /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    local codename sudo=""
    codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Adding a deb-src entry for $codename"
    $sudo tee /etc/apt/sources.list.d/deadhall-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

# deadhall_web_source PKG: unpacks the source package once; prints its folder.
deadhall_web_source() {
    local pkg="$1" dir="$DEADHALL_WEB_CACHE/src/$1"
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get source -qq "$pkg" >/dev/null 2>&1) || {
            echo "apt-get source $pkg failed" >&2
            return 1
        }
        touch "$dir/.unpacked"
    fi
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1
}

# deadhall_web_cmake_lib PKG [cmake options...]: configures, builds and installs one
# library into the prefix, once.
deadhall_web_cmake_lib() {
    local pkg="$1" src build stamp="$DEADHALL_WEB_PREFIX/.built-$1"
    shift
    [ -f "$stamp" ] && return 0
    src="$(deadhall_web_source "$pkg")" || return 1
    build="$DEADHALL_WEB_CACHE/build/$pkg"
    echo "Building $pkg for the web ($(basename "$src"))"
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$DEADHALL_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$DEADHALL_WEB_PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$DEADHALL_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$DEADHALL_WEB_CACHE/$pkg.log" 2>&1 &&
        cmake --build "$build" -j "${DEADHALL_WEB_JOBS:-4}" >>"$DEADHALL_WEB_CACHE/$pkg.log" 2>&1 &&
        cmake --install "$build" >>"$DEADHALL_WEB_CACHE/$pkg.log" 2>&1 || {
        echo "Building $pkg failed; see $DEADHALL_WEB_CACHE/$pkg.log" >&2
        return 1
    }
    touch "$stamp"
}

# zlib's Debian source lacks the files its CMake list names, so it takes its own configure.
deadhall_web_zlib() {
    local src stamp="$DEADHALL_WEB_PREFIX/.built-zlib"
    [ -f "$stamp" ] && return 0
    src="$(deadhall_web_source zlib)" || return 1
    echo "Building zlib for the web ($(basename "$src"))"
    (cd "$src" && emconfigure ./configure --static --prefix="$DEADHALL_WEB_PREFIX" &&
        emmake make -j "${DEADHALL_WEB_JOBS:-4}" libz.a && emmake make install) \
        >"$DEADHALL_WEB_CACHE/zlib.log" 2>&1 || {
        echo "Building zlib failed; see $DEADHALL_WEB_CACHE/zlib.log" >&2
        return 1
    }
    touch "$stamp"
}

# nlohmann-json is headers only: the host's package is copied into the prefix, where the
# cross build looks for packages.
deadhall_web_json() {
    mkdir -p "$DEADHALL_WEB_PREFIX/include" "$DEADHALL_WEB_PREFIX/share/cmake" &&
        cp -r /usr/include/nlohmann "$DEADHALL_WEB_PREFIX/include/" &&
        cp -r /usr/share/cmake/nlohmann_json "$DEADHALL_WEB_PREFIX/share/cmake/"
}

deadhall_web_build_deps() {
    mkdir -p "$DEADHALL_WEB_PREFIX" || return 1
    deadhall_web_json || return 1
    deadhall_web_ensure_deb_src || return 1
    local common=(-DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
    deadhall_web_zlib &&
        deadhall_web_cmake_lib libpng1.6 "${common[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
            -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF -DZLIB_ROOT="$DEADHALL_WEB_PREFIX" &&
        deadhall_web_cmake_lib freetype "${common[@]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
            -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON &&
        deadhall_web_cmake_lib libsdl2 "${common[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
            -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF &&
        deadhall_web_cmake_lib libsdl2-image "${common[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
            -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
            -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_DEPS_SHARED=OFF &&
        deadhall_web_cmake_lib libsdl2-ttf "${common[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
            -DSDL2TTF_HARFBUZZ=OFF &&
        deadhall_web_cmake_lib libsdl2-mixer "${common[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
            -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
            -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
            -DSDL2MIXER_CMD=OFF &&
        deadhall_web_cmake_lib box2d "${common[@]}" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
            -DBOX2D_BUILD_DOCS=OFF
}
