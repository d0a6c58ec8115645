// The door in front of Parse Server. The game authenticates no player, so whoever reaches the server speaks with
// the game's rights: those rights are cut down here to the requests that the game makes, on its own classes and
// columns, and everything else (sign-up, logins, file uploads, cloud code, other classes...) is refused before
// Parse Server sees it. The operators' master key passes everything.
'use strict';

const crypto = require('node:crypto');
const express = require('express');

const ROW_ID = '[A-Za-z0-9]{1,32}';
const SCORE_COLUMN = /^s(0|[1-9][0-9]{0,2})$/;

// What each column may hold. Parse Server fixes a column's type at its first write, so one wrong value from a
// stranger would make every later write of the game's own fail: each column takes only what the game writes in it.
const isText = value => typeof value === 'string';
const isWhole = value => Number.isInteger(value);
const isNumber = value => typeof value === 'number';
const isTruth = value => typeof value === 'boolean';
const isTextOrNull = value => value === null || isText(value);

function isPlainObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isPlayerPointer(value) {
  return isPlainObject(value) && Object.keys(value).length === 3 && value.__type === 'Pointer' &&
    value.className === 'Player' && typeof value.objectId === 'string';
}

// A coin total is set when the row is made and then only stepped.
function isCoins(value) {
  return isWhole(value) || (isPlainObject(value) && Object.keys(value).length === 2 && value.__op === 'Increment' &&
    isWhole(value.amount));
}

const columnsOf = (check, names) => Object.fromEntries(names.map(name => [name, check]));

const PLAYER_COLUMNS = {
  ...columnsOf(isText, ['fbId', 'name', 'avatar', 'email', 'firstName', 'lastName', 'gender', 'advId', 'os']),
  ...columnsOf(isWhole, ['ageRange', 'bestLevel', 'extraDiamonds']),
  ...columnsOf(isTruth, ['isPaid', 'isCheater']),
  ...columnsOf(isCoins, ['moneyInc', 'moneyDec']),
};
const MESSAGE_COLUMNS = {
  ...columnsOf(isPlayerPointer, ['toPlayer', 'fromPlayer']),
  ...columnsOf(isText, ['text', 'fromFbId', 'fromName', 'fromUrl']),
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
  return className === 'Player' && SCORE_COLUMN.test(column) ? isWhole : undefined;
}

// Each request that the game makes: the method, the path under the mount point, and what its body writes.
// `find` marks the queries; `batch`, the one route whose body holds more requests.
const ROUTES = [
  { method: 'GET', path: '/config' },
  { method: 'GET', path: '/classes/Player', find: true },
  { method: 'GET', path: `/classes/Player/${ROW_ID}` },
  { method: 'POST', path: '/classes/Player', writes: 'Player' },
  { method: 'PUT', path: `/classes/Player/${ROW_ID}`, writes: 'Player' },
  { method: 'GET', path: '/classes/Message', find: true },
  { method: 'POST', path: '/batch', batch: true },
  ...Object.keys(EVENT_CLASSES).map(className => ({ method: 'POST', path: `/classes/${className}`, writes: className })),
  // The configuration's files, which only the operators upload.
  { method: 'GET', path: '/files/[^/]+/[^/]+' },
].map(route => ({ ...route, pattern: new RegExp(`^${route.path}$`) }));

// What a batch may hold: the messages that players send each other, and their deletion once read.
const BATCH_ROUTES = [
  { method: 'POST', path: '/1/classes/Message', writes: 'Message' },
  { method: 'DELETE', path: `/1/classes/Message/${ROW_ID}` },
].map(route => ({ ...route, pattern: new RegExp(`^${route.path}$`) }));
const BATCH_LIMIT = 50;

const QUERY_OPTIONS = new Set(['where', 'order', 'limit']);
const ORDERS = new Set(['-updatedAt']);
const QUERY_LIMIT_MAX = 100;
const CONDITION_OPERATORS = new Set(['$in', '$nin', '$exists']);
const CONDITION_DEPTH_MAX = 4;
// The largest body that the game sends is a player's row with a score on every level, about 20 kB.
const BODY_LIMIT = '256kb';

const FORBIDDEN = 119;
const INVALID_JSON = 107;

class Refusal extends Error {
  constructor(message, code = FORBIDDEN) {
    super(message);
    this.code = code;
  }
}

function matchRoute(routes, method, path) {
  return routes.find(route => route.method === method && route.pattern.test(path));
}

function checkColumns(className, body) {
  if (!isPlainObject(body)) {
    throw new Refusal('a row must be an object', INVALID_JSON);
  }
  for (const [column, value] of Object.entries(body)) {
    const check = columnCheck(className, column);
    if (!check) {
      throw new Refusal(`${className} has no column ${column}`);
    }
    if (!check(value)) {
      throw new Refusal(`${className}.${column} takes no such value`);
    }
  }
}

