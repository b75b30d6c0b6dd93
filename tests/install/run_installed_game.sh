#!/usr/bin/env bash
# Installs the build into a new prefix and starts the installed game from another working folder,
# headless, until it has opened its content and saved its first start; then closes it as a window
# manager would, and wants a clean exit. Also wants the desktop entry and its icon in place.
#
#   run_installed_game.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
game=0
cleanup() {
  [[ $game -ne 0 ]] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install check: $*" >&2
  [[ -f $work/game.log ]] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix=$work/prefix
[[ -x $prefix/bin/velmora ]] || fail "no bin/velmora"
[[ -f $prefix/share/applications/velmora.desktop ]] || fail "no desktop entry"
[[ -f $prefix/share/icons/hicolor/scalable/apps/velmora.svg ]] || fail "no icon"
grep -qx 'Exec=velmora' "$prefix/share/applications/velmora.desktop" || fail "the entry does not start velmora"
grep -qx 'Icon=velmora' "$prefix/share/applications/velmora.desktop" || fail "the entry names another icon"

# A working folder with nothing of the game in it.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/velmora" --data-dir "$work/data" --size 270x480 \
  >"$work/game.log" 2>&1 &
game=$!

# The loading screen counts the start in the save once the content has come up.
opened=""
for _ in $(seq 1 120); do
  kill -0 "$game" 2>/dev/null || fail "the game stopped before it had started"
  if [[ -f $work/data/prefs.db ]]; then
    opened=$(sqlite3 "file:$work/data/prefs.db?mode=ro" \
      "SELECT value FROM prefs WHERE key = 'LocalKeyOpenNum'" 2>/dev/null || true)
    [[ $opened == 1 ]] && break
  fi
  sleep 0.5
done
[[ $opened == 1 ]] || fail "the game never counted its start"

# SDL turns the termination signal into the window's close. (A script's background job ignores
# the interrupt, so that would not do.)
kill -TERM "$game"
for _ in $(seq 1 40); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$game" 2>/dev/null && fail "the game did not close within 20 s"
status=0
wait "$game" || status=$?
game=0
[[ $status -eq 0 ]] || fail "the game ended with status $status"
if grep -qiE "failure|cannot|missing" "$work/game.log"; then fail "the game reported a problem"; fi
echo "install check: the installed game ran from $prefix and closed cleanly"
