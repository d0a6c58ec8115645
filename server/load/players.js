// Plays many players at once against one or more Parse Servers, each with the game's own requests in a player's
// mix, and checks that no coin, score or message is lost or counted twice. load.sh starts the servers.
//
//   node players.js --servers URL[,URL...] [--players 200] [--seconds 300] [--pause-ms 0] [--threads 4]
//
// The players are shared among threads, so that the driver is not what limits the servers. As in the game, a
// player sends messages to the players of its latest list of friends, whoever's thread they are in.
'use strict';

const { parseArgs } = require('node:util');
const { Worker, isMainThread, parentPort, workerData } = require('node:worker_threads');
const { requests, EVENT_ROWS, GameClient, succeeded } = require('../game_requests');

const LEVELS = 353;
const START_COINS = 100;
const REQUEST_TIMEOUT_MS = 30000;
// No player makes more requests than this, whatever the time allows.
const REQUESTS_PER_PLAYER_MAX = 200000;
const ERRORS_SHOWN = 10;
const MESSAGE_KINDS = ['MessageAskLives', 'MessageSendLives'];
const EVENT_CLASSES = Object.keys(EVENT_ROWS);
// What a player does between two starts of the game, in proportion: most often a level ends with a score, a
// result row and coins; now and then the friends, the messages or a sync.
const MIX = [
  ['scoreSave', 6], ['eventRow', 6], ['increment', 5], ['sync', 2], ['friends', 2], ['sendMessages', 2],
  ['readMessages', 2], ['config', 1],
];

function pick(random, table) {
  let roll = random() * table.reduce((sum, [, weight]) => sum + weight, 0);
  for (const [name, weight] of table) {
    roll -= weight;
    if (roll < 0) {
      return name;
    }
  }
  return table[0][0];
}

/// A small seeded generator, so that a run can be played again.
function generator(seed) {
  let state = seed >>> 0 || 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 0x100000000;
  };
}

/// All that the players saw, and what they expect the servers to hold.
class Ledger {
  constructor() {
    // The checks after the play are not timed.
    this.playing = true;
    this.timings = new Map();
    this.errors = [];
    this.sentMessages = new Set();
    this.receivedMessages = new Set();
    this.mismatches = [];
  }

  time(kind, millis) {
    if (!this.playing) {
      return;
    }
    if (!this.timings.has(kind)) {
      this.timings.set(kind, []);
    }
    this.timings.get(kind).push(millis);
  }

  fail(kind, text) {
    this.errors.push(`${kind}: ${text}`);
  }

  mismatch(text) {
    this.mismatches.push(text);
  }
}

class Player {
  /// `clients`: one for each server, taken in turn, as a proxy in front of them would spread the requests.
  constructor(index, clients, ledger, options) {
    this.index = index;
    this.clients = clients;
    this.ledger = ledger;
    this.options = options;
    // The ids of other players, as the latest list of friends named them.
    this.friendIds = [];
    this.random = generator(index * 7919 + options.seed);
    this.coins = { moneyInc: START_COINS, moneyDec: 0 };
    this.scores = new Map();
    this.level = 1;
    this.requestsMade = 0;
  }

