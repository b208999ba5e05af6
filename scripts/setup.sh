# Shared by scripts/play and scripts/test: installs what is missing, then builds.
# Sourced, not run.

DEADHALL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEADHALL_BUILD="$DEADHALL_ROOT/build"
# The same sources built with AddressSanitizer and UndefinedBehaviorSanitizer.
DEADHALL_SANITIZE_BUILD="$DEADHALL_ROOT/build-asan"

# deadhall_install_packages [LIST]: the packages of LIST (scripts/packages.txt unless given).
deadhall_install_packages() {
    local list="${1:-$DEADHALL_ROOT/scripts/packages.txt}" missing=()
    while read -r pkg; do
        [ -z "$pkg" ] && continue
        case "$pkg" in \#*) continue ;; esac
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < "$list"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
            echo "Missing packages (${missing[*]}) and no root or sudo to install them." >&2
            return 1
        fi
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# deadhall_build_in DIR [extra cmake options...]
deadhall_build_in() {
    local dir="$1" jobs
    shift
    jobs="$(nproc 2>/dev/null || echo 2)"
    cmake -S "$DEADHALL_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null &&
        cmake --build "$dir" -j "$jobs"
}

# deadhall_build [extra cmake options...]: the ordinary build, in build/.
deadhall_build() { deadhall_build_in "$DEADHALL_BUILD" "$@"; }
