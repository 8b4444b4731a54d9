'use strict';
// The server functions. Records are written only here, with the master key; each function
// that acts for a school checks the caller's session and that the school is its own.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const db = require('./db');
const nearest = require('./nearest');
const records = require('./records');

const MASTER = { useMasterKey: true };
const TEST_MODE = process.env.QUORVEL_SERVER_TEST === '1';
const CODE_KEY = process.env.QUORVEL_CODE_KEY || '';
const CODE_ALPHABET = '123456789abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ';

function fail(code, message) {
  throw new Parse.Error(code, message);
}

function randomText(length, alphabet = CODE_ALPHABET) {
  let out = '';
  while (out.length < length) {
    const byte = crypto.randomBytes(1)[0];
    // Rejection keeps every character equally likely.
    if (byte < 256 - (256 % alphabet.length)) out += alphabet[byte % alphabet.length];
  }
  return out;
}

function codeHash(code) {
  return crypto.createHmac('sha256', CODE_KEY).update(code).digest('hex');
}

function textParam(params, name, pattern) {
  const value = params[name];
  if (typeof value !== 'string' || !pattern.test(value)) fail(Parse.Error.INVALID_VALUE, `bad ${name}`);
  return value;
}

function intParam(params, name, min, max) {
  const value = params[name];
  if (!Number.isInteger(value) || value < min || value > max) fail(Parse.Error.INVALID_VALUE, `bad ${name}`);
  return value;
}

const SCHOOL_ID = /^[A-Za-z0-9]{1,40}$/;
const CODE = /^[1-9a-km-zA-HJ-NP-Z]{10}$/;

// The game's own text rules: its font's characters only, no control characters, the form's
// lengths (the school name's limit plus its two-character type, in UTF-16 units as the client
// counts). The team text joins player names with the separator 區 that names never hold.
const fontCharacters = new Set(
  [...fs.readFileSync(path.join(__dirname, '..', '..', 'assets', 'text', 'CustomFont.txt'), 'utf8')]
    .filter((c) => c.codePointAt(0) >= 0x20 && c.codePointAt(0) !== 0x7f),
);
const SCHOOL_NAME_UNITS = 8 + 2;
const TEAM_DATA_UNITS = 512;
const TEAM_SEPARATOR = '區';
const ACHIEVE_NUM = 235;
const ACHIEVE_LINK_NUM = 16;

function gameText(value, maxUnits, extra) {
  return typeof value === 'string' && value.length <= maxUnits &&
    [...value].every((c) => fontCharacters.has(c) || c === extra);
}

function profileParams(params) {
  const p = params.profile;
  if (!p || typeof p !== 'object') fail(Parse.Error.INVALID_VALUE, 'bad profile');
  if (!gameText(p.schoolName, SCHOOL_NAME_UNITS) || p.schoolName.length === 0) fail(Parse.Error.INVALID_VALUE, 'bad schoolName');
  if (!gameText(p.teamData, TEAM_DATA_UNITS, TEAM_SEPARATOR)) fail(Parse.Error.INVALID_VALUE, 'bad teamData');
  const profile = { schoolName: p.schoolName, teamData: p.teamData };
  for (const field of records.PROFILE_INT_FIELDS) profile[field] = intParam(p, field, -1000000, 1000000);
  profile.achieve1 = intParam(p, 'achieve1', 0, ACHIEVE_NUM - 1);
  profile.achieve2 = intParam(p, 'achieve2', 0, ACHIEVE_NUM - 1);
  profile.achieveLink = intParam(p, 'achieveLink', 0, ACHIEVE_LINK_NUM - 1);
  profile.address = intParam(p, 'address', 0, 46);
  profile.noBattle = intParam(p, 'noBattle', 0, 1);
  return profile;
}

async function ownerOf(schoolId) {
  return new Parse.Query('SchoolOwner').equalTo('schoolId', schoolId).include('owner').first(MASTER);
}

// The caller's own school, or a refusal: one indexed look-up, no Parse round trip.
async function ownSchool(request) {
  if (!request.user) fail(Parse.Error.INVALID_SESSION_TOKEN, 'a session is needed');
  const schoolId = textParam(request.params, 'schoolId', SCHOOL_ID);
  const owned = await db.query('SELECT 1 FROM "SchoolOwner" WHERE "schoolId" = $1 AND "owner" = $2', [schoolId, request.user.id]);
  if (owned.rowCount === 0) fail(Parse.Error.OPERATION_FORBIDDEN, 'not your school');
  return schoolId;
}

async function newUser() {
  const user = new Parse.User();
  user.set('username', `q_${randomText(24)}`);
  user.set('password', randomText(32));
  await user.signUp(null, MASTER);
  return { user, sessionToken: user.getSessionToken() };
}

// A fresh session for an existing user: its password is replaced by a new random one.
async function newSession(user) {
  const password = randomText(32);
  const stored = await new Parse.Query(Parse.User).get(user.id, MASTER);
  stored.setPassword(password);
  await stored.save(null, MASTER);
  const loggedIn = await Parse.User.logIn(stored.get('username'), password);
  return loggedIn.getSessionToken();
}

