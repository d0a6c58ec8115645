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

# Parse Server runs under an account of its own, never as root: root makes the account when it is missing.
SERVICE_ACCOUNT=${LUMORA_SERVER_ACCOUNT:-lumora-server}

is_root() { [ "$(id -u)" = 0 ]; }

make_service_account() {
    is_root || return 0
    id -u "$SERVICE_ACCOUNT" >/dev/null 2>&1 && return
    say "making the account $SERVICE_ACCOUNT"
    # Another checkout may be making it at the same moment.
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$SERVICE_ACCOUNT" 2>/dev/null || id -u "$SERVICE_ACCOUNT" >/dev/null
}

# exec_as ACCOUNT COMMAND...: becomes the command, lent the account by root; anyone else runs it as themselves.
exec_as() {
    local account=$1
    shift
    cd / || return 1
    if is_root; then
        exec setpriv --reuid="$account" --regid="$account" --clear-groups "$@"
    fi
    exec "$@"
}

as() { (exec_as "$@"); }

# PostgreSQL refuses to run as root, so root lends it the account that its package made.
as_database_owner() { as postgres "$@"; }

# mkdir_for OWNER GROUP MODE DIR: a folder that root gives to an account, or that anyone else keeps.
mkdir_for() {
    install -d -m "$3" "$4" && chmod "$3" "$4" || return 1
    ! is_root || chown "$1:$2" "$4"
}

# The folder's parts: PostgreSQL's cluster, its socket, and Parse Server's own files. Only the socket's folder is
# shared, and only with Parse Server's account.
lay_out_folders() {
    PGDATA_DIR=$DATA_DIR/postgres
    SOCKET_DIR=$DATA_DIR/socket
    PARSE_DIR=$DATA_DIR/parse
    local socket_mode=700
    ! is_root || socket_mode=710
    mkdir_for postgres "$SERVICE_ACCOUNT" "$socket_mode" "$SOCKET_DIR" &&
        mkdir_for "$SERVICE_ACCOUNT" "$SERVICE_ACCOUNT" 700 "$PARSE_DIR" || return 1
    # Earlier versions kept Parse Server's files beside the cluster, and its socket inside it. They are moved in
    # without replacing anything there, and the account closes its own folder to others: root follows no link
    # that the account may have laid in it.
    local name
    for name in master-key files logs; do
        [ ! -e "$DATA_DIR/$name" ] || mv -T -n "$DATA_DIR/$name" "$PARSE_DIR/$name"
    done
    rm -f "$DATA_DIR/parse.log" "$DATA_DIR/url"
    ! is_root || chown -hR "$SERVICE_ACCOUNT:" "$PARSE_DIR"
    as "$SERVICE_ACCOUNT" chmod -R go= "$PARSE_DIR"
}

# It opens no port: its socket lies in a folder that only it and Parse Server can enter. It starts with nothing of
# the caller's environment but a path.
start_postgres() {
    local bin
    bin=$(postgres_bin)
    export PGHOST=$SOCKET_DIR PGPORT=5432 PGUSER=lumora
    if [ ! -f "$PGDATA_DIR/PG_VERSION" ]; then
        mkdir_for postgres postgres 700 "$PGDATA_DIR" || return 1
        as_database_owner env -i PATH=/usr/bin:/bin "$bin/initdb" --pgdata "$PGDATA_DIR" --username "$PGUSER" \
            --auth-local peer --auth-host scram-sha-256 --encoding UTF8 --no-locale --no-sync >/dev/null || return 1
    fi
    write_access_rules || return 1
    as_database_owner env -i PATH=/usr/bin:/bin "$bin/pg_ctl" start --pgdata "$PGDATA_DIR" --wait --silent \
        --log "$PGDATA_DIR/server.log" --options "-c listen_addresses='' -k '$SOCKET_DIR' ${POSTGRES_OPTIONS:-}" ||
        return 1
    POSTGRES_STARTED=true
    make_parse_role "$bin"
}

