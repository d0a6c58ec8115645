#!/bin/bash
# Runs the hosted database on loopback until it is interrupted, and keeps its data between runs.
#
#   LUMORA_SERVER_DIR  where the data and the master key are kept
#   LUMORA_PORT        the port, 1337 unless set
#   LUMORA_APP_ID      what the game sends as `database.app_id`
#   LUMORA_PUBLIC_URL  the address that players use, when a proxy stands in front
#   LUMORA_SERVER_ACCOUNT  the account that Parse Server runs under when root starts it, lumora-server unless set
#   LUMORA_RATE_LIMIT  requests a minute from one address, 1200 unless set (0 for no limit); a quarter of it for
#                      the rows that pile up, event rows and messages
#   LUMORA_TRUSTED_ADDRESSES  addresses that the rate limit spares, parted by commas
#   LUMORA_PROXIES     addresses of reverse proxies in front, whose word on each request's address is taken
set -u
. "$(dirname "$0")/common.sh"

default_dir=${XDG_DATA_HOME:-$HOME/.local/share}/lumora-server
[ "$(id -u)" != 0 ] || default_dir=/var/lib/lumora-server

trap stop_server EXIT
trap 'exit 0' INT TERM
install_missing && start_server "${LUMORA_SERVER_DIR:-$default_dir}" "${LUMORA_PORT:-1337}" || exit 1

say "running; its data is in $DATA_DIR, its log and its master key in $PARSE_DIR"
say "play against it with: build/bin/lumora --set database.url=$SERVER_URL"
wait "${PARSE_PIDS[0]}"
