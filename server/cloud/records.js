'use strict';
// The record rules behind the functions: week numbers, roll-over under the unique index,
// away wins, the mirror, battle results with their derived fields.
const MASTER = { useMasterKey: true };
const HOUR = 3600 * 1000;
const DAY = 24 * HOUR;
// Week 0 starts 2017-06-06 00:00 Japan time; the clock runs on UTC plus nine hours.
const WEEK_ZERO = Date.UTC(2017, 5, 6);
const JAPAN_OFFSET = 9 * HOUR;
const CHALLENGED_MAX = 20;
const RIVAL_CANDIDATES = 50;

const PROFILE_INT_FIELDS = ['foundationDay', 'tactics', 'achieve1', 'achieve2', 'achieveLink', 'uniformNo', 'formationNo', 'genderNo'];
const PROFILE_FIELDS = ['schoolName', 'address', 'teamData', 'noBattle', ...PROFILE_INT_FIELDS];
// What a record carries into the next week, and what the mirror copies (never the code).
const CARRIED = ['schoolId', 'schoolName', 'address', 'foundationDay', 'teamData', 'tactics', 'achieve1', 'achieve2',
  'achieveLink', 'uniformNo', 'formationNo', 'genderNo', 'totalBattle', 'totalWin', 'totalLose', 'totalDraw',
  'totalScore', 'battleChallenged', 'editableTime', 'loginTime', 'platform', 'noBattle', 'ban', 'geoPoint'];
const WEEKLY_COUNTS = ['weeklyBattle', 'weeklyWin', 'weeklyLose', 'weeklyDraw', 'weeklyScore', 'weeklyScoreRate'];
const WEEKLY_TIMES = ['weeklyWinTime', 'weeklyScoreTime', 'weeklyScoreRateTime'];
const MIRRORED = [...CARRIED, 'weeklyNum', ...WEEKLY_COUNTS, 'oldData', ...WEEKLY_TIMES];
const MIRROR_IF_BOTH = new Set(['formationNo', 'genderNo', 'totalBattle', 'weeklyBattle']);
const RESET_CLASSES = ['WeeklyData', 'UserData', 'SchoolOwner', 'CodeHash', 'CreditedLoss', 'HandedRival', 'BattleDone',
  'ContractCase', 'ServerData', '_Session', '_User'];

let clockOffset = 0;
const now = () => new Date(Date.now() + clockOffset);
const setClockOffset = (ms) => { clockOffset = ms; };
const weekOf = (date) => Math.floor((date.getTime() + JAPAN_OFFSET - WEEK_ZERO) / (7 * DAY));

function ownerAcl(user) {
  const acl = new Parse.ACL();
  acl.setPublicReadAccess(true);
  if (user) acl.setWriteAccess(user, true);
  return acl;
}

async function seedServerData() {
  // A count on an unfiltered class is the database's estimate, which can outlive a purge.
  if (await new Parse.Query('ServerData').first(MASTER)) return;
  const data = new Parse.Object('ServerData', {
    android_version: 25, iOS_version: 25, android_message: '', iOS_message: '', android_status: 0, iOS_status: 0,
    appNum: 0, appTextNum: 0, nativeNum: 0, showAppData: '', showNativeData: '',
    difficultyData: '0,0,20,50,30:0,0,0,30,70', showReleaseDialog: '', field: 0,
  });
  const acl = new Parse.ACL();
  acl.setPublicReadAccess(true);
  data.setACL(acl);
  await data.save(null, MASTER);
}

const findLive = (schoolId) => new Parse.Query('WeeklyData').equalTo('schoolId', schoolId).equalTo('oldData', 0).first(MASTER);
const findUserData = (schoolId) => new Parse.Query('UserData').equalTo('schoolId', schoolId).first(MASTER);

function randomGeoPoint() {
  return new Parse.GeoPoint(Math.random() * 180 - 90, Math.random() * 360 - 180);
}

function newRecord(className, fields, user) {
  const record = new Parse.Object(className);
  for (const [key, value] of Object.entries(fields)) record.set(key, value);
  record.setACL(ownerAcl(user));
  return record;
}

// A save that the unique index may refuse: then the record another request made wins.
async function saveUnique(record, lookup) {
  try {
    await record.save(null, MASTER);
    return record;
  } catch (e) {
    if (e.code !== Parse.Error.DUPLICATE_VALUE) throw e;
    const existing = await lookup();
    if (!existing) throw e;
    return existing;
  }
}

