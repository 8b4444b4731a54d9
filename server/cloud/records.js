'use strict';
// The record rules behind the functions: week numbers, roll-over under the unique index,
// away wins, the mirror, battle results with their derived fields.
const db = require('./db');

const MASTER = { useMasterKey: true };
const HOUR = 3600 * 1000;
const DAY = 24 * HOUR;
// Week 0 starts 2017-06-06 00:00 Japan time; the clock runs on UTC plus nine hours.
const WEEK_ZERO = Date.UTC(2017, 5, 6);
const JAPAN_OFFSET = 9 * HOUR;
const CHALLENGED_MAX = 20;
const RIVAL_CANDIDATES = 50;
// Honest play searches 5 times a day plus the battles it buys; the bound leaves room for both.
const DAILY_SEARCHES = 50;
// A handed rival's result comes after a whole match and within the hours a retry may take.
const SHORTEST_MATCH = 60 * 1000;
const HANDED_LIFE = 6 * HOUR;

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
const RESET_CLASSES = ['WeeklyData', 'UserData', 'SchoolOwner', 'CodeHash', 'CreditedLoss', 'HandedRival',
  'ContractCase', 'ServerData', '_Session', '_User'];

let clockOffset = 0;
const now = () => new Date(Date.now() + clockOffset);
const setClockOffset = (ms) => { clockOffset = ms; };
const clockOffsetMs = () => clockOffset;
const serverDay = (date) => Math.floor((date.getTime() + JAPAN_OFFSET) / DAY);
const weekOf = (date) => Math.floor((date.getTime() + JAPAN_OFFSET - WEEK_ZERO) / (7 * DAY));

