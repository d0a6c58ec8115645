// The server opens what the game asks of it and nothing more. Run beside a server of with-server.sh, which names
// it through the environment; without one, the tests are skipped.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test, before } = require('node:test');
const { requests, EVENT_ROWS, GameClient, succeeded, playerPointer } = require('../game_requests');

const origin = process.env.LUMORA_TEST_DATABASE_URL;
const skip = origin ? false : 'no server to test against';
const appId = process.env.LUMORA_APP_ID;
const masterKey = () => fs.readFileSync(process.env.LUMORA_TEST_DATABASE_KEY_FILE, 'utf8').trim();

const game = new GameClient(origin, appId);
let operator;
const ids = {};

async function ok(client, request) {
  const answer = await client.send(request);
  assert.ok(succeeded(answer), `${request.method} ${request.path}: ${JSON.stringify(answer.reply)}`);
  return answer.reply;
}

before(async () => {
  if (skip) {
    return;
  }
  operator = new GameClient(origin, appId, { 'X-Parse-Master-Key': masterKey() });
  await ok(operator, { method: 'DELETE', path: '/1/purge/_User' });
  ids.player = (await ok(game, requests.createPlayer({ name: 'Lumi12345678', moneyInc: 100, moneyDec: 0, s1: 10 }))).objectId;
  ids.friend = (await ok(game, requests.createPlayer({ name: 'Bo', moneyInc: 100, moneyDec: 0, s1: 20 }))).objectId;
  const sent = await ok(game, requests.sendMessages(ids.friend, [ids.player], 'MessageSendLives', { name: 'Bo', url: '0' }));
  ids.message = sent[0].success.objectId;
  // Users, and their sessions, exist only when the operators make them.
  await ok(operator, { method: 'POST', path: '/1/users', body: { username: 'ann', password: 'secret' } });
  ids.session = (await ok(operator, { method: 'GET', path: '/1/login', query: 'username=ann&password=secret' }))
    .sessionToken;
});

test('the game\'s own requests pass', { skip }, async () => {
  const gameRequests = [
    requests.fetchConfig(),
    requests.findByAdvertisingId('device-1'),
    requests.findBySocialId('101'),
    requests.fetchPlayer(ids.player),
    requests.updatePlayer(ids.player, { name: 'Ann', s1: 30, s999: 1, bestLevel: 1, extraDiamonds: 0, isPaid: false }),
    requests.incrementCoins(ids.player, { moneyInc: 10, moneyDec: -5 }),
    requests.findBaseFriends(ids.player),
    requests.findMessages(ids.player),
    requests.sendMessages(ids.player, [ids.friend], 'MessageAskLives', { name: 'Ann', url: '#def#3' }),
    ...Object.entries(EVENT_ROWS).map(([className, row]) => requests.createEventRow(className, ids.player, row)),
  ];
  for (const request of gameRequests) {
    await ok(game, request);
  }
  const received = (await ok(game, requests.findMessages(ids.friend))).results.map(row => row.objectId);
  await ok(game, requests.deleteMessages(received));
});

test('the operators pass where players may not', { skip }, async () => {
  await ok(operator, { method: 'GET', path: '/1/schemas' });
  await ok(operator, { method: 'PUT', path: '/1/config', body: { params: { levelsXmlUrl: '' } } });
});