async function ensureSignUpRecords(schoolId, profile, platform, user) {
  const t = now();
  const fields = {
    schoolId, ...profile, totalBattle: 0, totalWin: 0, totalLose: 0, totalDraw: 0, totalScore: 0, battleChallenged: 0,
    ban: 0, editableTime: new Date(t.getTime() + 7 * DAY), loginTime: t, platform, geoPoint: randomGeoPoint(),
    weeklyNum: weekOf(t), weeklyBattle: 0, weeklyWin: 0, weeklyLose: 0, weeklyDraw: 0, weeklyScore: 0,
    weeklyScoreRate: 0, oldData: 0, weeklyWinTime: t, weeklyScoreTime: t, weeklyScoreRateTime: t,
  };
  const weekly = (await findLive(schoolId)) || (await saveUnique(newRecord('WeeklyData', fields, user), () => findLive(schoolId)));
  const userData = (await findUserData(schoolId)) ||
    (await saveUnique(newRecord('UserData', { ...fields, noBattle: 0 }, user), () => findUserData(schoolId)));
  return { weekly, user: userData };
}

// The live record of the current week: a record of an earlier week is closed and carried
// forward; of two requests doing it at once, the unique index keeps one new record.
async function currentRecord(schoolId, profile) {
  const t = now();
  const week = weekOf(t);
  const live = await findLive(schoolId);
  if (!live || live.get('weeklyNum') >= week) return live;
  live.set('oldData', 1);
  await live.save(null, MASTER);
  const next = new Parse.Object('WeeklyData');
  for (const field of CARRIED) if (live.has(field)) next.set(field, live.get(field));
  for (const field of WEEKLY_TIMES) if (live.has(field)) next.set(field, live.get(field));
  if (profile) for (const field of PROFILE_FIELDS) next.set(field, profile[field]);
  for (const field of WEEKLY_COUNTS) next.set(field, 0);
  next.set('weeklyNum', week);
  next.set('oldData', 0);
  next.setACL(live.getACL());
  return saveUnique(next, () => findLive(schoolId));
}

async function mirror(record) {
  const userData = await findUserData(record.get('schoolId'));
  if (!userData) return null;
  for (const field of MIRRORED) {
    if (MIRROR_IF_BOTH.has(field) && !(record.has(field) && userData.has(field))) continue;
    if (record.has(field)) userData.set(field, record.get(field));
  }
  await userData.save(null, MASTER);
  return userData;
}

async function creditedLoss(schoolId) {
  return (await new Parse.Query('CreditedLoss').equalTo('schoolId', schoolId).first(MASTER)) ||
    newRecord('CreditedLoss', { schoolId, losses: 0 }, null);
}

// Rounds of 2 to 4 losses each, at most 10, paid only on losses not credited before.
function awayWins(newLosses, draw) {
  let left = newLosses;
  let wins = 0;
  while (wins < 10) {
    left -= draw();
    if (left < 0) break;
    wins += 1;
  }
  return wins;
}

async function login(schoolId, draw) {
  const t = now();
  let weekly = await findLive(schoolId);
  if (!weekly) {
    const userData = await findUserData(schoolId);
    if (!userData) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no record of this school');
    const restored = new Parse.Object('WeeklyData');
    for (const field of MIRRORED) if (userData.has(field)) restored.set(field, userData.get(field));
    restored.set('loginTime', t);
    restored.set('oldData', 0);
    restored.setACL(userData.getACL());
    weekly = await saveUnique(restored, () => findLive(schoolId));
    return { weekly, user: userData, awayWins: 0, restored: true };
  }
  const credit = await creditedLoss(schoolId);
  const losses = weekly.get('totalLose') || 0;
  const wins = awayWins(losses - (credit.get('losses') || 0), draw);
  weekly.set('battleChallenged', 0);
  weekly.set('loginTime', t);
  if (wins > 0) {
    const points = wins * Math.trunc(weekly.get('weeklyScoreRate') || 0);
    for (const field of ['totalWin', 'weeklyWin', 'totalBattle', 'weeklyBattle']) weekly.increment(field, wins);
    weekly.increment('totalScore', points);
    weekly.increment('weeklyScore', points);
  }
  await weekly.save(null, MASTER);
  credit.set('losses', losses);
  await credit.save(null, MASTER);
  await weekly.fetch(MASTER);
  const userData = await mirror(weekly);
  if (!userData) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no mirror record of this school');
  return { weekly, user: userData, awayWins: wins, restored: false };
}

