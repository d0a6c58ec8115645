#!/bin/sh
# run.sh TEST...: runs node's tests against the server of with-server.sh, holding the tests' lock on it as long
# as they last. Without a server they are skipped.
[ -n "${LUMORA_TEST_DATABASE_URL:-}" ] || exit 77
exec flock "$LUMORA_TEST_DATABASE_LOCK" node --test "$@"