// Each of these worked before the guard: each is something that no player needs, and that a stranger can abuse.
const refused = [
  ['sign-up', () => ({ method: 'POST', path: '/1/users', body: { username: 'eve', password: 'x' } })],
  ['anonymous user', () => ({ method: 'POST', path: '/1/users', body: { authData: { anonymous: { id: 'f0e1d2c3-0000-4000-8000-000000000001' } } } })],
  ['login', () => ({ method: 'GET', path: '/1/login', query: 'username=ann&password=secret' })],
  ['file upload', () => ({ method: 'POST', path: '/1/files/page.txt', body: 'hosted here', session: true })],
  ['installation', () => ({ method: 'POST', path: '/1/installations', body: { deviceType: 'android', installationId: 'f0e1d2c3-0000-4000-8000-000000000002' } })],
  ['role', () => ({ method: 'POST', path: '/1/roles', body: { name: 'Owners', ACL: { '*': { read: true } } } })],
  ['analytics event', () => ({ method: 'POST', path: '/1/events/AppOpened', body: {} })],
  ['health probe', () => ({ method: 'GET', path: '/1/health' })],
  ['foreign class', () => ({ method: 'POST', path: '/1/classes/Stranger', body: { blob: 'x' } })],
  ['foreign column', () => requests.createPlayer({ name: 'Eve', blob: 'x'.repeat(1000) })],
  ['foreign operation', () => requests.updatePlayer(ids.player, { s1: { __op: 'Delete' } })],
  ['oversized row', () => requests.createPlayer({ name: 'x'.repeat(1024 * 1024) })],
  ['reading event rows', () => ({ method: 'GET', path: '/1/classes/Devices' })],
  ['event rows through a method override', () => ({ method: 'POST', path: '/1/classes/Victories', body: { _method: 'GET' } })],
  ['a condition that reads another class', () => ({
    method: 'GET', path: '/1/classes/Player',
    query: `where=${encodeURIComponent(JSON.stringify({ advId: { $select: { query: { className: 'Devices', where: {} }, key: 'uniqueId' } } }))}`,
  })],
  ['more rows than a page', () => ({ method: 'GET', path: '/1/classes/Player', query: 'limit=100000' })],
  ['query options the game never sends', () => ({ method: 'GET', path: '/1/classes/Message', query: 'include=fromPlayer&keys=fromName' })],
  ['deleting a player', () => ({ method: 'DELETE', path: `/1/classes/Player/${ids.friend}` })],
  ['rewriting a message', () => ({ method: 'PUT', path: `/1/classes/Message/${ids.message}`, body: { text: 'MessageSendLives' } })],
  ['deleting a message outside a batch', () => ({ method: 'DELETE', path: `/1/classes/Message/${ids.message}` })],
  ['a foreign class in a batch', () => ({ method: 'POST', path: '/1/batch', body: { requests: [{ method: 'POST', path: '/1/classes/Stranger', body: {} }] } })],
  ['deleting a player in a batch', () => ({ method: 'POST', path: '/1/batch', body: { requests: [{ method: 'DELETE', path: `/1/classes/Player/${ids.player}` }] } })],
  ['a batch longer than the game sends', () => requests.sendMessages(ids.player, Array(51).fill(ids.friend), 'MessageSendLives', { name: 'Ann', url: '0' })],
  ['cloud function', () => ({ method: 'POST', path: '/1/functions/hello', body: {} })],
  ['background job', () => ({ method: 'POST', path: '/1/jobs/cleanup', body: {} })],
  ['web hooks', () => ({ method: 'GET', path: '/1/hooks/functions' })],
  ['push', () => ({ method: 'POST', path: '/1/push', body: { where: {}, data: { alert: 'hi' } } })],
  ['the session\'s user', () => ({ method: 'GET', path: '/1/users/me', session: true })],
  ['sessions', () => ({ method: 'GET', path: '/1/sessions', session: true })],
  ['password reset', () => ({ method: 'POST', path: '/1/requestPasswordReset', body: { email: 'ann@example.com' } })],
  ['schemas as a player', () => ({ method: 'GET', path: '/1/schemas' })],
  ['purging a class', () => ({ method: 'DELETE', path: '/1/purge/Player' })],
  ['server information', () => ({ method: 'GET', path: '/1/serverInfo' })],
  ['a pattern condition', () => ({
    method: 'GET', path: '/1/classes/Player', query: `where=${encodeURIComponent(JSON.stringify({ name: { $regex: '^(a+)+$' } }))}`,
  })],
  ['a condition on another query', () => ({
    method: 'GET', path: '/1/classes/Message',
    query: `where=${encodeURIComponent(JSON.stringify({ toPlayer: { $inQuery: { className: 'Player', where: {} } } }))}`,
  })],
  ['a method override in a batch', () => ({
    method: 'POST', path: '/1/batch',
    body: { requests: [{ method: 'POST', path: '/1/classes/Message', body: { _method: 'GET' } }] },
  })],
  // A column's first value fixes its type: one wrong value would make the game's own writes of it fail.
  ...[
    ['a text score', { s5: 'text' }],
    ['a pointer for the best level', { bestLevel: playerPointer('x') }],
    ['a number for a name', { name: 5 }],
    ['a number for a truth', { isPaid: 1 }],
    ['a fraction of a score', { s6: 1.5 }],
    ['a null score', { s7: null }],
    ['a step on a score', { s8: { __op: 'Increment', amount: 1 } }],
    ['a text for the coins', { moneyInc: '100' }],
  ].map(([name, columns]) => [`poisoning the players' columns: ${name}`, () => requests.createPlayer(columns)]),
  ['poisoning a message\'s recipient', () => ({
    method: 'POST', path: '/1/batch', body: { requests: [{ method: 'POST', path: '/1/classes/Message', body: { toPlayer: 'x' } }] },
  })],
  ...[
    ['Victories', { score: 'high' }],
    ['Errors', { errorData1: 'text' }],
    ['Devices', { name: 5 }],
    ['IAPs', { playerId: 'x' }],
    ['Failures', { levelNum: playerPointer('x') }],
  ].map(([className, columns]) => [`poisoning ${className}`, () => ({ method: 'POST', path: `/1/classes/${className}`, body: columns })]),
];

for (const [name, make] of refused) {
  test(`refused: ${name}`, { skip }, async () => {
    const { session, ...request } = make();
    const client = session
      ? new GameClient(origin, appId, { 'X-Parse-Session-Token': ids.session, 'Content-Type': 'text/plain' })
      : game;
    const answer = await client.send(request);
    assert.ok(!succeeded(answer) && [400, 403].includes(answer.status), `${name}: ${answer.status} ${JSON.stringify(answer.reply)}`);
    assert.ok([107, 119].includes(answer.reply.code), `${name}: ${JSON.stringify(answer.reply)}`);
  });
}

test('what was refused left the rows as they were', { skip }, async () => {
  const friend = await ok(operator, requests.fetchPlayer(ids.friend));
  assert.equal(friend.name, 'Bo');
  // No column took a stranger's type.
  await ok(game, requests.updatePlayer(ids.friend, { s5: 1, s6: 2, s7: 3, s8: 4, bestLevel: 2, name: 'Bo', isPaid: true }));
  await ok(game, requests.sendMessages(ids.player, [ids.friend], 'MessageSendLives', { name: 'Ann', url: '0' }));
  for (const [className, row] of Object.entries(EVENT_ROWS)) {
    const numbers = className === 'Errors' ? { errorData1: 1.5, errorData2: 7 } : {};
    await ok(game, requests.createEventRow(className, ids.player, { ...row, ...numbers }));
  }
  const message = await ok(operator, { method: 'GET', path: `/1/classes/Message/${ids.message}` });
  assert.deepEqual(message.toPlayer, playerPointer(ids.player));
  const classes = (await ok(operator, { method: 'GET', path: '/1/schemas' })).results.map(schema => schema.className);
  assert.ok(!classes.includes('Stranger'), classes.join(' '));
  const users = await ok(operator, { method: 'GET', path: '/1/users' });
  assert.deepEqual(users.results.map(user => user.username), ['ann']);
});
