#!/bin/bash
# with-server.sh COMMAND...: runs the command beside a throw-away database on a free loopback port, which the
# tests find through the environment. Where the server cannot be installed they are skipped, except in CI.
set -u
. "$(dirname "$0")/common.sh"

if ! install_missing; then
    [ "${CI:-}" != true ] || exit 1
    "$@"
    status=$?
    say "the tests against Parse Server were SKIPPED: it could not be installed (see above)"
    exit $status
fi

scratch=$(mktemp -d /tmp/lumora-server.XXXXXX) || exit 1
trap 'stop_server; rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
# The tests all speak from one address, which the rate limit spares; its own test speaks from others.
LUMORA_TRUSTED_ADDRESSES=127.0.0.1 POSTGRES_OPTIONS="-c fsync=off" start_server "$scratch" 0 || exit 1

# The tests that need the master key, as the operators do, read it from its file.
LUMORA_TEST_DATABASE_URL=$SERVER_URL LUMORA_TEST_DATABASE_LOCK=$scratch/lock LUMORA_TEST_DATABASE_DIR=$DATA_DIR \
    LUMORA_TEST_DATABASE_KEY_FILE=$MASTER_KEY_FILE "$@"
