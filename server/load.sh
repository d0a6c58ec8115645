#!/bin/bash
# load.sh [--servers N] [--players N] [--seconds N] [--pause-ms N] [--if-installed]: plays many players at once against N Parse
# Servers (one unless given) on one PostgreSQL, all on loopback in a throw-away folder, and prints the requests a
# second, the 99th percentile and the check that nothing was lost or counted twice. It fails on any error.
set -u
. "$(dirname "$0")/common.sh"

servers=1 players=200 seconds=300 pause=
while [ $# -gt 0 ]; do
    case $1 in
    --servers) servers=$2 && shift ;;
    --players) players=$2 && shift ;;
    --seconds) seconds=$2 && shift ;;
    # Each player waits about this long between two requests; without it they play as fast as they are served.
    --pause-ms) pause=$2 && shift ;;
    # Under make test: skipped where with-server.sh could not install a server either.
    --if-installed) [ -n "${LUMORA_TEST_DATABASE_URL:-}" ] || exit 77 ;;
    *) say "unknown option $1" && exit 2 ;;
    esac
    shift
done

install_missing || exit 1
scratch=$(mktemp -d /tmp/lumora-load.XXXXXX) || exit 1
trap 'stop_server; rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
# All the players speak from one address: the rate limit still counts them, but lets them all through.
LUMORA_RATE_LIMIT=${LUMORA_RATE_LIMIT:-100000000} start_server "$scratch" 0 "$servers" || exit 1

urls=$(IFS=, && echo "${SERVER_URLS[*]}")
say "$players players for $seconds s against $servers Parse Server(s): $urls"
node "$SERVER_DIR/load/players.js" --servers "$urls" --players "$players" --seconds "$seconds" ${pause:+--pause-ms "$pause"}
