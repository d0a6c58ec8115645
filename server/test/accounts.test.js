// The master key reaches Parse Server alone, which runs under an account of its own, and nobody else may read
// the server's files. Run beside a server of with-server.sh, which names its folder through the environment.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const folder = process.env.LUMORA_TEST_DATABASE_DIR;
const skip = folder ? false : 'no server to test against';
const asRoot = process.getuid() === 0;

function environmentOf(pid) {
  return fs.readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0');
}

// What read() makes of a process that still runs; nothing for one that ended since it was listed, as a
// database's connection processes do at any moment.
function ifRunning(pid, read) {
  try {
    return read(pid);
  } catch (error) {
    if (error.code === 'ENOENT' || error.code === 'ESRCH') {
      return undefined;
    }
    throw error;
  }
}

function processes() {
  return fs.readdirSync('/proc').filter(name => /^[0-9]+$/.test(name)).flatMap(pid => {
    try {
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      return [{ pid, parent: status.match(/^PPid:\s+(\d+)/m)[1], uid: Number(status.match(/^Uid:\s+(\d+)/m)[1]) }];
    } catch {
      return []; // it ended meanwhile
    }
  });
}

function parseServers() {
  const mark = `LUMORA_URL_FILE=${folder}/`;
  return processes().filter(({ pid }) => {
    try {
      return environmentOf(pid).some(entry => entry.startsWith(mark));
    } catch {
      return false;
    }
  });
}

function databaseProcesses() {
  const postmaster = fs.readFileSync(path.join(folder, 'postgres', 'postmaster.pid'), 'utf8').split('\n')[0];
  const all = processes();
  return all.filter(({ pid, parent }) => pid === postmaster || parent === postmaster);
}

test('the master key is in no environment and no command line', { skip }, () => {
  const key = fs.readFileSync(process.env.LUMORA_TEST_DATABASE_KEY_FILE, 'utf8').trim();
  const servers = parseServers();
  assert.ok(servers.length > 0, 'no Parse Server found');
  const database = databaseProcesses();
  assert.ok(database.length > 1, 'no PostgreSQL found');
  for (const { pid } of [...servers, ...database]) {
    const seen = ifRunning(pid, () => environmentOf(pid).join('\n') + fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
    assert.ok(!seen?.includes(key), `process ${pid} holds the master key`);
  }
  assert.ok(!Object.values(process.env).includes(key), 'the tests were handed the key');
});

test('Parse Server runs under an account of its own', { skip: skip || (!asRoot && 'only root lends accounts') }, () => {
  const uids = new Set(parseServers().map(({ uid }) => uid));
  const database = new Set(databaseProcesses().map(({ uid }) => uid));
  assert.equal(uids.size, 1);
  const [uid] = uids;
  assert.notEqual(uid, 0, 'Parse Server runs as root');
  assert.ok(!database.has(uid), 'Parse Server shares its account with PostgreSQL');
});

test('Parse Server reaches PostgreSQL as a role without the superuser\'s rights', { skip }, async () => {
  // A server that has answered nothing yet may hold no connection to look at.
  const { GameClient, requests } = require('../game_requests');
  await new GameClient(process.env.LUMORA_TEST_DATABASE_URL, process.env.LUMORA_APP_ID)
    .send(requests.findBaseFriends('none'));
  const psql = fs.readdirSync('/usr/lib/postgresql').map(version => `/usr/lib/postgresql/${version}/bin/psql`)
    .find(file => fs.existsSync(file)) ?? 'psql';
  const ask = sql => execFileSync(psql, ['--no-psqlrc', '-At', '-F', ' ', '-h', path.join(folder, 'socket'), '-U', 'lumora', '-d', 'postgres', '-c', sql],
    { encoding: 'utf8' }).trim().split('\n');
  const roles = ask(`SELECT DISTINCT r.rolname, r.rolsuper, r.rolcreaterole, r.rolcreatedb FROM pg_stat_activity a
    JOIN pg_roles r ON r.oid = a.usesysid WHERE a.backend_type = 'client backend' AND a.pid <> pg_backend_pid()`);
  assert.equal(roles.filter(Boolean).length, 1, `connected as: ${roles.join(', ')}`);
  const [role, ...rights] = roles[0].split(' ');
  assert.deepEqual(rights, ['f', 'f', 'f'], `${role} may do too much`);
  assert.deepEqual(ask(`SELECT datname FROM pg_database WHERE datdba = '${role}'::regrole`), ['postgres']);
});

test('nobody else may read the server\'s files', { skip }, () => {
  const open = [];
  const walk = where => {
    for (const entry of fs.readdirSync(where, { withFileTypes: true })) {
      const full = path.join(where, entry.name);
      const { mode } = fs.lstatSync(full);
      // The socket lies in a folder that only its two accounts may enter.
      const others = entry.isSocket() || entry.isSymbolicLink() ? 0 : mode & 0o077;
      if (others !== 0 && !(full === path.join(folder, 'socket') && (mode & 0o777) === 0o710)) {
        open.push(`${full} ${(mode & 0o777).toString(8)}`);
      }
      if (entry.isDirectory() && full !== path.join(folder, 'runtime')) {
        walk(full);
      }
    }
  };
  walk(folder);
  assert.deepEqual(open, []);
});

// Parse Server's account owns its folder and may put anything there; whatever it puts, root must not be led to
// hand it a file outside.
const account = process.env.LUMORA_SERVER_ACCOUNT || 'lumora-server';
const makeKeyCases = [
  ['a key where there was none', () => {}, true],
  ['a link in the key\'s place', (parse, outside) => fs.symlinkSync(outside, path.join(parse, 'master-key')), false],
];

for (const [name, arrange, made] of makeKeyCases) {
  test(`making the master key: ${name}`, { skip }, t => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-key-'));
    t.after(() => fs.rmSync(scratch, { recursive: true, force: true }));
    fs.chmodSync(scratch, 0o711);
    const parse = path.join(scratch, 'parse');
    const outside = path.join(scratch, 'outside');
    fs.mkdirSync(parse, { mode: 0o700 });
    fs.writeFileSync(outside, 'not the key\n', { mode: 0o600 });
    const uid = asRoot ? Number(execFileSync('id', ['-u', account], { encoding: 'utf8' })) : process.getuid();
    if (asRoot) {
      fs.chownSync(parse, uid, uid);
    }
    arrange(parse, outside);
    const before = fs.statSync(outside);
    const run = spawnSync('bash', ['-c', '. "$0" && PARSE_DIR=$1 && make_master_key', path.join(__dirname, '..', 'common.sh'), parse],
      { encoding: 'utf8', env: { ...process.env, LUMORA_SERVER_ACCOUNT: account } });
    assert.equal(run.status === 0, made, run.stderr);
    const after = fs.statSync(outside);
    assert.deepEqual([after.uid, after.gid, after.mode], [before.uid, before.gid, before.mode]);
    assert.equal(fs.readFileSync(outside, 'utf8'), 'not the key\n');
    if (made) {
      const key = fs.lstatSync(path.join(parse, 'master-key'));
      assert.deepEqual([key.isFile(), key.uid, key.mode & 0o777], [true, uid, 0o600]);
      assert.match(fs.readFileSync(path.join(parse, 'master-key'), 'utf8'), /^[0-9a-f]{64}$/);
    }
  });
}

