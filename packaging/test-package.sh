#!/usr/bin/env bash
# The package as a user gets it: builds the .deb and checks what it holds and needs, then
# installs the build into a temporary prefix and starts the program there from an unrelated
# folder, with a fresh per-user data folder, under a virtual display: the first start makes
# the data files and stores a result, the next start still has it.
# Usage: test-package.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
app_id=org.example.aleatorium

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --- the package ---
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "no .deb in $work/package"
echo "package: $(basename "$deb")"
dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
for path in \
    ./usr/bin/aleatorium \
    ./usr/bin/aleatorium-data \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    ./usr/share/icons/hicolor/16x16/apps/$app_id.png \
    ./usr/share/icons/hicolor/48x48/apps/$app_id.png \
    ./usr/share/icons/hicolor/256x256/apps/$app_id.png \
    ./usr/share/man/man1/aleatorium.1.gz \
    ./usr/share/man/man1/aleatorium-data.1.gz; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libgmp10 libc6; do
    grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
dpkg-deb --extract "$deb" "$work/extracted"
file "$work/extracted/usr/bin/aleatorium" | grep -q 'not stripped' && fail "the program in the package is not stripped"

# --- the installed layout ---
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
program="$prefix/bin/aleatorium"
[ -x "$program" ] || fail "no program at $program"

out=$("$program" --version)
[[ "$out" =~ ^Aleatorium\ [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"
[ "$out" = "Aleatorium $version" ] || fail "--version printed '$out', not $version"
# Without a display too: the answer comes before Qt looks for one.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help | grep -q '/pid:N' || fail "--help lacks /pid:N"
set +e
"$program" --no-such-option 2>"$work/err"; rc=$?
set -e
[ $rc -eq 2 ] || fail "an unknown option gave exit status $rc, not 2"
grep -q "no-such-option" "$work/err" || fail "an unknown option is not named in the message"

# A user's folders, all fresh; the program starts from somewhere else entirely.
mkdir -p "$work/home" "$work/elsewhere"
mkdir -m 700 "$work/runtime"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# The update check after the first show must not wait for a server.
export ALEATORIUM_UPDATE_URL=https://127.0.0.1:9/aleatorium.inf
data="$XDG_DATA_HOME/aleatorium"

start() {
    (cd "$work/elsewhere" && ALEATORIUM_SMOKE_TEST=$1 timeout 120 \
        xvfb-run -a -s "-screen 0 1366x768x24" "$program" >"$work/out" 2>"$work/log")
}

start store || { cat "$work/log" >&2; fail "the first start failed"; }
for file in probable.dll sets.dll; do
    [ -f "$data/$file" ] || fail "the first start made no $data/$file"
done
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder is open to others"
[ ! -e "$XDG_RUNTIME_DIR/aleatorium" ] || fail "the working copies stayed in $XDG_RUNTIME_DIR/aleatorium"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program left files in the current folder"
[ ! -e "$prefix/bin/d" ] || fail "the program made a folder beside itself"

"$prefix/bin/aleatorium-data" decipher "$data/probable.dll" "$work/probable.db"
stored=$(sqlite3 "$work/probable.db" "SELECT trim(provavel, ' '||char(13)||char(10)) FROM loto WHERE ID=1")
echo "stored: $stored"
[ "$(tr -cd 0-9 <<<"$stored")" = 24789492 ] || fail "the first start stored '$stored', not the odds 1 in 24 789 492"

start show || { cat "$work/log" >&2; fail "the second start failed"; }
grep -q "loto 1: .*24.789.492" "$work/out" || { cat "$work/out" "$work/log" >&2; fail "the next start does not show the stored odds"; }
[ ! -e "$XDG_RUNTIME_DIR/aleatorium" ] || fail "the working copies stayed after the second start"
echo "ok"
