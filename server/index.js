// Parse Server, set up for Lumora. run.sh starts it, and hands it everything through the environment but the
// master key, which it reads from a file that only its own account may read.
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

async function main(env) {
  // Its log, its url and the configuration's files are for its own account alone.
  process.umask(0o077);
  const masterKey = fs.readFileSync(env.LUMORA_MASTER_KEY_FILE, 'utf8').trim();
  if (!masterKey) {
    throw new Error(`${env.LUMORA_MASTER_KEY_FILE} holds no master key`);
  }
  // Listening comes first, because with port 0 the address is not known before.
  const app = express();
  app.disable('x-powered-by');
  const listener = app.listen(Number(env.LUMORA_PORT), HOST);
  await once(listener, 'listening');
  const url = `http://${HOST}:${listener.address().port}`;

  // Before it reads its own options, the server lists every default that a later version will change.
  configureLogger(LOGGING);
  const server = new ParseServer({
    appId: env.LUMORA_APP_ID,
    masterKey,
    serverURL: url + MOUNT_PATH,
    publicServerURL: (env.LUMORA_PUBLIC_URL || url) + MOUNT_PATH,
    // A database address cannot name a socket's folder; the adapter's own options can.
    databaseAdapter: new PostgresStorageAdapter({
      databaseOptions: { host: env.PGHOST, user: env.PGUSER, database: 'postgres' },
    }),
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
  app.use(MOUNT_PATH, requestGuard({ masterKey }), server.app);

  // Whoever waits for this file must never read half of it; the servers beside this one write files of their own.
  const draft = `${env.LUMORA_URL_FILE}.draft`;
  fs.writeFileSync(draft, url);
  fs.renameSync(draft, env.LUMORA_URL_FILE);
}

main(process.env).catch(error => {
  console.error(error);
  process.exit(1);
});