// Public to read and written only with the master key: the list names no user, so a record
// never tells who owns it.
function publicAcl() {
  const acl = new Parse.ACL();
  acl.setPublicReadAccess(true);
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

function newRecord(className, fields) {
  const record = new Parse.Object(className);
  for (const [key, value] of Object.entries(fields)) record.set(key, value);
  record.setACL(publicAcl());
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

async function ensureSignUpRecords(schoolId, profile, platform) {
  const t = now();
  const fields = {
    schoolId, ...profile, totalBattle: 0, totalWin: 0, totalLose: 0, totalDraw: 0, totalScore: 0, battleChallenged: 0,
    ban: 0, editableTime: new Date(t.getTime() + 7 * DAY), loginTime: t, platform, geoPoint: randomGeoPoint(),
    weeklyNum: weekOf(t), weeklyBattle: 0, weeklyWin: 0, weeklyLose: 0, weeklyDraw: 0, weeklyScore: 0,
    weeklyScoreRate: 0, oldData: 0, weeklyWinTime: t, weeklyScoreTime: t, weeklyScoreRateTime: t,
  };
  const weekly = (await findLive(schoolId)) || (await saveUnique(newRecord('WeeklyData', fields), () => findLive(schoolId)));
  const userData = (await findUserData(schoolId)) ||
    (await saveUnique(newRecord('UserData', { ...fields, noBattle: 0 }), () => findUserData(schoolId)));
  return { weekly, user: userData };
}

// The live record of the current week: a record of an earlier week is closed and carried
// forward in one transaction, so a reader always finds one live record; of requests doing it
// at once, in any process, the first to lock the old record rolls it over.
const ROLLED = [...CARRIED, ...WEEKLY_TIMES].map((f) => `"${f}"`).join(', ');
const ZEROED = WEEKLY_COUNTS.map((f) => `"${f}"`).join(', ');
const liveRow = async (sql, schoolId) => (await sql.query('SELECT * FROM "WeeklyData" WHERE "schoolId" = $1 AND "oldData" = 0',
  [schoolId])).rows[0];

async function currentRecord(schoolId) {
  const week = weekOf(now());
  const live = await liveRow(db, schoolId);
  if (!live || live.weeklyNum >= week) return db.toParseObject('WeeklyData', live);
  return db.transaction(async (sql) => {
    const closed = await sql.query(`UPDATE "WeeklyData" SET "oldData" = 1, "updatedAt" = now()
      WHERE "schoolId" = $1 AND "oldData" = 0 AND "weeklyNum" < $2 RETURNING "objectId"`, [schoolId, week]);
    if (closed.rowCount === 0) return db.toParseObject('WeeklyData', await liveRow(sql, schoolId));
    const next = await sql.query(`INSERT INTO "WeeklyData" ("objectId", "createdAt", "updatedAt", "_rperm", "_wperm", ${ROLLED},
        ${ZEROED}, "weeklyNum", "oldData")
      SELECT $1, now(), now(), "_rperm", '{}', ${ROLLED}, ${WEEKLY_COUNTS.map(() => '0').join(', ')}, $2, 0
      FROM "WeeklyData" WHERE "objectId" = $3 RETURNING *`, [db.objectId(), week, closed.rows[0].objectId]);
    return db.toParseObject('WeeklyData', next.rows[0]);
  });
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

// Copies the week record onto the mirror in the same statement: a field the week record
// lacks keeps the mirror's value, and some fields only when both hold them.
const MIRROR_SET = MIRRORED.map((f) => (MIRROR_IF_BOTH.has(f)
  ? `"${f}" = CASE WHEN w."${f}" IS NOT NULL AND u."${f}" IS NOT NULL THEN w."${f}" ELSE u."${f}" END`
  : `"${f}" = COALESCE(w."${f}", u."${f}")`)).join(', ');

async function restore(schoolId, t) {
  const userData = await findUserData(schoolId);
  if (!userData) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no record of this school');
  const restored = new Parse.Object('WeeklyData');
  for (const field of MIRRORED) if (userData.has(field)) restored.set(field, userData.get(field));
  restored.set('loginTime', t);
  restored.set('oldData', 0);
  restored.setACL(publicAcl());
  const weekly = await saveUnique(restored, () => findLive(schoolId));
  return { weekly, user: userData, awayWins: 0, restored: true };
}

// One transaction under the live record's row lock: logins at once for one school pay the
// away wins once, whichever process serves them.
async function login(schoolId, draw) {
  const t = now();
  // A login's changes go or stay together; a crash in the moment after may undo one whole
  // login (paid again at the next), so its commit does not wait for the disk.
  const paid = await db.transaction(async (sql) => {
    const live = await sql.query('SELECT * FROM "WeeklyData" WHERE "schoolId" = $1 AND "oldData" = 0 FOR UPDATE', [schoolId]);
    if (live.rowCount === 0) return null;
    const weekly = live.rows[0];
    // Under the row lock the credit is read as it stands, made at a first login.
    const credit = await sql.query(`INSERT INTO "CreditedLoss" ("objectId", "createdAt", "updatedAt", "_rperm", "_wperm", "schoolId", "losses")
      VALUES ($1, now(), now(), '{}', '{}', $2, 0)
      ON CONFLICT ("schoolId") DO UPDATE SET "losses" = "CreditedLoss"."losses" RETURNING "losses"`, [db.objectId(), schoolId]);
    const losses = weekly.totalLose || 0;
    const wins = awayWins(losses - (credit.rows[0].losses || 0), draw);
    const points = wins * Math.trunc(weekly.weeklyScoreRate || 0);
    // The record, the credit and the mirror in one statement.
    const paid = await sql.query(`WITH w AS (UPDATE "WeeklyData" SET "battleChallenged" = 0, "loginTime" = $2, "updatedAt" = now(),
        "totalWin" = COALESCE("totalWin", 0) + $3, "weeklyWin" = COALESCE("weeklyWin", 0) + $3,
        "totalBattle" = COALESCE("totalBattle", 0) + $3, "weeklyBattle" = COALESCE("weeklyBattle", 0) + $3,
        "totalScore" = COALESCE("totalScore", 0) + $4, "weeklyScore" = COALESCE("weeklyScore", 0) + $4
      WHERE "objectId" = $1 RETURNING *),
      c AS (UPDATE "CreditedLoss" SET "losses" = $6, "updatedAt" = now() WHERE "schoolId" = $5),
      u AS (UPDATE "UserData" u SET ${MIRROR_SET}, "updatedAt" = now() FROM w WHERE u."schoolId" = $5 RETURNING u.*)
      SELECT row_to_json(w) AS weekly, (SELECT row_to_json(u) FROM u) AS mirror FROM w`,
    [weekly.objectId, t, wins, points, schoolId, losses]);
    const row = paid.rows[0];
    if (!row.mirror) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no mirror record of this school');
    return { weekly: db.toParseObject('WeeklyData', db.fromJsonRow('WeeklyData', row.weekly)),
      user: db.toParseObject('UserData', db.fromJsonRow('UserData', row.mirror)), awayWins: wins };
  }, { asyncCommit: true });
  return paid ? { ...paid, restored: false } : restore(schoolId, t);
}

async function takeOver(schoolId) {
  const t = now();
  const weekly = await findLive(schoolId);
  const userData = await findUserData(schoolId);
  for (const record of [weekly, userData]) {
    if (!record) continue;
    record.set('battleChallenged', 0);
    record.set('loginTime', t);
    await record.save(null, MASTER);
  }
  return { weekly: weekly || null, user: userData || null };
}

function applyProfile(record, profile, editable) {
  for (const field of PROFILE_FIELDS) record.set(field, profile[field]);
  if (editable) record.set('editableTime', new Date(now().getTime() + 7 * DAY));
}

// Within a registered week the profile form locks the prefecture and the founding year; they
// change at sign-up and at the week's re-registration only.
const LOCKED_IN_WEEK = ['address', 'foundationDay'];

async function updateProfile(schoolId, profile, editable) {
  const weekly = await findLive(schoolId);
  if (!weekly) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no live record of this school');
  if (LOCKED_IN_WEEK.some((field) => weekly.get(field) !== profile[field])) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'the prefecture and founding year are locked this week');
  }
  applyProfile(weekly, profile, editable);
  await weekly.save(null, MASTER);
  return { weekly };
}

// Re-registration for the current week: it may set the prefecture and the founding year once
// a week. The claim of the school's week and the profile go in one transaction; a later call
// in the week (a retry whose answer was lost, or many at once) is an update under the week's
// lock, which the claim's winner has committed by the time the update reads the record. A
// record already of this week keeps its counts: other players' results may be in it.
const PROFILE_SET = PROFILE_FIELDS.map((f, i) => `"${f}" = $${i + 3}`).join(', ');
const LOCKED_MATCH = LOCKED_IN_WEEK.map((f) => `"${f}" = $${PROFILE_FIELDS.indexOf(f) + 3}`).join(' AND ');

async function newUserData(schoolId, profile, editable) {
  const live = await currentRecord(schoolId);
  if (!live) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no live record of this school');
  const t = now();
  return db.transaction(async (sql) => {
    const claimed = await sql.query(`INSERT INTO quorvel_week_registration (school_id, week) VALUES ($1, $2)
      ON CONFLICT DO NOTHING`, [schoolId, weekOf(t)]);
    const lock = claimed.rowCount === 0 ? `AND ${LOCKED_MATCH}` : '';
    const editableTime = editable ? new Date(t.getTime() + 7 * DAY) : null;
    const saved = await sql.query(`UPDATE "WeeklyData" SET ${PROFILE_SET}, "updatedAt" = now(),
        "editableTime" = COALESCE($2, "editableTime")
      WHERE "schoolId" = $1 AND "oldData" = 0 ${lock} RETURNING *`,
    [schoolId, editableTime, ...PROFILE_FIELDS.map((f) => profile[f])]);
    if (saved.rowCount === 0 && lock) {
      throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'the prefecture and founding year are locked this week');
    }
    if (saved.rowCount === 0) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no live record of this school');
    return { weekly: db.toParseObject('WeeklyData', saved.rows[0]) };
  });
}

