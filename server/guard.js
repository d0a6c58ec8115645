// The door in front of Parse Server. The game authenticates no player, so whoever reaches the server speaks with
// the game's rights: those rights are cut down here to the requests that the game makes, on its own classes and
// columns, and everything else (sign-up, logins, file uploads, cloud code, other classes...) is refused before
// Parse Server sees it. The operators' master key passes everything.
//
// What the server answers is cut down as well: another player is seen as the game shows other players, by name,
// avatar and scores, under a sealed id (sealed_ids.js); a query is one of the game's own, with its own limit; a
// coin step is one that the game can make; and one address may send only so much in a minute.
'use strict';

const crypto = require('node:crypto');
const express = require('express');
const { rateLimit } = require('express-rate-limit');
const { SealedIds } = require('./sealed_ids');

const ROW_ID = '[A-Za-z0-9]{1,32}';
// The game keeps a score for each of its 340 levels of the road: a column up to s399 leaves room for more.
const SCORE_COLUMN = /^s(0|[1-9][0-9]?|[1-3][0-9]{2})$/;

// What each column may hold. Parse Server fixes a column's type at its first write, so one wrong value from a
// stranger would make every later write of the game's own fail: each column takes only what the game writes in it.
const isText = value => typeof value === 'string';
const isWhole = value => Number.isInteger(value);
const isNumber = value => typeof value === 'number';
const isTruth = value => typeof value === 'boolean';
const isTextOrNull = value => value === null || isText(value);

// What other players are shown of a row, a list of fifty at a time, must stay well within what the game reads of
// one reply: a name and a picture's address of a sensible length, and scores of at most seven digits (the best
// level asks for 215,000 for three stars). Without these bounds, a few rows written to be long would make every
// player's list of friends too long to read.
const NAME_MAX = 100;
const SOCIAL_ID_MAX = 64;
const ADDRESS_MAX = 512;
const TEXT_MAX = 1000;
const SCORE_MAX = 9999999;
const isTextUpTo = length => value => isText(value) && value.length <= length;
const isScore = value => isWhole(value) && value >= 0 && value <= SCORE_MAX;

function isPlainObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isPlayerPointer(value) {
  return isPlainObject(value) && Object.keys(value).length === 3 && value.__type === 'Pointer' &&
    value.className === 'Player' && typeof value.objectId === 'string';
}

// The largest step of coins that the game sends in one request. A gain is booked and sent at once: a coin pack
// bought for money (900 coins at most in the shipped catalogue), a free pack or a refund of a price; gains that
// could not be sent wait and go together with the next step. A spend is one price in coins (18 at most: three
// boosters at 6). Ten thousand either way holds eleven of the largest packs waiting at once, and refuses a step
// that no player can have earned.
const COIN_STEP_MAX = 10000;

// A coin total is set when the row is made and then only stepped: gains up, spends down, one column each.
const coinColumn = sign => value => isWhole(value) && Math.sign(value) !== -sign;
const isCoinStep = value => isPlainObject(value) && Object.keys(value).length === 2 && value.__op === 'Increment' &&
  isWhole(value.amount);

const columnsOf = (check, names) => Object.fromEntries(names.map(name => [name, check]));

const PLAYER_COLUMNS = {
  fbId: isTextUpTo(SOCIAL_ID_MAX),
  name: isTextUpTo(NAME_MAX),
  avatar: isTextUpTo(ADDRESS_MAX),
  ...columnsOf(isTextUpTo(TEXT_MAX), ['email', 'firstName', 'lastName', 'gender', 'advId', 'os']),
  ...columnsOf(isWhole, ['ageRange', 'bestLevel', 'extraDiamonds']),
  ...columnsOf(isTruth, ['isPaid', 'isCheater']),
  moneyInc: coinColumn(1),
  moneyDec: coinColumn(-1),
};
const COIN_SIGNS = { moneyInc: 1, moneyDec: -1 };
const MESSAGE_COLUMNS = {
  ...columnsOf(isPlayerPointer, ['toPlayer', 'fromPlayer']),
  text: isTextUpTo(TEXT_MAX),
  fromFbId: isTextUpTo(SOCIAL_ID_MAX),
  fromName: isTextUpTo(NAME_MAX),
  fromUrl: isTextUpTo(ADDRESS_MAX),
};
const LEVEL_RESULT_COLUMNS = columnsOf(isWhole,
  ['levelNum', 'levelVersion', 'score', 'stars', 'progress', 'continues', 'powerup']);
