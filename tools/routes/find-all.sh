#!/usr/bin/env bash
# Prints a route for each of the fifty levels; arguments go to find-route. After ./test.sh has built that:
#     tools/routes/find-all.sh > tests/campaign.taps
set -euo pipefail
finder="$(dirname "$0")/../../build/find-route"

seq 50 | xargs -P "$(getconf _NPROCESSORS_ONLN)" -I LEVEL "$finder" --level LEVEL "$@" | sort -n