// A search hands a rival under a new battle id; the day's searches of a school are counted in
// one upsert that refuses past the bound, so no number of processes gets more.
async function findRival(schoolId, uniforms, excluded, pick) {
  const t = now();
  const candidates = await db.query(`SELECT * FROM "WeeklyData" WHERE "oldData" = 0 AND "noBattle" = 0 AND "ban" = 0
      AND "battleChallenged" < $1 AND "uniformNo" <> ALL($2::double precision[]) AND "schoolId" <> ALL($3::text[])
    ORDER BY "loginTime" DESC LIMIT $4`, [CHALLENGED_MAX, uniforms, [schoolId, ...excluded], RIVAL_CANDIDATES]);
  if (candidates.rowCount === 0) return { battleId: null, rival: null };
  const rival = candidates.rows[pick(candidates.rowCount)];
  const battleId = pick.battleId();
  // The count and the hand-off in one statement: past the bound nothing is handed.
  const handed = await db.query(`WITH counted AS (INSERT INTO quorvel_daily_search (school_id, day, searches) VALUES ($1, $2, 1)
      ON CONFLICT (school_id, day) DO UPDATE SET searches = quorvel_daily_search.searches + 1
      WHERE quorvel_daily_search.searches < $3 RETURNING searches)
    INSERT INTO "HandedRival" ("objectId", "createdAt", "updatedAt", "_rperm", "_wperm", "battleId", "schoolId", "rivalId",
      "handedAt", "done") SELECT $4, now(), now(), '{}', '{}', $5, $1, $6, $7, false FROM counted`,
  [schoolId, serverDay(t), DAILY_SEARCHES, db.objectId(), battleId, rival.schoolId, t]);
  if (handed.rowCount === 0) throw new Parse.Error(Parse.Error.EXCEEDED_QUOTA, 'no more battles today');
  return { battleId, rival: db.toParseObject('WeeklyData', rival) };
}

