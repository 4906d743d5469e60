#!/bin/sh
# Runs the game in a virtual X display: a new game, then every level started by name. Each run
# takes a screenshot after 30 frames and checks that the picture is not blank, that the hero's
# colour is where the hero stands, that ground is drawn under his feet and that the health gauge
# of the HUD shows. Each level is shot again without particles and without lights (the runs are
# alike frame for frame): particles must have changed some pixels, and so must lights;
# underground, where the scene is dark, the light the hero carries keeps the colour beside him
# nearer to what it is undarkened than it keeps at the screen's far sides. Then the main menu
# left alone: after its first frames it is not drawn again, for nothing on it changes.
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
# The summed mean of R, G and B over a box (X Y W H) of a picture.
bright() {
    out=$("$saga" --pixel "$@") || fail "the screenshot $1 cannot be read back"
    set -- $out
    echo $(($1 + $2 + $3))
}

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

# The same run again, drawn without lights or without particles ($1), into $work/$1.png.
shoot_without() {
    left=$1
    shift
    what="$* without $left"
    xvfb-run -a -s "-screen 0 1280x720x24" "$saga" "$@" --without "$left" --screenshot 30 "$work/$left.png" >/dev/null ||
        fail "the game did not run"
}

# Particles and lights are drawn (after shoot, whose picture it keeps).
effects() {
    cp "$work/shot.png" "$work/full.png"
    shoot_without particles "$@"
    shoot_without lights "$@"
    what="$*"
    out=$("$saga" --compare "$work/full.png" "$work/particles.png") || fail "the screenshots cannot be compared"
    set -- $out
    [ "$1" -ge 10 ] || fail "no particles drawn: $1 pixels differ without them"
    out=$("$saga" --compare "$work/full.png" "$work/lights.png") || fail "the screenshots cannot be compared"
    set -- $out
    [ "$1" -ge 10 ] || fail "no lights drawn: $1 pixels differ without them"
}

# Underground the scene is darker away from the lights: the share of the undarkened colour kept
# beside the hero is well above the share kept at the darker of the screen's two far sides.
darker_away() {
    # Beside the hero, clear of his figure, inside the light he carries.
    by=$((y - 20))
    near_full=$(bright "$work/full.png" $((x - 90)) $by 40 40)
    near_bare=$(bright "$work/lights.png" $((x - 90)) $by 40 40)
    near=$((near_full * 100 / (near_bare + 1)))
    far=100
    for fx in 20 1220; do
        full=$(bright "$work/full.png" $fx $by 40 40)
        bare=$(bright "$work/lights.png" $fx $by 40 40)
        share=$((full * 100 / (bare + 1)))
        [ "$share" -lt "$far" ] && far=$share
    done
    [ "$near" -ge $((far + 20)) ] || fail "no darker away from the light: $near% of the colour kept beside the hero, $far% far off"
}

shoot --new-game
for level in Valley VolvaCave VolvaCave2 Mirkwood ElvenCity JotunHall DeepLevel TrainingYard; do
    shoot --scene "$level"
    effects --scene "$level"
    case $level in VolvaCave | VolvaCave2 | DeepLevel) darker_away ;; esac
done
what="the still main menu"
line=$(xvfb-run -a -s "-screen 0 1280x720x24" "$saga" --screenshot 120 "$work/shot.png") || fail "the game did not run: $line"
echo "$line"
still=$(echo "$line" | sed -n 's/.*; still for \([0-9]*\) frames$/\1/p')
[ -n "$still" ] && [ "$still" -ge 60 ] || fail "the menu was drawn again within the last second of 120 frames ($line)"
echo "screenshot smoke test passed"
