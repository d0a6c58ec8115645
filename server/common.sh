# What run.sh and with-server.sh share: installing, starting and stopping PostgreSQL and Parse Server.
# shellcheck shell=bash

SERVER_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
NODE_NEEDED=20.19.0
# The game's own default for `database.app_id`. It is a name, not a secret.
export LUMORA_APP_ID=${LUMORA_APP_ID:-LumoraLocalServerApplicationId0000000001}
PATH=$SERVER_DIR/.node/node_modules/node/bin:$PATH

say() { echo "server: $*" >&2; }

install_packages() {
    say "installing $*"
    local sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    # One unreachable source should not stop an install that the others can serve.
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# Debian keeps PostgreSQL's server programs off the path.
postgres_bin() {
    local initdb
    initdb=$(printf '%s\n' /usr/lib/postgresql/*/bin/initdb | sort -V | tail -1)
    [ -x "$initdb" ] || initdb=$(command -v initdb) || return 1
    dirname "$initdb"
}

node_is_recent() {
    command -v node >/dev/null && printf '%s\n' "v$NODE_NEEDED" "$(node --version)" | sort -VC
}

# Debian 12 ships an older Node.js. CI may not skip, so it takes a recent one from npm, for this folder only.
install_node() {
    node_is_recent && command -v npm >/dev/null && return
    command -v npm >/dev/null || install_packages nodejs npm || return 1
    if ! node_is_recent && [ "${CI:-}" = true ]; then
        say "installing Node.js 20 into server/.node"
        npm install --prefix "$SERVER_DIR/.node" --no-save node@20 >&2 && hash -r
    fi
    node_is_recent || { say "Parse Server needs Node.js $NODE_NEEDED or later"; return 1; }
}

install_parse_server() {
    local stamp=$SERVER_DIR/node_modules/.installed-lock
    cmp -s "$SERVER_DIR/package-lock.json" "$stamp" && return
    say "installing Parse Server into server/node_modules"
    (cd "$SERVER_DIR" && npm ci >&2) && cp "$SERVER_DIR/package-lock.json" "$stamp"
}

install_missing() {
    install_node && { postgres_bin >/dev/null || install_packages postgresql; } && install_parse_server
}

# PostgreSQL refuses to run as root, so root lends it the account that its package made.
as_database_owner() {
    if [ "$(id -u)" = 0 ]; then
        (cd / && setpriv --reuid=postgres --regid=postgres --clear-groups "$@")
    else
        "$@"
    fi
}

# It opens no port: its socket lies in a folder that only its owner can enter.
start_postgres() {
    local bin
    bin=$(postgres_bin)
    export PGHOST=$DATA_DIR/postgres PGPORT=5432 PGUSER=lumora
    if [ ! -f "$PGHOST/PG_VERSION" ]; then
        install -d -m 700 "$PGHOST"
        [ "$(id -u)" != 0 ] || chown postgres: "$PGHOST"
        as_database_owner "$bin/initdb" --pgdata "$PGHOST" --username "$PGUSER" --auth trust --encoding UTF8 \
            --no-locale --no-sync >/dev/null || return 1
    fi
    as_database_owner "$bin/pg_ctl" start --pgdata "$PGHOST" --wait --silent --log "$PGHOST/server.log" \
        --options "-c listen_addresses='' -k '$PGHOST' ${POSTGRES_OPTIONS:-}" || return 1
    POSTGRES_STARTED=true
}

# The key reaches the server through its environment, so that no list of processes shows it.
read_master_key() {
    local file=$DATA_DIR/master-key
    [ -s "$file" ] || (umask 077 && od -An -N32 -tx1 /dev/urandom | tr -d ' \n' >"$file")
    LUMORA_MASTER_KEY=$(<"$file")
    export LUMORA_MASTER_KEY
}

start_parse_server() {
    local url_file=$DATA_DIR/url
    rm -f "$url_file"
    (cd "$DATA_DIR" && LUMORA_PORT=$1 LUMORA_URL_FILE=$url_file exec node "$SERVER_DIR/index.js") \
        >"$DATA_DIR/parse.log" 2>&1 &
    PARSE_PID=$!
    for _ in $(seq 1200); do
        [ -f "$url_file" ] && SERVER_URL=$(<"$url_file") && return
        kill -0 "$PARSE_PID" 2>/dev/null || break
        sleep 0.1
    done
    say "Parse Server did not start:"
    cat "$DATA_DIR/parse.log" >&2
    return 1
}

# start_server DIR PORT: sets SERVER_URL. Port 0 takes any free one.
start_server() {
    mkdir -p "$1" && DATA_DIR=$(cd "$1" && pwd) || return 1
    # Others may pass through, for PostgreSQL's account must reach its folder.
    chmod 711 "$DATA_DIR" && read_master_key && start_postgres && start_parse_server "$2"
}

stop_server() {
    if [ -n "${PARSE_PID:-}" ] && kill "$PARSE_PID" 2>/dev/null; then
        wait "$PARSE_PID" 2>/dev/null
    fi
    if [ -n "${POSTGRES_STARTED:-}" ]; then
        as_database_owner "$(postgres_bin)/pg_ctl" stop --pgdata "$PGHOST" --mode fast --wait --silent
    fi
}