  async send(kind, request) {
    this.requestsMade += 1;
    let answer;
    try {
      const client = this.clients[(this.index + this.requestsMade) % this.clients.length];
      answer = await client.send(request, { signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS) });
    } catch (error) {
      this.ledger.fail(kind, `${request.method} ${request.path}: ${error.cause?.code ?? error.message}`);
      return null;
    }
    this.ledger.time(kind, answer.millis);
    if (!succeeded(answer)) {
      this.ledger.fail(kind, `${request.method} ${request.path}: ${answer.status} ${JSON.stringify(answer.reply).slice(0, 200)}`);
      return null;
    }
    return answer.reply;
  }

  /// The first start: the configuration, the look-up by advertising id, and the creation of the row.
  async start() {
    await this.send('config', requests.fetchConfig());
    const advId = `load-${this.options.seed}-${this.index}`;
    const found = await this.send('creation', requests.findByAdvertisingId(advId));
    if (!found) {
      return false;
    }
    const created = await this.send('creation', requests.createPlayer({
      name: `Lumi${String(Date.now()).slice(0, 8)}`, avatar: `#def#${this.index % 12}`, email: '', firstName: '',
      lastName: '', ageRange: 0, gender: '', advId, os: 'android', isPaid: false, isCheater: false, ...this.coins,
    }));
    this.id = created?.objectId;
    return Boolean(this.id);
  }

  async play(deadline) {
    while (Date.now() < deadline && this.requestsMade < REQUESTS_PER_PLAYER_MAX) {
      await this[pick(this.random, MIX)]();
      if (this.options.pauseMs > 0) {
        await new Promise(resolve => setTimeout(resolve, this.random() * 2 * this.options.pauseMs));
      }
    }
  }

  async scoreSave() {
    const level = this.level;
    // The game writes a level's best score, and a replay that scored less keeps the best.
    const best = Math.max(1000 + Math.floor(this.random() * 9000), this.scores.get(level) ?? 0);
    if (await this.send('scoreSave', requests.updatePlayer(this.id, { [`s${level}`]: best, bestLevel: level }))) {
      this.scores.set(level, best);
    }
    this.level = this.random() < 0.7 ? Math.min(level + 1, LEVELS) : level;
  }

  async increment() {
    const step = { moneyInc: Math.floor(this.random() * 50), moneyDec: -Math.floor(this.random() * 40) };
    const reply = await this.send('increment', requests.incrementCoins(this.id, step));
    if (!reply) {
      return;
    }
    // Only this player changes its coins, so every reply must carry exactly the totals expected.
    this.coins.moneyInc += step.moneyInc;
    this.coins.moneyDec += step.moneyDec;
    if (reply.moneyInc !== this.coins.moneyInc || reply.moneyDec !== this.coins.moneyDec) {
      this.ledger.mismatch(`player ${this.id}: increment answered ${reply.moneyInc}/${reply.moneyDec}, expected ${this.coins.moneyInc}/${this.coins.moneyDec}`);
      this.coins = { moneyInc: reply.moneyInc, moneyDec: reply.moneyDec };
    }
  }

  /// The merge that a sync makes: the row comes back, and what the device knows better is written to it.
  async sync() {
    const row = await this.send('sync', requests.fetchPlayer(this.id));
    if (row) {
      this.compare(row);
      await this.send('sync', requests.updatePlayer(this.id, { name: `Player ${this.index}`, advId: row.advId }));
    }
  }

  compare(row) {
    if (row.moneyInc !== this.coins.moneyInc || row.moneyDec !== this.coins.moneyDec) {
      this.ledger.mismatch(`player ${this.id}: row holds ${row.moneyInc}/${row.moneyDec} coins, expected ${this.coins.moneyInc}/${this.coins.moneyDec}`);
    }
    for (const [level, score] of this.scores) {
      if (row[`s${level}`] !== score) {
        this.ledger.mismatch(`player ${this.id}: s${level} is ${row[`s${level}`]}, expected ${score}`);
      }
    }
  }

  async friends() {
    const reply = await this.send('friends', requests.findBaseFriends(this.id));
    if (reply) {
      this.friendIds = reply.results.map(row => row.objectId);
    }
  }

  async config() {
    await this.send('config', requests.fetchConfig());
  }

  async eventRow() {
    const className = EVENT_CLASSES[Math.floor(this.random() * EVENT_CLASSES.length)];
    await this.send('eventRow', requests.createEventRow(className, this.id, EVENT_ROWS[className]));
  }

  async sendMessages() {
    const ids = this.friendIds;
    const recipients = ids.length === 0 ? []
      : Array.from({ length: 1 + Math.floor(this.random() * 3) }, () => ids[Math.floor(this.random() * ids.length)]);
    if (recipients.length === 0) {
      return;
    }
    const kind = MESSAGE_KINDS[Math.floor(this.random() * MESSAGE_KINDS.length)];
    const reply = await this.send('messages', requests.sendMessages(this.id, recipients, kind, { name: `Player ${this.index}`, url: '0' }));
    for (const entry of reply ?? []) {
      this.ledger.sentMessages.add(entry.success.objectId);
    }
  }

  async readMessages() {
    const reply = await this.send('messages', requests.findMessages(this.id));
    const ids = (reply?.results ?? []).map(row => row.objectId);
    if (ids.length === 0) {
      return;
    }
    // A message is deleted once read; one that comes again was either not deleted or delivered twice.
    for (const id of ids) {
      if (this.ledger.receivedMessages.has(id)) {
        this.ledger.mismatch(`message ${id} came twice`);
      }
      this.ledger.receivedMessages.add(id);
    }
    await this.send('messages', requests.deleteMessages(ids.slice(0, 50)));
    for (const id of ids.slice(50)) {
      this.ledger.receivedMessages.delete(id);
    }
  }

  /// After the run: the row holds every coin and score, and every message sent to the player has come.
  async finish() {
    const row = await this.send('final check', requests.fetchPlayer(this.id));
    if (row) {
      this.compare(row);
    }
    while (await this.collectRemaining()) {}
  }

  async collectRemaining() {
    const before = this.ledger.receivedMessages.size;
    await this.readMessages();
    return this.ledger.receivedMessages.size > before;
  }
}