function checkCondition(condition, depth = 0) {
  if (depth > CONDITION_DEPTH_MAX) {
    throw new Refusal('the condition nests too deep');
  }
  if (Array.isArray(condition)) {
    condition.forEach(value => checkCondition(value, depth + 1));
  } else if (isPlainObject(condition) && !isPlayerPointer(condition)) {
    for (const [key, value] of Object.entries(condition)) {
      if (key.startsWith('$') ? !CONDITION_OPERATORS.has(key) : key.startsWith('_') || depth > 0) {
        throw new Refusal(`the condition may not use ${key}`);
      }
      checkCondition(value, depth + 1);
    }
  }
}

function checkQuery(query) {
  for (const [option, value] of Object.entries(query)) {
    if (option === '') {
      continue; // the game's query text begins with "&"
    }
    if (!QUERY_OPTIONS.has(option) || typeof value !== 'string') {
      throw new Refusal(`a query may not use ${option}`);
    }
  }
  if (query.order !== undefined && !ORDERS.has(query.order)) {
    throw new Refusal(`a query may not be ordered by ${query.order}`);
  }
  if (query.limit !== undefined && !(/^[0-9]+$/.test(query.limit) && Number(query.limit) <= QUERY_LIMIT_MAX)) {
    throw new Refusal(`a query may ask for ${QUERY_LIMIT_MAX} rows at most`);
  }
  if (query.where !== undefined) {
    let condition;
    try {
      condition = JSON.parse(query.where);
    } catch {
      throw new Refusal('the condition is not JSON', INVALID_JSON);
    }
    if (!isPlainObject(condition)) {
      throw new Refusal('the condition must be an object', INVALID_JSON);
    }
    checkCondition(condition);
  }
}

function checkBatch(body) {
  if (!isPlainObject(body) || Object.keys(body).length !== 1 || !Array.isArray(body.requests)) {
    throw new Refusal('a batch holds only its requests', INVALID_JSON);
  }
  if (body.requests.length > BATCH_LIMIT) {
    throw new Refusal(`a batch holds ${BATCH_LIMIT} requests at most`);
  }
  for (const request of body.requests) {
    const route = isPlainObject(request) && matchRoute(BATCH_ROUTES, request.method, request.path);
    if (!route || Object.keys(request).some(key => !['method', 'path', 'body'].includes(key))) {
      throw new Refusal(`a batch may not hold ${request?.method} ${request?.path}`);
    }
    if (route.writes) {
      checkColumns(route.writes, request.body);
    } else if (request.body !== undefined) {
      throw new Refusal('a deletion has no body');
    }
  }
}

function isEmptyBody(body) {
  return body === undefined || (isPlainObject(body) && Object.keys(body).length === 0);
}

function checkRequest(req) {
  const route = matchRoute(ROUTES, req.method, req.path);
  if (!route) {
    throw new Refusal(`${req.method} ${req.baseUrl}${req.path} is not open`);
  }
  if (route.find) {
    checkQuery(req.query);
  } else if (Object.keys(req.query).some(option => option !== '')) {
    throw new Refusal('this request takes no query');
  }
  if (route.writes) {
    checkColumns(route.writes, req.body);
  } else if (route.batch) {
    checkBatch(req.body);
  } else if (!isEmptyBody(req.body)) {
    // Parse Server would read a body of a GET as more of its query.
    throw new Refusal('this request takes no body');
  }
}

function sameKey(given, masterKey) {
  const a = Buffer.from(String(given));
  const b = Buffer.from(masterKey);
  return a.length === b.length && crypto.timingSafeEqual(a, b);
}

function refuse(res, error) {
  const status = error.code === INVALID_JSON ? 400 : 403;
  res.status(status).json({ code: error.code ?? INVALID_JSON, error: error.message });
}

/// The middleware to mount in front of Parse Server, at its mount point.
function requestGuard({ masterKey }) {
  // The same reading as Parse Server's, which takes every body as JSON; it then reads no body again.
  const readBody = express.json({ type: () => true, limit: BODY_LIMIT, strict: false });
  return (req, res, next) => {
    if (req.get('X-Parse-Master-Key') !== undefined && sameKey(req.get('X-Parse-Master-Key'), masterKey)) {
      return next();
    }
    if (!matchRoute(ROUTES, req.method, req.path)) {
      return refuse(res, new Refusal(`${req.method} ${req.baseUrl}${req.path} is not open`));
    }
    readBody(req, res, error => {
      if (error) {
        return refuse(res, new Refusal(error.message, INVALID_JSON));
      }
      try {
        checkRequest(req);
      } catch (refusal) {
        return refusal instanceof Refusal ? refuse(res, refusal) : next(refusal);
      }
      next();
    });
  };
}

/// Parse Server's own list of open routes, a second fence behind the guard.
const ROUTE_ALLOW_LIST = ['config', 'batch', `classes/(${GAME_CLASSES.join('|')})(/${ROW_ID})?`];

module.exports = { requestGuard, ROUTE_ALLOW_LIST, BATCH_LIMIT };
