#!/usr/bin/env bash
# Remakes the six MP3 files beside this script from their scores (*.abc) and
# recipes (*.sox).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

readonly RATE=44100
readonly SOUNDFONT=/usr/share/sounds/sf2/FluidR3_GM.sf2

missing=()
for pair in abc2midi:abcmidi fluidsynth:fluidsynth lame:lame sox:sox; do
    command -v "${pair%:*}" >/dev/null || missing+=("${pair#*:}")
done
[[ -r $SOUNDFONT ]] || missing+=(fluid-soundfont-gm)
if ((${#missing[@]})); then
    echo "remake.sh: install these Debian packages first: ${missing[*]}" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SOX_OPTS=-R # the same noise and dither on every run

# encode NAME PEAK_DB: turns $tmp/NAME.wav into NAME.mp3. The header that lame
# writes tells the decoder the exact length; the loops depend on it.
encode() {
    sox "$tmp/$1.wav" -b 24 "$tmp/final.wav" gain -n "$2"
    lame --quiet --noreplaygain -V 2 "$tmp/final.wav" "$1.mp3"
}

# tune NAME BEATS BEATS_PER_MINUTE PEAK_DB
tune() {
    local length=$(($2 * 60 * RATE / $3))s
    abc2midi "$1.abc" -silent -o "$tmp/score.mid"
    fluidsynth -niq -r $RATE -g 0.5 -O float -C 0 \
        -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 \
        -F "$tmp/raw.wav" "$SOUNDFONT" "$tmp/score.mid"
    sox -V1 "$tmp/raw.wav" "$tmp/take.wav" highpass 40 pad 0 4
    # Whatever still rings after the last bar is laid over the first.
    sox "$tmp/take.wav" "$tmp/tail.wav" trim "$length"
    sox -m "$tmp/take.wav" "$tmp/tail.wav" "$tmp/loop.wav" gain -n -1
    # A limiter takes the tops off the few highest peaks, which leaves room for
    # the effects. The 3 ms fades keep the encoder from ringing at the cut,
    # which would tick.
    sox "$tmp/loop.wav" "$tmp/$1.wav" compand 0,0.08 2:-90,-90,-5,-5,0,-5 0 -5 0.002 \
        trim 0 "$length" fade h 0.003 "$length" 0.003
    encode "$1" "$4"
}

# effect NAME PEAK_DB: renders each line of the recipe and mixes the results.
effect() {
    local chain layers=()
    while read -ra chain; do
        layers+=("$tmp/layer${#layers[@]}.wav")
        sox -r $RATE -c 1 -n "${layers[-1]}" "${chain[@]}"
    done < <(grep -Ev '^(#|$)' "$1.sox")
    # Gentle saturation rounds the peaks off, so the body can be louder.
    sox -m "${layers[@]}" "$tmp/$1.wav" gain -n -3 overdrive 6 0 highpass 50
    encode "$1" "$2"
}

# The tunes come to about -22 LUFS. The peaks of the levels' tune, a jump, and a
# star or a death add up to just under full scale, so together they never clip.
tune hilo 72 100 -13.4
tune hilo_game 96 140 -12.4
effect jump -9.6
effect efecto_magico -8.2
effect dead_monster -7.9
effect pop -8.5