# Who may log in as whom, written at every start, so that clusters of earlier versions, which trusted whoever
# reached the socket, are held to it as well. The system names the account at the other end of the socket:
# Parse Server's account may log in as its own role alone, and the superuser is for the operators (the account
# that starts the server) and for PostgreSQL's own account. Nothing else may log in, and no password is asked.
write_access_rules() {
    local operator parse
    operator=$(id -un) && parse=$operator || return 1
    ! is_root || parse=$SERVICE_ACCOUNT
    printf '%s\n' '# Written at every start of the server: see server/common.sh.' \
        "local postgres $PARSE_ROLE peer map=lumora" \
        "local all $PGUSER peer map=lumora" \
        'local all all reject' |
        as_database_owner sh -c 'umask 077 && cat >"$1"' - "$PGDATA_DIR/pg_hba.conf" || return 1
    {
        echo '# Written at every start of the server: see server/common.sh.'
        echo "lumora $parse $PARSE_ROLE"
        echo "lumora $operator $PGUSER"
        ! is_root || echo "lumora postgres $PGUSER"
    } | as_database_owner sh -c 'umask 077 && cat >"$1"' - "$PGDATA_DIR/pg_ident.conf"
}

# Parse Server speaks to PostgreSQL as a role that owns its database and nothing more: no superuser, so that no
# query through it reaches the cluster's files or programs. Clusters of earlier versions gave it the superuser,
# which owns their tables: they pass to this role.
PARSE_ROLE=lumora_parse

make_parse_role() {
    "$1/psql" --quiet --no-psqlrc --dbname postgres --set ON_ERROR_STOP=1 --set role="$PARSE_ROLE" >/dev/null <<'SQL'
SELECT format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION', :'role')
    WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'role') \gexec
SELECT format('ALTER DATABASE postgres OWNER TO %I', :'role') \gexec
SELECT format('ALTER %s public.%I OWNER TO %I', CASE c.relkind WHEN 'S' THEN 'SEQUENCE' WHEN 'v' THEN 'VIEW'
        ELSE 'TABLE' END, c.relname, :'role')
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
    WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p', 'S', 'v') AND c.relowner <> :'role'::regrole \gexec
SELECT format('ALTER FUNCTION %s OWNER TO %I', p.oid::regprocedure, :'role')
    FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
    WHERE n.nspname = 'public' AND p.proowner <> :'role'::regrole \gexec
SQL
}

# The keys stay in their files, which Parse Server reads itself: no environment, no list of processes shows them.
# Parse Server's account owns its folder, so root opens nothing in there: the account makes a key itself, and a
# link in a key's place is refused, for it could lead to any file.
make_key() {
    if [ -L "$1" ]; then
        say "$1 is a symbolic link; remove it, or put the key itself there"
        return 1
    fi
    # shellcheck disable=SC2016
    as "$SERVICE_ACCOUNT" sh -c 'umask 077 && { [ -s "$1" ] || od -An -N32 -tx1 /dev/urandom | tr -d " \n" >"$1"; }' \
        - "$1"
}

# The operators' key, and the key that seals the ids of other players in what the players are answered. Every
# Parse Server on one database reads the same two.
make_master_key() {
    MASTER_KEY_FILE=$PARSE_DIR/master-key
    make_key "$MASTER_KEY_FILE"
}

make_id_key() {
    ID_KEY_FILE=$PARSE_DIR/id-key
    make_key "$ID_KEY_FILE"
}

