'use strict';
// The server functions. Records are written only here, with the master key; each function
// that acts for a school checks the caller's session and that the school is its own.
const crypto = require('crypto');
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

function profileParams(params) {
  const p = params.profile;
  if (!p || typeof p !== 'object') fail(Parse.Error.INVALID_VALUE, 'bad profile');
  const name = p.schoolName;
  const team = p.teamData;
  if (typeof name !== 'string' || name.length > 64) fail(Parse.Error.INVALID_VALUE, 'bad schoolName');
  if (typeof team !== 'string' || team.length > 8192) fail(Parse.Error.INVALID_VALUE, 'bad teamData');
  const profile = { schoolName: name, teamData: team };
  for (const field of records.PROFILE_INT_FIELDS) profile[field] = intParam(p, field, -1000000, 1000000);
  profile.address = intParam(p, 'address', 0, 46);
  profile.noBattle = intParam(p, 'noBattle', 0, 1);
  return profile;
}

async function ownerOf(schoolId) {
  return new Parse.Query('SchoolOwner').equalTo('schoolId', schoolId).include('owner').first(MASTER);
}

// The caller's own school, or a refusal.
async function ownSchool(request) {
  if (!request.user) fail(Parse.Error.INVALID_SESSION_TOKEN, 'a session is needed');
  const schoolId = textParam(request.params, 'schoolId', SCHOOL_ID);
  const owner = await ownerOf(schoolId);
  if (!owner || owner.get('owner').id !== request.user.id) fail(Parse.Error.OPERATION_FORBIDDEN, 'not your school');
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
  const made = await records.ensureSignUpRecords(schoolId, profile, platform, user);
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
  const moved = await records.takeOver(schoolId, user);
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

Parse.Cloud.define('findRival', async (request) => {
  const schoolId = await ownSchool(request);
  const uniforms = request.params.uniformNos || [];
  const excluded = request.params.excludeIds || [];
  if (!Array.isArray(uniforms) || !uniforms.every(Number.isInteger) || uniforms.length > 100) {
    fail(Parse.Error.INVALID_VALUE, 'bad uniformNos');
  }
  if (!Array.isArray(excluded) || !excluded.every((id) => typeof id === 'string' && SCHOOL_ID.test(id)) || excluded.length > 1000) {
    fail(Parse.Error.INVALID_VALUE, 'bad excludeIds');
  }
  const candidates = await records.rivalCandidates(schoolId, uniforms, excluded);
  if (candidates.length === 0) return { battleId: null, rival: null };
  const rival = candidates[crypto.randomInt(candidates.length)];
  const battleId = randomText(24);
  const handed = new Parse.Object('HandedRival', { battleId, schoolId, rivalId: rival.get('schoolId') });
  handed.setACL(new Parse.ACL());
  await handed.save(null, MASTER);
  return { battleId, rival };
});

Parse.Cloud.define('battleResult', async (request) => {
  const schoolId = await ownSchool(request);
  const params = request.params;
  const battleId = textParam(params, 'battleId', /^[A-Za-z0-9]{24}$/);
  const result = intParam(params, 'result', 0, 2);
  const myScore = intParam(params, 'myScore', 0, 99);
  const rivalScore = intParam(params, 'rivalScore', 0, 99);
  const handed = await new Parse.Query('HandedRival').equalTo('battleId', battleId).first(MASTER);
  if (!handed || handed.get('schoolId') !== schoolId) fail(Parse.Error.OBJECT_NOT_FOUND, 'no rival was handed under this battle id');
  return records.battleResult(schoolId, handed.get('rivalId'), battleId, result, myScore, rivalScore);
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
