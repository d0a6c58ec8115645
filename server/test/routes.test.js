// The server opens what the game asks of it and nothing more. Run beside a server of with-server.sh, which names
// it through the environment; without one, the tests are skipped.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test, before } = require('node:test');
const path = require('node:path');
const { requests, EVENT_ROWS, GameClient, succeeded, playerPointer } = require('../game_requests');
const { COIN_STEP_MAX } = require('../guard');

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
    requests.updatePlayer(ids.player, { name: 'Ann', s1: 30, s399: 1, bestLevel: 1, extraDiamonds: 0, isPaid: false }),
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
  // What others are shown of a row stays short enough for a list of fifty to be read.
  ['a name longer than a name', () => requests.updatePlayer(ids.player, { name: 'x'.repeat(101) })],
  ['a picture address longer than an address', () => requests.updatePlayer(ids.player, { avatar: `https://${'x'.repeat(512)}` })],
  ['a social id longer than an id', () => requests.createPlayer({ fbId: '1'.repeat(65) })],
  ['a score of eight digits', () => requests.updatePlayer(ids.player, { s1: 10000000 })],
  ['a score below nothing', () => requests.updatePlayer(ids.player, { s1: -1 })],
  ['a score of a level beyond the road', () => requests.updatePlayer(ids.player, { s400: 1 })],
  ['a sender\'s picture longer than an address', () => requests.sendMessages(ids.player, [ids.friend], 'MessageSendLives', { name: 'Ann', url: 'x'.repeat(513) })],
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
  // Only the game's own queries, each with its limit.
  ...[
    ['every player', 'Player', {}, ''],
    ['players by name', 'Player', { name: { $in: ['Bo'] } }, ''],
    ['base friends after the first page', 'Player',
      { fbId: { $exists: false }, objectId: { $nin: ['a'] }, s1: { $exists: true } }, '&order=-updatedAt&limit=50&skip=50'],
    ['base friends past a list of those seen', 'Player',
      { fbId: { $exists: false }, objectId: { $nin: ['a', 'b'] }, s1: { $exists: true } }, '&order=-updatedAt&limit=50'],
    ['base friends without a limit', 'Player',
      { fbId: { $exists: false }, objectId: { $nin: ['a'] }, s1: { $exists: true } }, '&order=-updatedAt'],
    ['more base friends than a list', 'Player',
      { fbId: { $exists: false }, objectId: { $nin: ['a'] }, s1: { $exists: true } }, '&order=-updatedAt&limit=51'],
    ['base friends oldest first', 'Player',
      { fbId: { $exists: false }, objectId: { $nin: ['a'] }, s1: { $exists: true } }, '&order=updatedAt&limit=50'],
    ['friends by social id with more conditions', 'Player',
      { fbId: { $in: ['101'] }, s1: { $exists: true }, email: { $exists: true } }, '&order=-updatedAt&limit=50'],
    ['rows without an advertising id', 'Player', { advId: { $in: [''] } }, '&order=-updatedAt'],
    ['rows of many advertising ids', 'Player', { advId: { $in: ['device-1', 'device-2'] } }, '&order=-updatedAt'],
    ['rows without a social id', 'Player', { fbId: { $in: [''] } }, ''],
    ['a look-up with a limit', 'Player', { fbId: { $in: ['101'] } }, '&limit=100'],
    ['every message', 'Message', {}, ''],
    ['messages of every player', 'Message', { toPlayer: { $exists: true } }, ''],
  ].map(([name, className, condition, options]) =>
    [`query: ${name}`, () => ({ method: 'GET', path: `/1/classes/${className}`, query: `where=${encodeURIComponent(JSON.stringify(condition))}${options}` })]),
  ['a query without a condition', () => ({ method: 'GET', path: '/1/classes/Message', query: 'order=-updatedAt' })],
  // The game's own queries, word for word, with something of a stranger's added.
  ...[
    ['counting the base friends', '&count=1'],
    ['the base friends\' private columns', '&keys=email,advId,moneyInc'],
  ].map(([name, added]) => [`query: ${name}`, () => {
    const request = requests.findBaseFriends(ids.player);
    return { ...request, query: request.query + added };
  }]),
  ...[
    ['an alternative beside the base friends\' condition', {
      fbId: { $exists: false }, objectId: { $nin: ['a'] }, s1: { $exists: true }, $or: [{ moneyInc: { $gte: 0 } }],
    }, '&order=-updatedAt&limit=50'],
    ['every row that has an advertising id', { advId: { $exists: true } }, '&order=-updatedAt'],
  ].map(([name, condition, options]) =>
    [`query: ${name}`, () => ({ method: 'GET', path: '/1/classes/Player', query: `where=${encodeURIComponent(JSON.stringify(condition))}${options}` })]),
  ['aggregation', () => ({ method: 'GET', path: '/1/aggregate/Player', query: `pipeline=${encodeURIComponent('[{"$project":{"email":1}}]')}` })],
  ['another player\'s flags through a batch', () => ({
    method: 'POST', path: '/1/batch',
    body: { requests: [{ method: 'PUT', path: `/1/classes/Player/${ids.friend}`, body: { isCheater: true, email: 'eve@example.com', fbId: 'eve' } }] },
  })],
  ['a batch as one transaction', () => {
    const request = requests.deleteMessages([ids.message]);
    return { ...request, body: { ...request.body, transaction: true } };
  }],
  // Coins move only in steps that the game can make.
  ...[
    ['a million coins gained', { moneyInc: 1000000, moneyDec: 0 }],
    ['a gain past the bound', { moneyInc: COIN_STEP_MAX + 1, moneyDec: 0 }],
    ['a spend past the bound', { moneyInc: 0, moneyDec: -COIN_STEP_MAX - 1 }],
    ['a gain taken back', { moneyInc: -5, moneyDec: 0 }],
    ['a spend given back', { moneyInc: 0, moneyDec: 5 }],
  ].map(([name, step]) => [`coins: ${name}`, () => requests.incrementCoins(ids.player, step)]),
  ['coins: a total set outright', () => requests.updatePlayer(ids.player, { moneyInc: 1000000 })],
  ['coins: a new row that has spent less than nothing', () => requests.createPlayer({ moneyInc: 40, moneyDec: 100 })],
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
  const own = await ok(operator, requests.fetchPlayer(ids.player));
  assert.ok(own.moneyInc <= 200 && own.moneyDec >= -100 && own.moneyDec <= 0, `${own.moneyInc} ${own.moneyDec}`);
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

