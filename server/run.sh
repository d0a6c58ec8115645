#!/bin/bash
# Runs the hosted database on loopback until it is interrupted, and keeps its data between runs.
#
#   LUMORA_SERVER_DIR  where the data and the master key are kept
#   LUMORA_PORT        the port, 1337 unless set
#   LUMORA_APP_ID      what the game sends as `database.app_id`
#   LUMORA_PUBLIC_URL  the address that players use, when a proxy stands in front
set -u
. "$(dirname "$0")/common.sh"

default_dir=${XDG_DATA_HOME:-$HOME/.local/share}/lumora-server
[ "$(id -u)" != 0 ] || default_dir=/var/lib/lumora-server

trap stop_server EXIT
trap 'exit 0' INT TERM
install_missing && start_server "${LUMORA_SERVER_DIR:-$default_dir}" "${LUMORA_PORT:-1337}" || exit 1

say "running; its data, its log and its master key are in $DATA_DIR"
say "play against it with: build/bin/lumora --set database.url=$SERVER_URL"
wait "$PARSE_PID"
