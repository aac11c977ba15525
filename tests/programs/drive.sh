#!/usr/bin/env bash
# Checks drive's interface, and how it ends on bad input. Takes the build folder.
source "$(dirname "$0")/common.sh"
mkdir documents
drive=("$build/drive" --documents documents)

into_level_1='await menu.mainmenu
tick 90
down 1 285 190
tick 13
down 1 135 115
up 1 135 115
await levels.level1'

expect_status 0 '' "${drive[@]}" <<<"$into_level_1"$'\ndump\nshot a shot.png'
for expected in '{"frame": 158, "scene": "menu.mainmenu"}' 'LOAD COMPLETE' \
    '{"image": "images/star.png", "x": 142.5, "y": 108.5, "alpha": 1}' \
    '{"text": "Zandrove Kelmorin", "x": 100, "y": 10, "alpha": 1}], "channels": {"1": "sounds/hilo_game.mp3"}}'; do
    grep -qF -- "$expected" out.log || fail "no $expected"
done
[[ $(grep -c '^{"frame"' out.log) == 9 ]] || fail "not one answer for each command"
[[ $(tail -n 1 out.log) == FIN ]] || fail "the end of input is not the application's exit"
[[ $(identify -format %wx%h 'a shot.png') == 1280x720 ]] || fail "the shot is not the screen's size"

for command in jump 'tick' 'tick -1' 'tick 1 2' 'down 1 2' 'up 1 nan 3' 'dump all' 'await levels.level2'; do
    expect_status 2 usage "${drive[@]}" <<<"$command"
done
for options in '--speed 2' '--seed' '--seed x' '--screen 1280' '--screen 0x720' '--screen 1280x720x' '--screen 99999x9'; do
    # shellcheck disable=SC2086
    expect_status 2 usage "${drive[@]}" $options </dev/null
done
expect_status 2 usage "$build/drive" </dev/null

for file in images/door@2x.png images/loading/mask.png sounds/pop.mp3 LiberationSans-Regular.ttf; do
    for damage in rm 'truncate --size 20'; do
        [[ $file$damage != *mask.pngtruncate* ]] || continue # only the variant for the screen is ever decoded
        rm -rf resources && cp -r "$build/resources" resources && $damage "resources/$file"
        expect_status 1 "$file" "${drive[@]}" --resources resources <<<"$into_level_1"$'\nshot shot.png'
    done
done

echo 'not a database, though long enough to be taken for one' >documents/database.db
expect_status 1 "$work/documents/database.db" "${drive[@]}" <<<'tick 60'