const PURCHASE_COLUMNS = {
  ...columnsOf(isWhole, ['levelNum', 'maxDoneLevel', 'goldAdded', 'goldLeft']),
  ...columnsOf(isText, ['location', 'product']),
};
const ERROR_COLUMNS = {
  ...columnsOf(isText, [
    'eventType', 'class', 'action', 'errorText', 'errorData0', 'os', 'target', 'socialNetwork', 'appVersion',
    'configVersion', 'productsVersion', 'levelsVersion',
  ]),
  ...columnsOf(isNumber, ['errorData1', 'errorData2', 'errorData3', 'errorData4']),
};
// The rows that analytics writes and never reads back.
const EVENT_CLASSES = {
  Victories: LEVEL_RESULT_COLUMNS,
  Failures: LEVEL_RESULT_COLUMNS,
  Errors: ERROR_COLUMNS,
  IAPs: PURCHASE_COLUMNS,
  ItemsPurchased: PURCHASE_COLUMNS,
  Devices: columnsOf(isTextOrNull, ['name', 'os', 'uniqueId']),
};
const CLASS_COLUMNS = {
  Player: PLAYER_COLUMNS,
  Message: MESSAGE_COLUMNS,
  ...Object.fromEntries(
    Object.entries(EVENT_CLASSES).map(([className, columns]) => [className, { ...columns, playerId: isPlayerPointer }])),
};
const GAME_CLASSES = Object.keys(CLASS_COLUMNS);

function columnCheck(className, column) {
  if (Object.hasOwn(CLASS_COLUMNS[className], column)) {
    return CLASS_COLUMNS[className][column];
  }
  return className === 'Player' && SCORE_COLUMN.test(column) ? isScore : undefined;
}

// Each request that the game makes: the method, the path under the mount point, and what its body writes.
// `find` names the class that a query reads; `batch` marks the one route whose body holds more requests; `steps`,
// the update of a row, which steps the coins rather than setting them; `rows`, the rows that pile up unread.
const ROUTES = [
  { method: 'GET', path: '/config' },
  { method: 'GET', path: '/classes/Player', find: 'Player' },
  { method: 'GET', path: `/classes/Player/${ROW_ID}` },
  { method: 'POST', path: '/classes/Player', writes: 'Player' },
  { method: 'PUT', path: `/classes/Player/${ROW_ID}`, writes: 'Player', steps: true },
  { method: 'GET', path: '/classes/Message', find: 'Message' },
  { method: 'POST', path: '/batch', batch: true },
  ...Object.keys(EVENT_CLASSES).map(className =>
    ({ method: 'POST', path: `/classes/${className}`, writes: className, rows: true })),
  // The configuration's files, which only the operators upload.
  { method: 'GET', path: '/files/[^/]+/[^/]+' },
].map(route => ({ ...route, pattern: new RegExp(`^${route.path}$`) }));

// What a batch may hold: the messages that players send each other, and their deletion once read.
const BATCH_ROUTES = [
  { method: 'POST', path: '/1/classes/Message', writes: 'Message' },
  { method: 'DELETE', path: `/1/classes/Message/${ROW_ID}` },
].map(route => ({ ...route, pattern: new RegExp(`^${route.path}$`) }));
const BATCH_LIMIT = 50;

// The game's queries, each with the conditions that it writes and the options that follow them. `limit` is the
// most rows that it may ask for, or that the server answers when it asks for none; `rows` says whose rows the
// answer holds: the player's own, other players', or the messages sent to the player.
const NEWEST_FIRST = '-updatedAt';
const isId = value => isText(value) && value !== '';
const isOneOf = check => value => isPlainObject(value) && Object.keys(value).length === 1 && Array.isArray(value.$in) &&
  value.$in.length > 0 && value.$in.every(check);
const isOne = (operator, check) => value => isPlainObject(value) && Object.keys(value).length === 1 &&
  Array.isArray(value[operator]) && value[operator].length === 1 && check(value[operator][0]);
const isPresence = wanted => value => isPlainObject(value) && Object.keys(value).length === 1 &&
  value.$exists === wanted;