async function revokeSessions(user) {
  const sessions = await new Parse.Query(Parse.Session).equalTo('user', user).limit(1000).find(MASTER);
  for (const session of sessions) await session.destroy(MASTER);
}

// Clients query the public classes only as the game does: a field compared with a value, the
// operators the game's queries use, lists of a bounded length, nothing that runs a pattern.
const CLIENT_OPERATORS = new Set(['$eq', '$ne', '$lt', '$lte', '$gt', '$gte', '$in', '$nin', '$nearSphere', '$maxDistance']);
const CLIENT_LIST_MAX = 200;
const FIELD_NAME = /^[A-Za-z][A-Za-z0-9_]{0,39}$/;

function plainValue(value) {
  if (value === null || ['string', 'number', 'boolean'].includes(typeof value)) return true;
  return typeof value === 'object' && !Array.isArray(value) && ['Date', 'GeoPoint'].includes(value.__type);
}

function clientCondition(condition) {
  if (plainValue(condition)) return true;
  if (typeof condition !== 'object' || Array.isArray(condition)) return false;
  return Object.entries(condition).every(([op, value]) => {
    if (!CLIENT_OPERATORS.has(op)) return false;
    if (op === '$in' || op === '$nin') return Array.isArray(value) && value.length <= CLIENT_LIST_MAX && value.every(plainValue);
    return plainValue(value);
  });
}

function refuseForeignQueries(request) {
  if (request.master) return;
  const query = request.query.toJSON();
  const where = query.where || {};
  const fieldsOk = Object.entries(where).every(([field, condition]) => FIELD_NAME.test(field) && clientCondition(condition));
  const order = (query.order || '').split(',').filter(Boolean);
  if (!fieldsOk || !order.every((key) => FIELD_NAME.test(key.replace(/^-/, '')))) {
    fail(Parse.Error.INVALID_QUERY, 'this query is not accepted');
  }
}

Parse.Cloud.beforeFind('ServerData', refuseForeignQueries);
Parse.Cloud.beforeFind('UserData', refuseForeignQueries);
Parse.Cloud.beforeFind('WeeklyData', async (request) => {
  refuseForeignQueries(request);
  await nearest.narrowToNearest(request);
});

Parse.Cloud.define('serverTime', () => ({ time: records.now() }));

Parse.Cloud.define('signUp', async (request) => {
  const params = request.params;
  const schoolId = textParam(params, 'schoolId', SCHOOL_ID);
  const profile = profileParams(params);
  const platform = intParam(params, 'platform', 0, 2);
  const givenCode = params.takeoverCode === undefined ? null : textParam(params, 'takeoverCode', CODE);
  let user = request.user;
  let sessionToken = null;
  let owner = await ownerOf(schoolId);
  if (owner) {
    const ownerUser = owner.get('owner');
    if (!user || user.id !== ownerUser.id) {
      // A retry whose answer was lost: the take-over code, a secret, proves the school.
      const stored = await new Parse.Query('CodeHash').equalTo('schoolId', schoolId).first(MASTER);
      if (user || !givenCode || !stored || stored.get('hash') !== codeHash(givenCode)) {
        fail(Parse.Error.OPERATION_FORBIDDEN, 'this school id belongs to another installation');
      }
      user = ownerUser;
      sessionToken = await newSession(ownerUser);
    }
  } else {
    if (!user) ({ user, sessionToken } = await newUser());
    owner = new Parse.Object('SchoolOwner', { schoolId, owner: user });
    owner.setACL(new Parse.ACL());
    try {
      await owner.save(null, MASTER);
    } catch (e) {
      if (e.code === Parse.Error.DUPLICATE_VALUE) fail(Parse.Error.OPERATION_FORBIDDEN, 'this school id was just taken');
      throw e;
    }
  }
  let code = null;
  if (!(await new Parse.Query('CodeHash').equalTo('schoolId', schoolId).first(MASTER))) {
    code = givenCode || randomText(10);
    const hash = new Parse.Object('CodeHash', { schoolId, hash: codeHash(code) });
    hash.setACL(new Parse.ACL());
    await hash.save(null, MASTER);
  }
  const made = await records.ensureSignUpRecords(schoolId, profile, platform);
  return { sessionToken, takeoverCode: code && !givenCode ? code : null, weekly: made.weekly, user: made.user };
});

Parse.Cloud.define('login', async (request) => {
  const schoolId = await ownSchool(request);
  return records.login(schoolId, nextDraw);
});

Parse.Cloud.define('takeOver', async (request) => {
  const code = textParam(request.params, 'code', CODE);
  const hash = await new Parse.Query('CodeHash').equalTo('hash', codeHash(code)).first(MASTER);
  if (!hash) fail(Parse.Error.OBJECT_NOT_FOUND, 'no school has this code');
  const schoolId = hash.get('schoolId');
  const owner = await ownerOf(schoolId);
  if (!owner) fail(Parse.Error.OBJECT_NOT_FOUND, 'no school has this code');
  const oldUser = owner.get('owner');
  let user = request.user;
  let sessionToken = null;
  if (!user) ({ user, sessionToken } = await newUser());
  if (user.id !== oldUser.id) {
    owner.set('owner', user);
    await owner.save(null, MASTER);
    await revokeSessions(oldUser);
  }
  const takeoverCode = randomText(10);
  hash.set('hash', codeHash(takeoverCode));
  await hash.save(null, MASTER);
  const moved = await records.takeOver(schoolId);
  return { sessionToken, schoolId, takeoverCode, weekly: moved.weekly, user: moved.user };
});