function percentile(sorted, share) {
  return sorted.length === 0 ? 0 : sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

/// One thread's players, from their first start to the checks after the play.
async function playThread({ servers, indexes, deadline, options }) {
  const ledger = new Ledger();
  const clients = servers.map(server => new GameClient(server, options.appId));
  const players = indexes.map(index => new Player(index, clients, ledger, options));
  await Promise.all(players.map(async player => (await player.start()) && player.play(deadline)));
  const playEnded = Date.now();
  ledger.playing = false;
  // The checks begin once no thread sends any more messages.
  await new Promise(resolve => {
    parentPort.once('message', resolve);
    parentPort.postMessage({ played: true });
  });
  await Promise.all(players.filter(player => player.id).map(player => player.finish()));
  return {
    playEnded,
    timings: Object.fromEntries(ledger.timings),
    errors: ledger.errors,
    mismatches: ledger.mismatches,
    sentMessages: [...ledger.sentMessages],
    receivedMessages: [...ledger.receivedMessages],
    playersMissing: players.filter(player => !player.id).length,
  };
}

function summary(results, seconds) {
  const timings = new Map();
  for (const result of results) {
    for (const [kind, times] of Object.entries(result.timings)) {
      timings.set(kind, [...(timings.get(kind) ?? []), ...times]);
    }
  }
  const all = [...timings.values()].flat().sort((a, b) => a - b);
  const kinds = Object.fromEntries([...timings].map(([kind, times]) => {
    times.sort((a, b) => a - b);
    return [kind, { requests: times.length, p99Ms: +percentile(times, 0.99).toFixed(1) }];
  }));
  const total = key => results.reduce((sum, result) => sum + (Array.isArray(result[key]) ? result[key].length : result[key]), 0);
  // A message may go to a player of another thread, who reads it there.
  const received = new Set(results.flatMap(result => result.receivedMessages));
  const sent = results.flatMap(result => result.sentMessages);
  return {
    requests: all.length,
    seconds: +seconds.toFixed(1),
    requestsPerSecond: +(all.length / seconds).toFixed(1),
    p50Ms: +percentile(all, 0.5).toFixed(1),
    p99Ms: +percentile(all, 0.99).toFixed(1),
    maxMs: +(all.at(-1) ?? 0).toFixed(1),
    errors: total('errors'),
    mismatches: total('mismatches'),
    messagesSent: sent.length,
    messagesLost: sent.filter(id => !received.has(id)).length,
    playersMissing: total('playersMissing'),
    kinds,
  };
}

/// Starts a thread of players: `played` resolves when its play has ended, and `check()` to its results.
function runThread(data) {
  const worker = new Worker(__filename, { workerData: data });
  const failed = new Promise((resolve, reject) => {
    worker.once('error', reject);
    worker.once('exit', code => reject(new Error(`a thread of players ended with ${code}`)));
  });
  const next = () => Promise.race([new Promise(resolve => worker.once('message', resolve)), failed]);
  return {
    played: next(),
    check() {
      const results = next();
      worker.postMessage('check');
      return results;
    },
  };
}

async function playThreads(count, dataOf) {
  const threads = Array.from({ length: count }, (_, thread) => runThread(dataOf(thread)));
  await Promise.all(threads.map(thread => thread.played));
  return Promise.all(threads.map(thread => thread.check()));
}

async function main() {
  const { values } = parseArgs({
    options: {
      servers: { type: 'string' },
      players: { type: 'string', default: '200' },
      seconds: { type: 'string', default: '300' },
      'pause-ms': { type: 'string', default: '0' },
      threads: { type: 'string', default: '4' },
      seed: { type: 'string', default: String(Date.now() % 100000) },
    },
  });
  const servers = (values.servers ?? '').split(',').filter(Boolean);
  if (servers.length === 0) {
    throw new Error('--servers names no server');
  }
  const options = { seed: Number(values.seed), pauseMs: Number(values['pause-ms']), appId: process.env.LUMORA_APP_ID };
  const players = Number(values.players);
  const threads = Math.max(1, Math.min(Number(values.threads), players));
  const started = Date.now();
  const deadline = started + Number(values.seconds) * 1000;
  const results = await playThreads(threads, thread => ({
    servers, deadline, options,
    indexes: Array.from({ length: players }, (_, index) => index).filter(index => index % threads === thread),
  }));
  const seconds = (Math.max(...results.map(result => result.playEnded)) - started) / 1000;

  const result = { servers: servers.length, players, threads, ...summary(results, seconds) };
  console.log(JSON.stringify(result, null, 2));
  for (const text of results.flatMap(each => [...each.errors, ...each.mismatches]).slice(0, ERRORS_SHOWN)) {
    console.error(`load: ${text}`);
  }
  const sound = result.errors === 0 && result.mismatches === 0 && result.messagesLost === 0 && result.playersMissing === 0;
  console.log(sound ? 'load: no error, nothing lost or counted twice' : 'load: FAILED');
  process.exitCode = sound ? 0 : 1;
}

if (isMainThread) {
  main().catch(error => {
    console.error(error);
    process.exit(1);
  });
} else {
  playThread(workerData).then(result => parentPort.postMessage(result));
}
