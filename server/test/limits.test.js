// One address may send only so much in a minute. The tests' usual address is spared (with-server.sh trusts it), so
// these speak from other loopback addresses, each its own.
'use strict';

const assert = require('node:assert/strict');
const http = require('node:http');
const { test } = require('node:test');
const { requests, EVENT_ROWS } = require('../game_requests');
const { RATE_LIMIT_DEFAULT } = require('../guard');

const origin = process.env.LUMORA_TEST_DATABASE_URL;
const skip = origin ? false : 'no server to test against';
const MINUTE_MS = 60 * 1000;

/// Sends a request of the game's from a given local address; resolves to its status and reply.
function sendFrom(localAddress, { method, path, query, body }) {
  const url = new URL(path + (query ? `?${query}` : ''), origin);
  const text = body === undefined ? undefined : JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const request = http.request(url, {
      method, localAddress, agent: false,
      headers: { 'X-Parse-Application-Id': process.env.LUMORA_APP_ID, 'Content-Type': 'application/json' },
    }, response => {
      let reply = '';
      response.setEncoding('utf8').on('data', chunk => (reply += chunk)).on('end', () =>
        resolve({ status: response.status ?? response.statusCode, reply: JSON.parse(reply) }));
    });
    request.on('error', reject);
    request.end(text);
  });
}

/// Sends `count` requests from one address, a few at a time, and counts the answers by status.
async function flood(localAddress, count, make) {
  const statuses = new Map();
  const refusals = [];
  let next = 0;
  const worker = async () => {
    while (next < count) {
      next += 1;
      const { status, reply } = await sendFrom(localAddress, make());
      statuses.set(status, (statuses.get(status) ?? 0) + 1);
      if (status === 429) {
        refusals.push(reply);
      }
    }
  };
  const started = Date.now();
  await Promise.all(Array.from({ length: 16 }, worker));
  return { statuses, refusals, millis: Date.now() - started };
}

test('3,000 requests from one address in a minute meet the limit', { skip }, async () => {
  const { statuses, refusals, millis } = await flood('127.0.0.2', 3000, requests.fetchConfig);
  assert.ok(millis < MINUTE_MS, `the requests took ${millis} ms`);
  assert.deepEqual([...statuses.keys()].sort(), [200, 429]);
  assert.equal(statuses.get(200), RATE_LIMIT_DEFAULT);
  assert.deepEqual(refusals[0], { code: 155, error: `too many requests from 127.0.0.2: ${RATE_LIMIT_DEFAULT} a minute at most` });
  // Another address is still served.
  assert.equal((await sendFrom('127.0.0.3', requests.fetchConfig())).status, 200);
});

test('event rows from one address are limited to a quarter of the requests', { skip }, async () => {
  const rows = RATE_LIMIT_DEFAULT / 4;
  const { statuses } = await flood('127.0.0.4', rows + 50, () => requests.createEventRow('Victories', 'none', EVENT_ROWS.Victories));
  assert.deepEqual(Object.fromEntries(statuses), { 201: rows, 429: 50 });
});
