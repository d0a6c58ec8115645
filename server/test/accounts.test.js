// The master key reaches Parse Server alone, which runs under an account of its own, and nobody else may read
// the server's files. Run beside a server of with-server.sh, which names its folder through the environment.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const folder = process.env.LUMORA_TEST_DATABASE_DIR;
const skip = folder ? false : 'no server to test against';
const asRoot = process.getuid() === 0;

function environmentOf(pid) {
  return fs.readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0');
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
    const seen = environmentOf(pid).join('\n') + fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    assert.ok(!seen.includes(key), `process ${pid} holds the master key`);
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
