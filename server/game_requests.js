// The requests that the game makes of the hosted database, as src/services/database sends them: the same paths,
// bodies and headers. The tests of the guard and the load driver speak through this alone.
'use strict';

const FRIENDS_LIMIT = 50;
const NEWEST_FIRST = '&order=-updatedAt';

function playerPointer(objectId) {
  return { __type: 'Pointer', className: 'Player', objectId };
}

/// As the game escapes a query's value: every byte but letters, digits and "-_.~".
function percentEncode(text) {
  return [...Buffer.from(text)].map(byte => {
    const c = String.fromCharCode(byte);
    return /[A-Za-z0-9_.~-]/.test(c) ? c : `%${byte.toString(16).toUpperCase().padStart(2, '0')}`;
  }).join('');
}

function find(className, condition, options = '') {
  return { method: 'GET', path: `/1/classes/${className}`, query: `&where=${percentEncode(JSON.stringify(condition))}${options}` };
}

const requests = {
  fetchConfig: () => ({ method: 'GET', path: '/1/config' }),
  findByAdvertisingId: advId => find('Player', { advId: { $in: [advId] } }, NEWEST_FIRST),
  findBySocialId: fbId => find('Player', { fbId: { $in: [fbId] } }),
  createPlayer: columns => ({ method: 'POST', path: '/1/classes/Player', body: columns }),
  fetchPlayer: id => ({ method: 'GET', path: `/1/classes/Player/${id}` }),
  updatePlayer: (id, columns) => ({ method: 'PUT', path: `/1/classes/Player/${id}`, body: columns }),
  incrementCoins: (id, { moneyInc, moneyDec }) => ({
    method: 'PUT',
    path: `/1/classes/Player/${id}`,
    body: { moneyInc: { __op: 'Increment', amount: moneyInc }, moneyDec: { __op: 'Increment', amount: moneyDec } },
  }),
  findBaseFriends: ownId =>
    find('Player', { fbId: { $exists: false }, objectId: { $nin: [ownId] }, s1: { $exists: true } },
      `${NEWEST_FIRST}&limit=${FRIENDS_LIMIT}`),
  sendMessages: (ownId, recipients, text, from) => ({
    method: 'POST',
    path: '/1/batch',
    body: {
      requests: recipients.map(recipient => ({
        method: 'POST',
        path: '/1/classes/Message',
        body: { fromPlayer: playerPointer(ownId), text, fromName: from.name, fromUrl: from.url, toPlayer: playerPointer(recipient) },
      })),
    },
  }),
  findMessages: ownId => find('Message', { toPlayer: playerPointer(ownId) }),
  deleteMessages: ids => ({
    method: 'POST',
    path: '/1/batch',
    body: { requests: ids.map(id => ({ method: 'DELETE', path: `/1/classes/Message/${id}` })) },
  }),
  createEventRow: (className, playerId, columns) => ({
    method: 'POST',
    path: `/1/classes/${className}`,
    body: { ...columns, playerId: playerPointer(playerId) },
  }),
};

/// One row of each class that analytics writes.
const EVENT_ROWS = {
  Victories: { levelNum: 3, levelVersion: 1, score: 4200, stars: 2, progress: 80, continues: 0, powerup: 1 },
  Failures: { levelNum: 4, levelVersion: 1, score: 900, stars: 0, progress: 20, continues: 1, powerup: 0 },
  Errors: {
    eventType: 'WARNING', class: 'SaveManager', action: 'DBInit', errorText: 'timeout', os: 'android',
    target: 'device', socialNetwork: 'fb', appVersion: '1.4.0.0', configVersion: '1', productsVersion: '1',
    levelsVersion: '1',
  },
  IAPs: { maxDoneLevel: 4, location: 'levelMap', product: 'gold1', goldAdded: 100 },
  ItemsPurchased: { levelNum: 5, maxDoneLevel: 4, location: 'inLevel', product: 'booster1', goldLeft: 40 },
  Devices: { name: 'Lumora Linux', os: 'Android 1', uniqueId: null },
};

/// A database client that sends what the game sends: the application id and the content type on every request.
class GameClient {
  constructor(origin, appId, extraHeaders = {}) {
    this.origin = origin;
    this.headers = { 'X-Parse-Application-Id': appId, 'Content-Type': 'application/json', ...extraHeaders };
  }

  /// Resolves to { status, reply, millis }; a transport failure rejects.
  async send({ method, path, query, body }, { signal } = {}) {
    const started = performance.now();
    const url = this.origin + path + (query ? `?${query}` : '');
    const response = await fetch(url, {
      method, headers: this.headers, body: body === undefined || typeof body === 'string' ? body : JSON.stringify(body),
      signal,
    });
    const text = await response.text();
    let reply;
    try {
      reply = JSON.parse(text);
    } catch {
      reply = { error: `not JSON: ${text.slice(0, 80)}` };
    }
    return { status: response.status, reply, millis: performance.now() - started };
  }
}

/// Whether a reply is a success as the game reads it: no error, and none inside a batch.
function succeeded({ status, reply }) {
  const batchFailed = Array.isArray(reply) && reply.some(entry => entry.error !== undefined);
  return status < 400 && reply !== null && reply.error === undefined && !batchFailed;
}

module.exports = { requests, EVENT_ROWS, GameClient, succeeded, playerPointer };