const QUERIES = {
  Player: [
    // Its own row, at start-up: the first row of its advertising id, newest first, or of its social id.
    { name: 'by advertising id', where: { advId: isOne('$in', isId) }, order: NEWEST_FIRST, limit: 1, rows: 'own' },
    { name: 'by social id', where: { fbId: isOne('$in', isId) }, limit: 1, rows: 'own' },
    { name: 'friends by social id', where: { fbId: isOneOf(isText), s1: isPresence(true) }, order: NEWEST_FIRST,
      limit: 50, asks: true, rows: 'others' },
    { name: 'base friends', where: { fbId: isPresence(false), objectId: isOne('$nin', isText), s1: isPresence(true) },
      order: NEWEST_FIRST, limit: 50, asks: true, rows: 'others' },
  ],
  Message: [
    // The game deletes the messages that it has read, 50 at a time; the rest come with the next load.
    { name: 'messages', where: { toPlayer: value => isPlayerPointer(value) && isId(value.objectId) }, limit: 100,
      rows: 'messages' },
  ],
};
// The columns of another player's row that the game reads: what the friends' lists and the best scores show. The
// game reads a level's score from any column whose name is an "s" of either case and digits, and what follows them.
const SHOWN_COLUMNS = new Set(['fbId', 'name', 'avatar', 'bestLevel']);
const SHOWN_SCORE = /^[sS][0-9]/;
// The largest body that the game sends is a player's row with a score on every level, about 20 kB.
const BODY_LIMIT = '256kb';

const FORBIDDEN = 119;
const INVALID_JSON = 107;
const REQUEST_LIMIT_EXCEEDED = 155;

// A few dozen players behind one address (a carrier's, a school's) send about three requests a minute each in play,
// and a dozen when the game starts. Event rows and messages are a quarter of that.
const RATE_LIMIT_DEFAULT = 1200;
const ROWS_SHARE = 4;
const RATE_WINDOW_MS = 60 * 1000;

class Refusal extends Error {
  /// `logged`: the refusal goes to the server's log, as a sign of a stranger at work.
  constructor(message, code = FORBIDDEN, { status = code === INVALID_JSON ? 400 : 403, logged = false } = {}) {
    super(message);
    this.code = code;
    this.status = status;
    this.logged = logged;
  }
}

function matchRoute(routes, method, path) {
  return routes.find(route => route.method === method && route.pattern.test(path));
}

function checkColumns(className, body, { steps = false } = {}) {
  if (!isPlainObject(body)) {
    throw new Refusal('a row must be an object', INVALID_JSON);
  }
  for (const [column, value] of Object.entries(body)) {
    const check = columnCheck(className, column);
    if (!check) {
      throw new Refusal(`${className} has no column ${column}`);
    }
    if (steps && Object.hasOwn(COIN_SIGNS, column)) {
      checkCoinStep(column, value);
    } else if (!check(value)) {
      throw new Refusal(`${className}.${column} takes no such value`);
    }
  }
}

function checkCoinStep(column, value) {
  if (!isCoinStep(value)) {
    throw new Refusal(`${column} is only stepped, by a whole number`);
  }
  const { amount } = value;
  if (Math.sign(amount) === -COIN_SIGNS[column] || Math.abs(amount) > COIN_STEP_MAX) {
    throw new Refusal(`${column} takes steps from 0 to ${COIN_SIGNS[column] * COIN_STEP_MAX}, not ${amount}`,
      FORBIDDEN, { logged: true });
  }
}

/// The game's query that a request makes, or a refusal that names the shapes that there are.
function matchQuery(className, query) {
  const options = {};
  for (const [option, value] of Object.entries(query)) {
    if (option === '') {
      continue; // the game's query text begins with "&"
    }
    if (!['where', 'order', 'limit'].includes(option) || typeof value !== 'string') {
      throw new Refusal(`a query may not use ${option}`);
    }
    options[option] = value;
  }
  let condition;
  try {
    condition = JSON.parse(options.where ?? '');
  } catch {
    throw new Refusal('a query needs its condition as JSON', INVALID_JSON);
  }
  const shapes = QUERIES[className];
  const shape = isPlainObject(condition) && shapes.find(each => {
    const columns = Object.keys(each.where);
    return Object.keys(condition).length === columns.length &&
      columns.every(column => Object.hasOwn(condition, column) && each.where[column](condition[column])) &&
      options.order === each.order;
  });
  if (!shape) {
    throw new Refusal(`${className} answers only the game's own queries: ${shapes.map(each => each.name).join(', ')}`);
  }
  if (shape.asks ? !(/^[1-9][0-9]*$/.test(options.limit ?? '') && Number(options.limit) <= shape.limit)
    : options.limit !== undefined) {
    throw new Refusal(`the query ${shape.name} ${shape.asks ? `asks for ${shape.limit} rows at most` : 'takes no limit'}`);
  }
  return shape;
}

