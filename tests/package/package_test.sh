#!/usr/bin/env bash
# The Debian package, unpacked into a fresh folder, holds what a desktop needs, passes Debian's checks, and its game
# starts there to its first scene with no display, finding its assets in the unpacked folder alone.
#     package_test.sh BUILD_FOLDER VERSION BUILD_TYPE
set -euo pipefail
build=$1 version=$2 buildType=$3

if ! command -v dpkg-deb >/dev/null; then
    echo "Skipped: dpkg-deb is missing, so no Debian package can be made or unpacked here."
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || fail "cpack: $(cat "$scratch/cpack.log")"
package=$scratch/quorrin_${version}_amd64.deb
[[ -f $package ]] || fail "no $package; cpack made: $(ls "$scratch")"
root=$scratch/unpacked
dpkg-deb -x "$package" "$root"

for file in usr/games/quorrin usr/share/applications/quorrin.desktop usr/share/quorrin/art/start/title.svg \
    usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/quorrin.png usr/share/icons/hicolor/scalable/apps/quorrin.svg \
    usr/share/metainfo/brimvale.quorrin.quorrin.metainfo.xml usr/share/man/man6/quorrin.6.gz \
    usr/share/doc/quorrin/copyright usr/share/doc/quorrin/changelog.gz; do
    [[ -f $root/$file ]] || fail "the package has no $file"
done
[[ $(file -b "$root/usr/share/icons/hicolor/48x48/apps/quorrin.png") == "PNG image data, 48 x 48,"* ]] ||
    fail "the 48 px icon is $(file -b "$root/usr/share/icons/hicolor/48x48/apps/quorrin.png")"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libsdl2-2.0-0 librsvg2-2 libcurl4 fonts-comfortaa fonts-wqy-microhei; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
grep -qx "Exec=quorrin" "$root/usr/share/applications/quorrin.desktop" || fail "the desktop entry starts something else"

game=$root/usr/games/quorrin
[[ $("$game" --version) == "Quorrin $version" ]] || fail "--version says $("$game" --version)"
# The exit codes that the manual page promises: 0 for --help, 1 and the reason for an option it does not know.
"$game" --help >/dev/null || fail "--help ends with $?"
status=0
"$game" --fast 2>"$scratch/unknown" || status=$?
((status == 1)) || fail "an unknown option ends with $status"
grep -q -- "--fast" "$scratch/unknown" || fail "an unknown option is not named: $(cat "$scratch/unknown")"

# SDL's dummy video driver draws into memory: the game's frames run as in a window. The system libraries behind it
# leak at exit, which a sanitised build would report.
home=$scratch/home
play() {
    env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_STATE_HOME="$home/state" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
        "$game" >"$scratch/terminal" 2>&1 &
    running=$!
}
log=$home/state/quorrin/quorrin.log
play
for ((tenths = 0; tenths < 600; ++tenths)); do
    grep -q "Loading scene SecurityDialog" "$log" 2>/dev/null && break
    kill -0 "$running" 2>/dev/null || break
    sleep 0.1
done
grep -q "Loading scene SecurityDialog" "$log" || fail "the game did not get past its start; the log: $(cat "$log")"
kill -TERM "$running"
status=0
wait "$running" || status=$?
((status == 0)) || fail "the game ended with $status; the log: $(cat "$log")"
[[ $(cat "$scratch/terminal") == "quorrin: the log goes to $log" ]] || fail "the terminal showed: $(cat "$scratch/terminal")"
! grep -F "(Error)" "$log" || fail "the log has errors"

# Without one of the unpacked assets it refuses to start, naming the unpacked folder: it looks nowhere else.
rm "$root/usr/share/quorrin/art/start/title.svg"
play
wait "$running" && fail "the game started without its title sheet"
grep -qF "the file $root/usr/share/quorrin/art/start/title.svg is missing" "$scratch/terminal" ||
    fail "a missing asset: $(cat "$scratch/terminal")"

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/brimvale.quorrin.quorrin.metainfo.xml" ||
        fail "appstreamcli rejects the metainfo file"
else
    echo "appstreamcli is missing: the metainfo file is not validated"
fi
if [[ $buildType != Release ]]; then
    echo "A $buildType build is never shipped: lintian checks only the package of a release build"
elif command -v lintian >/dev/null; then
    # Debian's hardening tags are only of the kind that lintian calls information, and they fail the package too.
    status=0
    lintian --display-info --fail-on error,warning "$package" >"$scratch/lintian" 2>&1 || status=$?
    grep -E "^[EW]: |: hardening-" "$scratch/lintian" || true
    ((status == 0)) || fail "lintian finds errors or warnings"
    ! grep -q ": hardening-" "$scratch/lintian" || fail "lintian finds the program less hardened than Debian's own"
else
    echo "lintian is missing: the package is not checked against Debian's rules"
fi
echo "The package $(basename "$package") unpacks, starts and passes the checks."