async function takeOver(schoolId, user) {
  const t = now();
  const weekly = await findLive(schoolId);
  const userData = await findUserData(schoolId);
  for (const record of [weekly, userData]) {
    if (!record) continue;
    record.set('battleChallenged', 0);
    record.set('loginTime', t);
    record.setACL(ownerAcl(user));
    await record.save(null, MASTER);
  }
  return { weekly: weekly || null, user: userData || null };
}

function applyProfile(record, profile, editable) {
  for (const field of PROFILE_FIELDS) record.set(field, profile[field]);
  if (editable) record.set('editableTime', new Date(now().getTime() + 7 * DAY));
}

async function updateProfile(schoolId, profile, editable) {
  const weekly = await findLive(schoolId);
  if (!weekly) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no live record of this school');
  applyProfile(weekly, profile, editable);
  await weekly.save(null, MASTER);
  return { weekly };
}

// Re-registration for the current week. A record already of this week keeps its counts:
// other players' results may be in it.
async function newUserData(schoolId, profile, editable) {
  const weekly = await currentRecord(schoolId, profile);
  if (!weekly) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no live record of this school');
  applyProfile(weekly, profile, editable);
  await weekly.save(null, MASTER);
  return { weekly };
}

async function rivalCandidates(schoolId, uniforms, excluded) {
  return new Parse.Query('WeeklyData')
    .notContainedIn('uniformNo', uniforms)
    .notContainedIn('schoolId', [schoolId, ...excluded])
    .lessThan('battleChallenged', CHALLENGED_MAX)
    .equalTo('oldData', 0)
    .equalTo('noBattle', 0)
    .equalTo('ban', 0)
    .descending('loginTime')
    .limit(RIVAL_CANDIDATES)
    .find(MASTER);
}

const COUNTERS = {
  0: { mine: ['totalWin', 'weeklyWin'], rival: ['totalLose', 'weeklyLose'], myWinTime: true },
  1: { mine: ['totalLose', 'weeklyLose'], rival: ['totalWin', 'weeklyWin'], myWinTime: false },
  2: { mine: ['totalDraw', 'weeklyDraw'], rival: ['totalDraw', 'weeklyDraw'], myWinTime: false },
};

// Counters go up atomically; the derived fields are then computed from the stored counters.
async function applyResult(schoolId, points, counters, winTime) {
  const record = await currentRecord(schoolId);
  if (!record) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no live record of a school in this battle');
  const t = now();
  record.increment('weeklyScore', points);
  for (const field of counters) record.increment(field, 1);
  record.set('weeklyScoreTime', t);
  if (winTime) record.set('weeklyWinTime', t);
  await record.save(null, MASTER);
  await record.fetch(MASTER);
  const sum = (fields) => fields.reduce((total, field) => total + (record.get(field) || 0), 0);
  const battles = sum(['weeklyWin', 'weeklyLose', 'weeklyDraw']);
  record.set('totalBattle', sum(['totalWin', 'totalLose', 'totalDraw']));
  record.set('weeklyBattle', battles);
  record.set('weeklyScoreRate', battles > 0 ? Math.fround((record.get('weeklyScore') || 0) / battles) : 0);
  record.set('weeklyScoreRateTime', t);
  await record.save(null, MASTER);
  return record;
}

async function battleResult(schoolId, rivalId, battleId, result, myScore, rivalScore) {
  let done = await new Parse.Query('BattleDone').equalTo('battleId', battleId).first(MASTER);
  if (!done) {
    const claim = newRecord('BattleDone', { battleId, mine: false, rival: false }, null);
    claim.setACL(new Parse.ACL());
    done = await saveUnique(claim, () => new Parse.Query('BattleDone').equalTo('battleId', battleId).first(MASTER));
  }
  const rules = COUNTERS[result];
  let applied = false;
  // Each side once: a retry after a failure applies only what is not done yet.
  if (!done.get('mine')) {
    await applyResult(schoolId, myScore, rules.mine, rules.myWinTime);
    done.set('mine', true);
    await done.save(null, MASTER);
    applied = true;
  }
  if (!done.get('rival')) {
    await applyResult(rivalId, rivalScore, rules.rival, result === 1);
    done.set('rival', true);
    await done.save(null, MASTER);
    applied = true;
  }
  return { applied, my: await findLive(schoolId), rival: await findLive(rivalId) };
}

module.exports = {
  PROFILE_INT_FIELDS, RESET_CLASSES, now, setClockOffset, weekOf, seedServerData, ensureSignUpRecords, currentRecord,
  login, takeOver, updateProfile, newUserData, rivalCandidates, battleResult,
};