const COUNTERS = {
  0: { mine: [1, 0, 0], rival: [0, 1, 0] },
  1: { mine: [0, 1, 0], rival: [1, 0, 0] },
  2: { mine: [0, 0, 1], rival: [0, 0, 1] },
};

// The counters and the fields derived from them in one statement, from the stored values.
const APPLY_RESULT = `UPDATE "WeeklyData" SET "updatedAt" = now(),
    "weeklyScore" = COALESCE("weeklyScore", 0) + $2,
    "totalWin" = COALESCE("totalWin", 0) + $3, "weeklyWin" = COALESCE("weeklyWin", 0) + $3,
    "totalLose" = COALESCE("totalLose", 0) + $4, "weeklyLose" = COALESCE("weeklyLose", 0) + $4,
    "totalDraw" = COALESCE("totalDraw", 0) + $5, "weeklyDraw" = COALESCE("weeklyDraw", 0) + $5,
    "totalBattle" = COALESCE("totalWin", 0) + COALESCE("totalLose", 0) + COALESCE("totalDraw", 0) + 1,
    "weeklyBattle" = COALESCE("weeklyWin", 0) + COALESCE("weeklyLose", 0) + COALESCE("weeklyDraw", 0) + 1,
    "weeklyScoreRate" = ((COALESCE("weeklyScore", 0) + $2)
      / (COALESCE("weeklyWin", 0) + COALESCE("weeklyLose", 0) + COALESCE("weeklyDraw", 0) + 1))::real,
    "weeklyScoreTime" = $6, "weeklyScoreRateTime" = $6,
    "weeklyWinTime" = CASE WHEN $3 = 1 THEN $6 ELSE "weeklyWinTime" END
  WHERE "schoolId" = $1 AND "oldData" = 0 RETURNING *`;

async function liveRows(sql, ids) {
  const found = await sql.query('SELECT * FROM "WeeklyData" WHERE "schoolId" = ANY($1) AND "oldData" = 0', [ids]);
  const of = (id) => db.toParseObject('WeeklyData', found.rows.find((r) => r.schoolId === id));
  return { my: of(ids[0]), rival: of(ids[1]) };
}

// Why a battle id's claim failed: not handed to this school, already applied, too soon or too late.
function refusal(handed, t) {
  if (handed.done) return null;
  const age = t.getTime() - (handed.handedAt ? handed.handedAt.getTime() : 0);
  if (age < SHORTEST_MATCH) return new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'no match ends this soon');
  return new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'the handed rival has expired');
}

// The claim is a conditional update of the handed row: of any number of requests at once, in
// any process, one finds it open and applies both sides in the same transaction.
async function battleResult(schoolId, battleId, result, myScore, rivalScore) {
  const handed = await db.query('SELECT * FROM "HandedRival" WHERE "battleId" = $1 AND "schoolId" = $2', [battleId, schoolId]);
  if (handed.rowCount === 0) throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no rival was handed under this battle id');
  const rivalId = handed.rows[0].rivalId;
  await currentRecord(schoolId);
  await currentRecord(rivalId);
  const t = now();
  return db.transaction(async (sql) => {
    const claimed = await sql.query(`UPDATE "HandedRival" SET "done" = true, "updatedAt" = now()
      WHERE "battleId" = $1 AND "done" = false AND "handedAt" <= $2 AND "handedAt" > $3 RETURNING "rivalId"`,
    [battleId, new Date(t.getTime() - SHORTEST_MATCH), new Date(t.getTime() - HANDED_LIFE)]);
    if (claimed.rowCount === 0) {
      const now_ = await sql.query('SELECT * FROM "HandedRival" WHERE "battleId" = $1', [battleId]);
      const error = refusal(now_.rows[0], t);
      if (error) throw error;
      return { applied: false, ...(await liveRows(sql, [schoolId, rivalId])) };
    }
    const rules = COUNTERS[result];
    const mine = await sql.query(APPLY_RESULT, [schoolId, myScore, ...rules.mine, t]);
    const rival = await sql.query(APPLY_RESULT, [rivalId, rivalScore, ...rules.rival, t]);
    if (mine.rowCount === 0 || rival.rowCount === 0) {
      throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'no live record of a school in this battle');
    }
    return { applied: true, my: db.toParseObject('WeeklyData', mine.rows[0]), rival: db.toParseObject('WeeklyData', rival.rows[0]) };
  });
}

module.exports = {
  PROFILE_INT_FIELDS, RESET_CLASSES, now, setClockOffset, clockOffsetMs, weekOf, seedServerData, ensureSignUpRecords, currentRecord,
  login, takeOver, updateProfile, newUserData, findRival, battleResult, serverDay, DAILY_SEARCHES,
};
