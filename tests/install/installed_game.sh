#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed game from an unrelated
# folder with a fresh home: it must read its own installed data, not the build tree's,
# and keep the player's save in the per-user data folder.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/deadhall bin/deadhall-service bin/deadhall-artgen bin/deadhall-sfxgen; do
    [[ -x "$prefix/$f" ]] || fail "$f is not installed"
done
for f in share/applications/deadhall.desktop share/icons/hicolor/256x256/apps/deadhall.png \
         share/deadhall/assets/scenes/main_menu.json share/deadhall/generated/textures/logo.png; do
    [[ -f "$prefix/$f" ]] || fail "$f is not installed"
done
grep -qx 'Exec=deadhall' "$prefix/share/applications/deadhall.desktop" || fail "the desktop entry does not start the game"
grep -qx 'Icon=deadhall' "$prefix/share/applications/deadhall.desktop" || fail "the desktop entry has no icon"
head -c 8 "$prefix/share/icons/hicolor/256x256/apps/deadhall.png" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || fail "the icon is not a PNG"

mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
run() {
    env -u DEADHALL_ASSETS -u DEADHALL_GENERATED_ASSETS HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
        "$prefix/bin/deadhall" --headless "$@"
}
run --scene main_menu --frames 5 --screenshot "$work/menu.png" > "$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed game did not run"; }
[[ -s "$work/menu.png" ]] || fail "the installed game drew nothing"
data="$work/home/.local/share/Korvel/Deadhall"
[[ -d "$data" ]] || fail "no per-user data folder at $data"
[[ -z "$(ls -A "$work/elsewhere")" ]] || fail "the game wrote into the folder it was started from: $(ls -A "$work/elsewhere")"

# The installed scenes are the ones read: a scene removed from the prefix is gone.
rm "$prefix/share/deadhall/assets/scenes/help.json"
if run --scene help --frames 2 > "$work/missing.log" 2>&1; then fail "a scene missing from the prefix still loaded"; fi
grep -qF "$prefix/share/deadhall/assets/scenes/help.json" "$work/missing.log" || { cat "$work/missing.log"; fail "the game did not look in the prefix"; }
echo "installed game ran from $work/elsewhere with its data in $data"
