#!/usr/bin/env bash
# Plays the real game in a real window under Xvfb, with real mouse and key events. It waits on console lines and on
# pixels, which it compares with what drive shows at the same points. Takes the build folder.
source "$(dirname "$0")/common.sh"
game=$build/zandrove-kelmorin
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
export ASAN_OPTIONS=detect_leaks=0 # the system's graphics drivers keep memory to the end

# within SECONDS COMMAND... repeats the command until it succeeds.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

await() { within 60 "$@" || fail "waited in vain: $*"; }
printed() { (($(grep -cx -- "$1" game.log) >= ${2:-1})); }
milliseconds() { date +%s%3N; }
click() { xdotool mousemove "$1" "$2" click 1; }

# Of the last second that has come out of the mixer.
is_heard() { (($(tail -c $((44100 * 4)) sound.raw | tr -d '\0' | wc -c) > 0)); }
is_silent() { ! is_heard; }

# shows PICTURE X Y: whether the square of 60 pixels round that point looks as it does in PICTURE.png.
shows() {
    local square="60x60+$(($2 - 30))+$(($3 - 30))"
    import -silent -window root -crop "$square" +repage seen.png
    [[ $(convert seen.png \( "$1.png" -crop "$square" +repage \) -compose difference -composite \
        -format '%[fx:(mean.r + mean.g + mean.b) / 3 < 0.035]' info:) == 1 ]]
}

# insist ACTION CHECK repeats the action until the check holds, since the last frame of a fade still takes no touch.
insist() {
    for _ in {1..20}; do
        $1
        # shellcheck disable=SC2086
        within 4 $2 && return
    done
    fail "'$1' never led to '$2'"
}

expect_clean_exit_on() {
    kill "-$1" "$pid"
    wait "$pid" || fail "status $? after SIG$1"
    [[ $(tail -n 1 game.log) == FIN ]] || fail "no FIN after SIG$1"
}

expect_status 2 usage "$game" --documents here
expect_status 2 usage "$game" --screen wide
expect_status 1 'No display' "$game"

mkdir documents
"$build/drive" --documents documents >drive.log <<'END'
await menu.mainmenu
tick 90
shot title.png
down 1 285 190
tick 13
shot worlds.png
down 1 135 115
up 1 135 115
await levels.level1
tick 30
shot level.png
down 1 513 260
tick 20
shot hints.png
up 1 513 260
down 1 57 260
tick 20
shot hints-again.png
down 1 57 260
up 1 57 260
down 1 521 61
up 1 521 61
tick 10
shot paused.png
down 1 521 136
up 1 521 136
tick 1
shot muted.png
END

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>xvfb.log &
await test -s display
DISPLAY=:$(<display)
export DISPLAY

# Places in the window, in pixels.
play='640 427' title_sound='640 551' level_1='303 259' left='128 584' right='1152 584' exit_hint='640 310'
pause='1171 126' resume='1171 82' sound='1171 306'

launched=$(milliseconds)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw "$game" >game.log 2>game-errors.log &
pid=$!
await printed 'LOAD COMPLETE'
(($(milliseconds) - launched >= 4000)) || fail "the game ran through its four seconds of loading too fast"
xdotool search --sync --name 'Zandrove Kelmorin' windowfocus

await shows title $play
await is_heard
insist "click $title_sound" 'printed 0'
await is_silent
insist "click $title_sound" is_heard
insist "click $play" "shows worlds $level_1"
insist "click $level_1" "printed LOAD.COMPLETE 2"
await shows level $pause

insist 'xdotool keyup Right keydown Right' "shows hints $right"
await shows hints $exit_hint
xdotool keyup Right keydown Left
await shows hints-again $left
xdotool keyup Left
click $left

insist 'click 1171 138' "shows paused $sound" # between two of the overlay's controls, should it be open already
await shows paused $resume
await is_silent # the music is paused, and the jumps have died away
click $sound
await shows muted $sound
expect_clean_exit_on TERM

[[ $(sqlite3 data/zandrove-kelmorin/database.db 'SELECT sounds FROM global') == 0 ]] || fail "the setting is not saved"

# Without an audio device the game says so once and goes on. Its window shrinks to fit the screen, and an empty
# XDG_DATA_HOME is as good as none.
SDL_AUDIODRIVER=none XDG_DATA_HOME='' HOME=$work "$game" --screen 1920x1080 >game.log 2>game-errors.log &
pid=$!
await printed 'LOAD COMPLETE'
await shows title $play
expect_clean_exit_on INT
[[ $(grep -c 'No audio device' game-errors.log) == 1 ]] || fail "the missing audio device is not reported once"
[[ -f .local/share/zandrove-kelmorin/database.db ]] || fail "no save file in the home folder"