Parse.Cloud.define('updateProfile', async (request) => {
  const schoolId = await ownSchool(request);
  return records.updateProfile(schoolId, profileParams(request.params), request.params.editableTimeFlg !== false);
});

Parse.Cloud.define('newUserData', async (request) => {
  const schoolId = await ownSchool(request);
  return records.newUserData(schoolId, profileParams(request.params), request.params.editableTimeFlg !== false);
});

Parse.Cloud.define('rollOver', async (request) => {
  const schoolId = await ownSchool(request);
  return { weekly: await records.currentRecord(schoolId) };
});

// The game excludes the rivals of its last hour of battles, which the day's bound holds.
const EXCLUDED_MAX = records.DAILY_SEARCHES;
const UNIFORMS_MAX = 100;

function rivalPick(count) {
  return crypto.randomInt(count);
}
rivalPick.battleId = () => randomText(24);

Parse.Cloud.define('findRival', async (request) => {
  const schoolId = await ownSchool(request);
  const uniforms = request.params.uniformNos || [];
  const excluded = request.params.excludeIds || [];
  if (!Array.isArray(uniforms) || !uniforms.every(Number.isInteger) || uniforms.length > UNIFORMS_MAX) {
    fail(Parse.Error.INVALID_VALUE, 'bad uniformNos');
  }
  if (!Array.isArray(excluded) || !excluded.every((id) => typeof id === 'string' && SCHOOL_ID.test(id)) || excluded.length > EXCLUDED_MAX) {
    fail(Parse.Error.INVALID_VALUE, 'bad excludeIds');
  }
  return records.findRival(schoolId, uniforms, excluded, rivalPick);
});

// A result names its side's outcome: the winner cannot have scored fewer points.
function consistent(result, myScore, rivalScore) {
  if (result === 0) return myScore >= rivalScore;
  if (result === 1) return myScore <= rivalScore;
  return myScore === rivalScore;
}

Parse.Cloud.define('battleResult', async (request) => {
  const schoolId = await ownSchool(request);
  const params = request.params;
  const battleId = textParam(params, 'battleId', /^[A-Za-z0-9]{24}$/);
  const result = intParam(params, 'result', 0, 2);
  const myScore = intParam(params, 'myScore', 0, 99);
  const rivalScore = intParam(params, 'rivalScore', 0, 99);
  if (!consistent(result, myScore, rivalScore)) fail(Parse.Error.INVALID_VALUE, 'the scores disagree with the result');
  return records.battleResult(schoolId, battleId, result, myScore, rivalScore);
});

// Scripted draws for the away wins (test mode); random otherwise.
let scriptedDraws = [];
function nextDraw() {
  if (scriptedDraws.length > 0) return scriptedDraws.shift();
  return 2 + crypto.randomInt(3);
}

if (TEST_MODE) {
  const requireMaster = (request) => {
    if (!request.master) fail(Parse.Error.OPERATION_FORBIDDEN, 'master key needed');
  };
  Parse.Cloud.define('testReset', async (request) => {
    requireMaster(request);
    for (const className of records.RESET_CLASSES) {
      await new Parse.Schema(className).purge().catch(() => {});
    }
    await db.query('TRUNCATE quorvel_daily_search, quorvel_week_registration');
    records.setClockOffset(0);
    scriptedDraws = [];
    await records.seedServerData();
    return { ok: true };
  });
  Parse.Cloud.define('testOffsetClock', (request) => {
    requireMaster(request);
    const hours = Number(request.params.hours);
    if (!Number.isFinite(hours)) fail(Parse.Error.INVALID_VALUE, 'bad hours');
    records.setClockOffset(hours * 3600 * 1000);
    return { time: records.now() };
  });
  // Moves the clock on from where it stands, as a match or a wait would.
  Parse.Cloud.define('testAdvanceClock', (request) => {
    requireMaster(request);
    const seconds = Number(request.params.seconds);
    if (!Number.isFinite(seconds) || seconds < 0) fail(Parse.Error.INVALID_VALUE, 'bad seconds');
    records.setClockOffset(records.clockOffsetMs() + seconds * 1000);
    return { time: records.now() };
  });
  Parse.Cloud.define('testSeedDraws', (request) => {
    requireMaster(request);
    const draws = request.params.draws;
    if (!Array.isArray(draws) || !draws.every((d) => Number.isInteger(d) && d >= 2 && d <= 4)) {
      fail(Parse.Error.INVALID_VALUE, 'bad draws');
    }
    scriptedDraws = draws.slice();
    return { ok: true };
  });
}

module.exports = { codeHash };
