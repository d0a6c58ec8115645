// The ids of other players, as the server shows them. The game names a player by the id of its row, and a row's
// id is all that the game's requests need to read or change that row: another player's id, once shown in a list,
// would be a key to that player's row. So the guard shows every other player's id sealed, and opens a sealed id
// only where a message names its addressee.
//
// A sealed id is the id put through a keyed cipher that keeps its alphabet and its length: it fits wherever the
// game keeps an id, and the same id is always the same sealed text, so that the game still finds a friend of its
// lists in a message from that friend. The cipher is a Feistel network of ten rounds on the id read as two numbers
// in base 62, whose round function is an HMAC-SHA-256 under the server's key, and which takes the id's length in.
'use strict';

const crypto = require('node:crypto');

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
const RADIX = BigInt(ALPHABET.length);
const ROUNDS = 10;
const ID_PATTERN = /^[A-Za-z0-9]{1,32}$/;
// A few players' lists name the same players again and again.
const CACHE_MAX = 100000;

const DIGIT_OF = new Map([...ALPHABET].map((c, index) => [c, BigInt(index)]));

function toNumber(text) {
  let number = 0n;
  for (const c of text) {
    number = number * RADIX + DIGIT_OF.get(c);
  }
  return number;
}

function toText(number, length) {
  const digits = Array(length);
  for (let index = length - 1; index >= 0; index -= 1) {
    digits[index] = ALPHABET[Number(number % RADIX)];
    number /= RADIX;
  }
  return digits.join('');
}

class Cache extends Map {
  remember(key, value) {
    if (this.size >= CACHE_MAX) {
      this.clear();
    }
    this.set(key, value);
    return value;
  }
}

class SealedIds {
  /// `key`: the server's secret, at least 16 bytes. Servers that share a database must share it.
  constructor(key) {
    if (!Buffer.isBuffer(key) || key.length < 16) {
      throw new Error('the key of the sealed ids is too short');
    }
    this.key = key;
    this.sealed = new Cache();
    this.opened = new Cache();
    // What this server has shown, opened: the ids of rows that it has read.
    this.shown = new Cache();
  }

  /// Whether a text has the form of a row's id, which alone is sealed and opened.
  static isId(text) {
    return typeof text === 'string' && ID_PATTERN.test(text);
  }

  seal(id) {
    const known = this.sealed.get(id);
    if (known !== undefined) {
      return known;
    }
    const sealed = this.sealed.remember(id, this.run(id, true));
    this.shown.remember(sealed, id);
    return sealed;
  }

  /// The id that a sealed id of this server's own showing stands for, or undefined.
  shownAs(sealed) {
    return this.shown.get(sealed);
  }

  open(sealed) {
    return this.opened.get(sealed) ?? this.opened.remember(sealed, this.run(sealed, false));
  }

  round(index, length, half, width) {
    // A half is below 62^16, under 2^96: its 12 bytes follow the round and the id's length.
    const input = Buffer.alloc(16);
    input.writeBigUInt64BE(half >> 64n, 0);
    input.writeBigUInt64BE(half & 0xffffffffffffffffn, 8);
    input[0] = index;
    input[1] = length;
    const digest = crypto.createHmac('sha256', this.key).update(input).digest();
    // 128 bits against at most 62^16: the remainder is as good as even.
    const value = (digest.readBigUInt64BE(0) << 64n) | digest.readBigUInt64BE(8);
    return value % RADIX ** BigInt(width);
  }

  run(text, forward) {
    if (!SealedIds.isId(text)) {
      return text;
    }
    const length = text.length;
    const u = Math.floor(length / 2);
    const v = length - u;
    let a = toNumber(text.slice(0, u));
    let b = toNumber(text.slice(u));
    // The halves take turns: in round i the half of width m = (i even ? u : v) is changed.
    const widthOf = index => (index % 2 === 0 ? u : v);
    if (forward) {
      for (let index = 0; index < ROUNDS; index += 1) {
        const m = widthOf(index);
        const c = (a + this.round(index, length, b, m)) % RADIX ** BigInt(m);
        a = b;
        b = c;
      }
    } else {
      for (let index = ROUNDS - 1; index >= 0; index -= 1) {
        const m = widthOf(index);
        const c = b;
        b = a;
        const modulus = RADIX ** BigInt(m);
        a = (((c - this.round(index, length, b, m)) % modulus) + modulus) % modulus;
      }
    }
    // After an even number of rounds the halves stand as they began: a of width u, then b of width v.
    return toText(a, u) + toText(b, v);
  }
}

module.exports = { SealedIds };