function checkBatch(body) {
  if (!isPlainObject(body) || Object.keys(body).length !== 1 || !Array.isArray(body.requests)) {
    throw new Refusal('a batch holds only its requests', INVALID_JSON);
  }
  if (body.requests.length > BATCH_LIMIT) {
    throw new Refusal(`a batch holds ${BATCH_LIMIT} requests at most`);
  }
  let sends = false;
  for (const request of body.requests) {
    const route = isPlainObject(request) && matchRoute(BATCH_ROUTES, request.method, request.path);
    if (!route || Object.keys(request).some(key => !['method', 'path', 'body'].includes(key))) {
      throw new Refusal(`a batch may not hold ${request?.method} ${request?.path}`);
    }
    if (route.writes) {
      checkColumns(route.writes, request.body);
      sends = true;
    } else if (request.body !== undefined) {
      throw new Refusal('a deletion has no body');
    }
  }
  return sends;
}

function isEmptyBody(body) {
  return body === undefined || (isPlainObject(body) && Object.keys(body).length === 0);
}

/// Checks a request against the route that it takes; answers what the guard must still do with it.
function checkRequest(req, route) {
  const plan = { rows: Boolean(route.rows) };
  if (route.find) {
    plan.query = matchQuery(route.find, req.query);
  } else if (Object.keys(req.query).some(option => option !== '')) {
    throw new Refusal('this request takes no query');
  }
  if (route.writes) {
    checkColumns(route.writes, req.body, { steps: route.steps });
  } else if (route.batch) {
    plan.sends = checkBatch(req.body);
    plan.rows = plan.sends;
  } else if (!isEmptyBody(req.body)) {
    // Parse Server would read a body of a GET as more of its query.
    throw new Refusal('this request takes no body');
  }
  return plan;
}

function sameKey(given, masterKey) {
  const a = Buffer.from(String(given));
  const b = Buffer.from(masterKey);
  return a.length === b.length && crypto.timingSafeEqual(a, b);
}

function refuse(res, error) {
  res.status(error.status).json({ code: error.code ?? INVALID_JSON, error: error.message });
}

/// Another player's row as the game shows it: its sealed id, its name, avatar and scores.
function shownRow(row, ids) {
  const shown = { objectId: ids.seal(row.objectId) };
  for (const [column, value] of Object.entries(row)) {
    if (SHOWN_COLUMNS.has(column) || SHOWN_SCORE.test(column)) {
      shown[column] = value;
    }
  }
  return shown;
}

/// A message as its addressee reads it: the sender under the id that the friends' lists show.
function shownMessage(row, ids) {
  const { fromPlayer } = row;
  return isPlayerPointer(fromPlayer) ? { ...row, fromPlayer: { ...fromPlayer, objectId: ids.seal(fromPlayer.objectId) } }
    : row;
}

const SHOWN = { others: shownRow, messages: shownMessage };

/// Makes Parse Server's answer to a query the answer of the game's query: at most its rows, and other players as
/// the game shows them.
function answerAs(shape, res, ids) {
  const send = res.json.bind(res);
  const show = SHOWN[shape.rows];
  res.json = body => {
    if (isPlainObject(body) && Array.isArray(body.results)) {
      const results = body.results.slice(0, shape.limit);
      return send({ ...body, results: show ? results.map(row => show(row, ids)) : results });
    }
    return send(body);
  };
}