// PostgreSQL takes the system's word on who is at the other end of its socket, and nothing else.
test('PostgreSQL trusts nobody: each account logs in as its own role, with nothing of the caller\'s environment', { skip }, () => {
  const rules = fs.readFileSync(path.join(folder, 'postgres', 'pg_hba.conf'), 'utf8').split('\n')
    .filter(line => line.trim() && !line.startsWith('#'));
  assert.ok(rules.length > 0 && rules.every(line => /^local\s.*\s(peer\s+map=\w+|reject)$/.test(line)), rules.join('\n'));
  for (const { pid } of databaseProcesses()) {
    const names = (ifRunning(pid, environmentOf) ?? []).filter(Boolean).map(entry => entry.split('=')[0]);
    assert.deepEqual(names.filter(name => !['PATH', 'PWD'].includes(name) && !name.startsWith('PG')), [],
      `process ${pid} holds the caller's environment`);
  }
  const login = role => spawnSync('bash', ['-c', '. "$0" && as "$SERVICE_ACCOUNT" "$(postgres_bin)/psql" --no-psqlrc -At -h "$1" -U "$2" -d postgres -c "SELECT current_user"',
    path.join(__dirname, '..', 'common.sh'), path.join(folder, 'socket'), role], { encoding: 'utf8', env: { ...process.env, LUMORA_SERVER_ACCOUNT: account } });
  assert.equal(login('lumora_parse').stdout.trim(), 'lumora_parse', login('lumora_parse').stderr);
  if (asRoot) {
    const superuser = login('lumora');
    assert.notEqual(superuser.status, 0, 'Parse Server\'s account logged in as the superuser');
    assert.match(superuser.stderr, /Peer authentication failed/);
  }
});

// A cluster of an earlier version trusted every local login, and its tables were the superuser's.
test('a cluster of an earlier version is held to the same rules, and keeps every row', { skip }, t => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-cluster-'));
  t.after(() => fs.rmSync(scratch, { recursive: true, force: true }));
  fs.chmodSync(scratch, 0o711);
  const script = `
    . "$0" && DATA_DIR=$1 && make_service_account && lay_out_folders || exit 1
    bin=$(postgres_bin)
    ask() { "$bin/psql" --no-psqlrc -At -h "$SOCKET_DIR" -U lumora -d postgres -c "$1"; }
    mkdir_for postgres postgres 700 "$DATA_DIR/postgres" &&
        as_database_owner "$bin/initdb" --pgdata "$DATA_DIR/postgres" --username lumora --auth trust --no-locale \\
            --no-sync >/dev/null &&
        as_database_owner "$bin/pg_ctl" start --pgdata "$DATA_DIR/postgres" --wait --silent --log "$DATA_DIR/postgres/old.log" \\
            --options "-c listen_addresses='' -k '$SOCKET_DIR'" || exit 1
    ask 'CREATE TABLE "Player" ("objectId" text PRIMARY KEY, "moneyInc" integer);
         INSERT INTO "Player" SELECT $$p$$ || i, i FROM generate_series(1, 1000) AS i' >/dev/null &&
        as_database_owner "$bin/pg_ctl" stop --pgdata "$DATA_DIR/postgres" --wait --silent || exit 1
    trap stop_server EXIT
    start_postgres || exit 1
    ask 'SELECT count(*), sum("moneyInc"), pg_get_userbyid(relowner) FROM "Player", pg_class WHERE relname = $$Player$$ GROUP BY relowner'
  `;
  const run = spawnSync('bash', ['-c', script, path.join(__dirname, '..', 'common.sh'), scratch],
    { encoding: 'utf8', env: { ...process.env, LUMORA_SERVER_ACCOUNT: account } });
  assert.equal(run.status, 0, run.stderr);
  assert.equal(run.stdout.trim(), '1000|500500|lumora_parse');
  assert.doesNotMatch(fs.readFileSync(path.join(scratch, 'postgres', 'pg_hba.conf'), 'utf8'), /trust/);
});
