#!/bin/sh
# Runs the game in a virtual X display: a new game, then every level started by name. Each run
# takes a screenshot after 30 frames and checks that the picture is not blank, that the hero's
# colour is where the hero stands, that ground is drawn under his feet and that the health gauge
# of the HUD shows. Then the main menu left alone: after its first frames it is not drawn again,
# for nothing on it changes.
# Usage: screenshot_smoke.sh [PATH/TO/saga]   (run from the source tree: it loads assets/)
set -eu
saga=${1:-build/saga}
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "screenshot smoke test skipped: xvfb-run is not installed (Debian package xvfb)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own: the run writes no settings, saves or logs of the person running it.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
export SDL_AUDIODRIVER=dummy
# In a sanitized build: the X and font libraries keep their caches until the process ends, which
# the leak checker would report; the unit tests check the game's own memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
    echo "screenshot smoke test FAILED ($what): $*"
    exit 1
}
near() { [ $(( $1 > $2 ? $1 - $2 : $2 - $1 )) -le 6 ]; }
pixel() { "$saga" --pixel "$work/shot.png" "$1" "$2" || fail "the screenshot cannot be read back"; }

# Where the HUD's health gauge is filled at full health, in virtual pixels from the top left.
gauge_x=200 gauge_y=30
# How far below the hero's drawn point his feet stand on the ground, in pixels.
feet=85

shoot() {
    what=$*
    rm -f "$work/shot.png"
    line=$(xvfb-run -a -s "-screen 0 1280x720x24" "$saga" "$@" --screenshot 30 "$work/shot.png") ||
        fail "the game did not run: $line"
    echo "$line"
    [ -s "$work/shot.png" ] || fail "no screenshot was written"

    # "screenshot FILE: hero at X Y colour R G B; background R G B; still for N frames"
    hero=$(echo "$line" | sed -n 's/.*hero at \(-*[0-9]*\) \(-*[0-9]*\) colour \([0-9]*\) \([0-9]*\) \([0-9]*\); background \([0-9]*\) \([0-9]*\) \([0-9]*\); still for [0-9]* frames$/\1 \2 \3 \4 \5 \6 \7 \8/p')
    [ -n "$hero" ] || fail "no hero in the scene"
    set -- $hero
    x=$1 y=$2 r=$3 g=$4 b=$5 sr=$6 sg=$7 sb=$8
    [ "$x" -ge 0 ] && [ "$x" -lt 1280 ] && [ "$y" -ge 0 ] && [ "$y" -lt 720 ] || fail "the hero is off screen at $x $y"

    set -- $(pixel "$x" "$y")
    [ "$4" -ge 8 ] || fail "the picture is blank ($4 colours)"
    near "$1" "$r" && near "$2" "$g" && near "$3" "$b" || fail "the hero's colour $r $g $b is not at $x $y (found $1 $2 $3)"

    set -- $(pixel "$x" $((y + feet)))
    if near "$1" "$sr" && near "$2" "$sg" && near "$3" "$sb"; then
        fail "no ground under the hero at $x $((y + feet)): the background shows"
    fi

    set -- $(pixel "$gauge_x" "$gauge_y")
    [ "$1" -ge 150 ] && [ "$2" -le 110 ] && [ "$3" -le 110 ] || fail "the health gauge is not at $gauge_x $gauge_y (found $1 $2 $3)"
}

shoot --new-game
for level in Valley VolvaCave VolvaCave2 Mirkwood ElvenCity JotunHall DeepLevel TrainingYard; do
    shoot --scene "$level"
done
what="the still main menu"
line=$(xvfb-run -a -s "-screen 0 1280x720x24" "$saga" --screenshot 120 "$work/shot.png") || fail "the game did not run: $line"
echo "$line"
still=$(echo "$line" | sed -n 's/.*; still for \([0-9]*\) frames$/\1/p')
[ -n "$still" ] && [ "$still" -ge 60 ] || fail "the menu was drawn again within the last second of 120 frames ($line)"
echo "screenshot smoke test passed"
