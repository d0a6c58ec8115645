// Parse Server, set up for Lumora. run.sh starts it, and hands it everything through the environment but the
// master key and the key of the sealed ids, which it reads from files that only its own account may read.
'use strict';

const fs = require('node:fs');
const { once } = require('node:events');
const express = require('express');
const FileAdapter = require('@parse/fs-files-adapter');
const { ParseServer } = require('parse-server');
const { configureLogger } = require('parse-server/lib/Adapters/Logger/WinstonLogger');
const { PostgresStorageAdapter } = require('parse-server/lib/Adapters/Storage/Postgres/PostgresStorageAdapter');
const { requestGuard, ROUTE_ALLOW_LIST, BATCH_LIMIT } = require('./guard');

const HOST = '127.0.0.1';
// The game's paths, and those inside its batch requests, begin with the protocol's version.
const MOUNT_PATH = '/1';
const LOGGING = { logsFolder: null, logLevel: 'error' };

function readKey(file) {
  const key = fs.readFileSync(file, 'utf8').trim();
  if (!key) {
    throw new Error(`${file} holds no key`);
  }
  return key;
}

/// A list of addresses in a setting, parted by commas or blanks.
const addresses = text => (text ?? '').split(/[\s,]+/).filter(Boolean);

/// The rate limit's settings: LUMORA_RATE_LIMIT requests a minute from one address, and the addresses of
/// LUMORA_TRUSTED_ADDRESSES, which it spares.
function rateSettings(env) {
  const limit = env.LUMORA_RATE_LIMIT ? Number(env.LUMORA_RATE_LIMIT) : undefined;
  return { limit, trusted: addresses(env.LUMORA_TRUSTED_ADDRESSES) };
}

async function main(env) {
  // Its log, its url and the configuration's files are for its own account alone.
  process.umask(0o077);
  const masterKey = readKey(env.LUMORA_MASTER_KEY_FILE);
  const idKey = Buffer.from(readKey(env.LUMORA_ID_KEY_FILE), 'hex');
  // Listening comes first, because with port 0 the address is not known before.
  const app = express();
  app.disable('x-powered-by');
  // Behind a reverse proxy, each request's address is the one that the proxy names.
  const proxies = addresses(env.LUMORA_PROXIES);
  if (proxies.length > 0) {
    app.set('trust proxy', proxies);
  }
  const listener = app.listen(Number(env.LUMORA_PORT), HOST);
  await once(listener, 'listening');
  const url = `http://${HOST}:${listener.address().port}`;

  // Before it reads its own options, the server lists every default that a later version will change.
  configureLogger(LOGGING);
  const databaseAdapter = new PostgresStorageAdapter({
    databaseOptions: { host: env.PGHOST, user: env.PGUSER, database: 'postgres' },
  });
  const server = new ParseServer({
    appId: env.LUMORA_APP_ID,
    masterKey,
    serverURL: url + MOUNT_PATH,
    publicServerURL: (env.LUMORA_PUBLIC_URL || url) + MOUNT_PATH,
    // A database address cannot name a socket's folder; the adapter's own options can.
    databaseAdapter,
    // The game makes its classes, and a column for each level, as it writes them; the guard lets it make its
    // own classes and columns, with the types of value that it writes, and no others.
    allowClientClassCreation: true,
    routeAllowList: ROUTE_ALLOW_LIST,
    requestComplexity: { batchRequestLimit: BATCH_LIMIT },
    enableAnonymousUsers: false,
    // Only the operators upload files: the configuration and the levels.
    fileUpload: { enableForPublic: false, enableForAnonymousUser: false, enableForAuthenticatedUser: false },
    filesAdapter: new FileAdapter(),
    ...LOGGING,
  });
  await server.start();
  const guard = requestGuard({ masterKey, idKey, existing: existingPlayers(databaseAdapter), rate: rateSettings(env) });
  app.use(MOUNT_PATH, guard, server.app);

  // Whoever waits for this file must never read half of it; the servers beside this one write files of their own.
  const draft = `${env.LUMORA_URL_FILE}.draft`;
  fs.writeFileSync(draft, url);
  fs.renameSync(draft, env.LUMORA_URL_FILE);
}

/// Which of some ids name a player's row: one look-up through the adapter's own connections.
function existingPlayers(adapter) {
  return async ids => {
    try {
      const rows = await adapter._client.any('SELECT "objectId" FROM "Player" WHERE "objectId" IN ($1:csv)', [ids]);
      return new Set(rows.map(row => row.objectId));
    } catch (error) {
      // Before the first player, there is no table of players.
      if (error.code === '42P01') {
        return new Set();
      }
      throw error;
    }
  };
}

main(process.env).catch(error => {
  console.error(error);
  process.exit(1);
});
