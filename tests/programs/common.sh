# Gives a script $build, an empty folder $work that goes when it ends, and a way to fail.
# shellcheck shell=bash disable=SC2034
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
cd "$work"

clean_up() {
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 30 -- *.log >&2
    exit 1
}

# expect_status STATUS MESSAGE COMMAND... runs the command, which must end so and say so on standard error.
expect_status() {
    local status=0
    "${@:3}" >out.log 2>err.log || status=$?
    ((status == $1)) || fail "'${*:3}' ended with $status, not $1"
    [[ -z $2 ]] || grep -qF -- "$2" err.log || fail "'${*:3}' did not say '$2'"
    ((status != 1 || $(wc -l <err.log) == 1)) || fail "'${*:3}' said more than one line"
}