/// Opens the addressees of the messages in a batch. A list kept by a game from before ids were sealed may still
/// name a player by its own id: an addressee whose opened id names no row, and whose given id does, stays as given.
/// An id that this server has sealed itself is known to name a row, and needs no look-up.
async function openAddressees(body, ids, existing) {
  const pointers = body.requests.filter(request => request.method === 'POST').map(request => request.body.toPlayer)
    .filter(pointer => isPlayerPointer(pointer) && SealedIds.isId(pointer.objectId));
  const unknown = [];
  for (const pointer of pointers) {
    const shown = ids.shownAs(pointer.objectId);
    if (shown === undefined) {
      unknown.push(pointer);
    } else {
      pointer.objectId = shown;
    }
  }
  if (unknown.length === 0) {
    return;
  }
  const opened = unknown.map(pointer => ids.open(pointer.objectId));
  const found = await existing([...new Set([...opened, ...unknown.map(pointer => pointer.objectId)])]);
  unknown.forEach((pointer, index) => {
    if (found.has(opened[index]) || !found.has(pointer.objectId)) {
      pointer.objectId = opened[index];
    }
  });
}

/// The settings of the rate limit: `limit` requests a minute from one address (0 for none), and the addresses that
/// it spares.
function rateLimits({ limit = RATE_LIMIT_DEFAULT, trusted = [], log }) {
  if (!(Number.isInteger(limit) && limit >= 0)) {
    throw new Error(`a rate limit is a whole number of requests a minute, not ${limit}`);
  }
  const spared = new Set(trusted);
  const limiter = (count, what) => rateLimit({
    windowMs: RATE_WINDOW_MS,
    limit: count,
    standardHeaders: 'draft-7',
    legacyHeaders: false,
    skip: req => spared.has(req.ip),
    handler: (req, res) => {
      if (req.rateLimit.used === req.rateLimit.limit + 1) {
        log(`${req.ip} sent more than ${count} ${what} in a minute`);
      }
      refuse(res, new Refusal(`too many ${what} from ${req.ip}: ${count} a minute at most`, REQUEST_LIMIT_EXCEEDED,
        { status: 429 }));
    },
  });
  const none = (req, res, next) => next();
  return limit === 0 ? { requests: none, rows: none }
    : { requests: limiter(limit, 'requests'), rows: limiter(Math.max(1, Math.floor(limit / ROWS_SHARE)), 'rows') };
}

/// The middleware to mount in front of Parse Server, at its mount point. `idKey` seals other players' ids;
/// `existing(ids)` resolves to the set of those ids that name a player's row; `rate` holds the rate limit's settings.
function requestGuard({ masterKey, idKey, existing, rate = {}, log = console.warn }) {
  const ids = new SealedIds(idKey);
  const limits = rateLimits({ ...rate, log });
  // The same reading as Parse Server's, which takes every body as JSON; it then reads no body again.
  const readBody = express.json({ type: () => true, limit: BODY_LIMIT, strict: false });
  const guard = async (req, res, next, route) => {
    let plan;
    try {
      plan = checkRequest(req, route);
    } catch (refusal) {
      if (refusal.logged) {
        // The message names what was refused: a body may be as large as a request can be, as often as it comes.
        log(`refused ${req.method} ${req.path} from ${req.ip}: ${refusal.message}`);
      }
      return refusal instanceof Refusal ? refuse(res, refusal) : next(refusal);
    }
    if (plan.query) {
      // Parse Server reads a query's options from its body too, beneath those of its address.
      req.body = plan.query.asks ? {} : { limit: plan.query.limit };
      answerAs(plan.query, res, ids);
    }
    const go = async () => {
      try {
        if (plan.sends) {
          await openAddressees(req.body, ids, existing);
        }
      } catch (error) {
        return next(error);
      }
      next();
    };
    return plan.rows ? limits.rows(req, res, go) : go();
  };
  return (req, res, next) => {
    if (req.get('X-Parse-Master-Key') !== undefined && sameKey(req.get('X-Parse-Master-Key'), masterKey)) {
      return next();
    }
    limits.requests(req, res, () => {
      const route = matchRoute(ROUTES, req.method, req.path);
      if (!route) {
        return refuse(res, new Refusal(`${req.method} ${req.baseUrl}${req.path} is not open`));
      }
      readBody(req, res, error => {
        if (error) {
          return refuse(res, new Refusal(error.message, INVALID_JSON));
        }
        guard(req, res, next, route);
      });
    });
  };
}

/// Parse Server's own list of open routes, a second fence behind the guard.
const ROUTE_ALLOW_LIST = ['config', 'batch', `classes/(${GAME_CLASSES.join('|')})(/${ROW_ID})?`];

module.exports = { requestGuard, ROUTE_ALLOW_LIST, BATCH_LIMIT, COIN_STEP_MAX, RATE_LIMIT_DEFAULT };