// What a stranger learns from the game's own requests, word for word, and what it can do with it.
test('a stranger sees other players as the game shows them, and cannot act as them', { skip }, async () => {
  const victim = (await ok(game, requests.createPlayer({
    name: 'Vera', avatar: '#def#4', email: 'vera@example.com', firstName: 'Vera', lastName: 'Volkova', gender: 'f',
    ageRange: 21, advId: 'vera-phone', os: 'android', isPaid: true, isCheater: false, moneyInc: 500, moneyDec: -20,
    s1: 100, s2: 200, bestLevel: 2,
  }))).objectId;
  const stranger = (await ok(game, requests.createPlayer({ name: 'Eve', moneyInc: 40, moneyDec: 0, s1: 1 }))).objectId;

  const listed = (await ok(game, requests.findBaseFriends(stranger))).results.find(row => row.name === 'Vera');
  assert.deepEqual(listed, { objectId: listed.objectId, name: 'Vera', avatar: '#def#4', s1: 100, s2: 200, bestLevel: 2 });
  assert.notEqual(listed.objectId, victim);
  assert.match(listed.objectId, /^[A-Za-z0-9]{10}$/);

  // The listed id opens nothing...
  const read = await game.send(requests.fetchPlayer(listed.objectId));
  assert.equal(read.reply.code, 101, JSON.stringify(read.reply));
  for (const request of [
    requests.incrementCoins(listed.objectId, { moneyInc: 100, moneyDec: 0 }),
    requests.updatePlayer(listed.objectId, { name: 'Owned', isCheater: true }),
  ]) {
    assert.ok(!succeeded(await game.send(request)), `${request.method} ${request.path} passed`);
  }
  assert.deepEqual((await ok(game, requests.findMessages(listed.objectId))).results, []);
  const row = await ok(operator, requests.fetchPlayer(victim));
  assert.deepEqual([row.name, row.moneyInc, row.moneyDec, row.isCheater], ['Vera', 500, -20, false]);
  // ...nor does a million on the stranger's own row.
  const greedy = await game.send(requests.incrementCoins(stranger, { moneyInc: 1000000, moneyDec: 0 }));
  assert.equal(greedy.status, 403, JSON.stringify(greedy.reply));
  assert.equal((await ok(operator, requests.fetchPlayer(stranger))).moneyInc, 40);
  const log = fs.readFileSync(path.join(process.env.LUMORA_TEST_DATABASE_DIR, 'parse', 'parse.0.log'), 'utf8');
  assert.ok(log.split('\n').some(line => line.includes(`/classes/Player/${stranger}`) && line.includes('1000000')), log);

  // ...but addresses a message, which comes from the sender under the id that the lists show.
  await ok(game, requests.sendMessages(stranger, [listed.objectId], 'MessageAskLives', { name: 'Eve', url: '0' }));
  const inbox = (await ok(game, requests.findMessages(victim))).results;
  assert.equal(inbox.length, 1);
  const strangerListed = (await ok(game, requests.findBaseFriends(victim))).results.find(each => each.name === 'Eve');
  assert.equal(inbox[0].fromPlayer.objectId, strangerListed.objectId);
  await ok(game, requests.sendMessages(victim, [inbox[0].fromPlayer.objectId], 'MessageSendLives', { name: 'Vera', url: '4' }));
  assert.equal((await ok(game, requests.findMessages(stranger))).results.length, 1);
  await ok(game, requests.deleteMessages(inbox.map(message => message.objectId)));
});