# Where the account reads Parse Server's code from. A checkout in root's home is closed to it, so root then gives
# it a copy, made again whenever the installed packages change.
runtime_dir() {
    RUNTIME_DIR=$SERVER_DIR
    if ! is_root || as "$SERVICE_ACCOUNT" test -r "$SERVER_DIR/index.js" -a -r "$SERVER_DIR/node_modules/.installed-lock"; then
        return
    fi
    RUNTIME_DIR=$DATA_DIR/runtime
    local file same=true
    for file in node_modules/.installed-lock "$SERVER_DIR"/*.js; do
        file=${file#"$SERVER_DIR"/}
        cmp -s "$SERVER_DIR/$file" "$RUNTIME_DIR/$file" || same=false
    done
    if [ "$same" = false ]; then
        say "copying Parse Server to $RUNTIME_DIR, where $SERVICE_ACCOUNT can read it"
        rm -rf "$RUNTIME_DIR" && mkdir -m 755 "$RUNTIME_DIR" && (umask 022 && cp -R "$SERVER_DIR"/. "$RUNTIME_DIR") || return 1
    fi
}

# start_parse_server PORT: one more Parse Server on the database; adds its address to SERVER_URLS.
start_parse_server() {
    local index=${#PARSE_PIDS[@]}
    local url_file=$PARSE_DIR/url.$index log=$PARSE_DIR/parse.$index.log node
    node=$(command -v node)
    node=${node/#$SERVER_DIR/$RUNTIME_DIR}
    rm -f "$url_file" "$log"
    # Only the settings that it needs, so that nothing else of the caller's environment reaches it. Its own
    # account opens its log and, below, reads its address: root follows no link that it may have put there.
    # shellcheck disable=SC2016
    (exec_as "$SERVICE_ACCOUNT" env -i PATH=/usr/bin:/bin HOME=/nonexistent NODE_ENV=production PGHOST="$PGHOST" \
        PGUSER="$PARSE_ROLE" LUMORA_APP_ID="$LUMORA_APP_ID" LUMORA_PUBLIC_URL="${LUMORA_PUBLIC_URL:-}" \
        LUMORA_PORT="$1" LUMORA_URL_FILE="$url_file" LUMORA_MASTER_KEY_FILE="$MASTER_KEY_FILE" \
        LUMORA_ID_KEY_FILE="$ID_KEY_FILE" LUMORA_RATE_LIMIT="${LUMORA_RATE_LIMIT:-}" \
        LUMORA_TRUSTED_ADDRESSES="${LUMORA_TRUSTED_ADDRESSES:-}" LUMORA_PROXIES="${LUMORA_PROXIES:-}" \
        sh -c 'umask 077 && cd "$1" && exec "$2" "$3" >"$4" 2>&1' - "$PARSE_DIR" "$node" "$RUNTIME_DIR/index.js" "$log") &
    PARSE_PIDS+=($!)
    for _ in $(seq 1200); do
        if [ -s "$url_file" ]; then
            SERVER_URLS+=("$(as "$SERVICE_ACCOUNT" cat "$url_file")")
            SERVER_URL=${SERVER_URLS[0]}
            return
        fi
        kill -0 "${PARSE_PIDS[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    say "Parse Server did not start:"
    as "$SERVICE_ACCOUNT" cat "$log" >&2
    return 1
}

PARSE_PIDS=()
SERVER_URLS=()

# start_server DIR PORT [COUNT]: PostgreSQL and COUNT Parse Servers on it (one unless given), the first on PORT
# and the others on free ports. Sets SERVER_URL, the first one's address, and SERVER_URLS, all of them.
start_server() {
    umask 077
    mkdir -p "$1" && DATA_DIR=$(cd "$1" && pwd) || return 1
    # Others may pass through, for the accounts of PostgreSQL and of Parse Server must reach their folders.
    if is_root; then chmod 711 "$DATA_DIR"; else chmod 700 "$DATA_DIR"; fi || return 1
    make_service_account && lay_out_folders && make_master_key && make_id_key && runtime_dir && start_postgres ||
        return 1
    start_parse_server "$2" || return 1
    for _ in $(seq 2 "${3:-1}"); do
        start_parse_server 0 || return 1
    done
}

stop_server() {
    local pid
    for pid in "${PARSE_PIDS[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    if [ -n "${POSTGRES_STARTED:-}" ]; then
        as_database_owner "$(postgres_bin)/pg_ctl" stop --pgdata "$PGDATA_DIR" --mode fast --wait --silent
    fi
}