// A stranger may send a refused step as often as the rate limit lets him: each must cost the log a short line.
test('a refused coin step is logged in a short line, however large its row', { skip }, async () => {
  const own = (await ok(game, requests.createPlayer({ name: 'Max', moneyInc: 0, moneyDec: 0 }))).objectId;
  const file = path.join(process.env.LUMORA_TEST_DATABASE_DIR, 'parse', 'parse.0.log');
  const before = fs.statSync(file).size;
  const request = requests.incrementCoins(own, { moneyInc: 2000000, moneyDec: 0 });
  const answer = await game.send({ ...request, body: { ...request.body, name: 'x'.repeat(200 * 1024) } });
  assert.equal(answer.status, 403, JSON.stringify(answer.reply));
  const added = fs.readFileSync(file, 'utf8').slice(before);
  assert.ok(added.length < 1000, `the log grew by ${added.length} characters`);
  assert.match(added, new RegExp(`/classes/Player/${own}.*2000000`));
});

test('the own row is looked up whole, and one row at a time', { skip }, async () => {
  const columns = { name: 'Twin', advId: 'twin-phone', email: 'twin@example.com', moneyInc: 40, moneyDec: 0 };
  await ok(game, requests.createPlayer(columns));
  const newer = (await ok(game, requests.createPlayer(columns))).objectId;
  const found = (await ok(game, requests.findByAdvertisingId('twin-phone'))).results;
  assert.deepEqual(found.map(row => [row.objectId, row.email]), [[newer, 'twin@example.com']]);
});

test('a coin step can carry what the shipped catalogue sells at once, many times over', () => {
  const config = fs.readFileSync(path.join(__dirname, '..', '..', 'data', 'config.xml'), 'utf8');
  const products = [...config.matchAll(/<product [^>]*>/g)].map(([tag]) =>
    Object.fromEntries([...tag.matchAll(/(\w+)="([^"]*)"/g)].map(([, key, value]) => [key, value])));
  const coinPacks = products.filter(product => product.type !== '0').map(product => Number(product.qty));
  const prices = products.filter(product => product.type === '0').map(product => Number(product.qty) * Number(product.price));
  assert.ok(coinPacks.length > 0 && prices.length > 0);
  assert.ok(10 * Math.max(...coinPacks) <= COIN_STEP_MAX, `the largest pack holds ${Math.max(...coinPacks)} coins`);
  assert.ok(10 * Math.max(...prices) <= COIN_STEP_MAX, `the dearest purchase costs ${Math.max(...prices)} coins`);
});
