'use strict';
// The classes of the shared server. Record classes are public to read and closed to every
// client write: only the functions in main.js write them, with the master key. Server-only
// classes are closed to clients entirely.

const recordFields = {
  schoolId: { type: 'String' },
  schoolName: { type: 'String' },
  address: { type: 'Number' },
  foundationDay: { type: 'Number' },
  teamData: { type: 'String' },
  tactics: { type: 'Number' },
  achieve1: { type: 'Number' },
  achieve2: { type: 'Number' },
  achieveLink: { type: 'Number' },
  uniformNo: { type: 'Number' },
  formationNo: { type: 'Number' },
  genderNo: { type: 'Number' },
  totalBattle: { type: 'Number' },
  totalWin: { type: 'Number' },
  totalLose: { type: 'Number' },
  totalDraw: { type: 'Number' },
  totalScore: { type: 'Number' },
  battleChallenged: { type: 'Number' },
  editableTime: { type: 'Date' },
  loginTime: { type: 'Date' },
  platform: { type: 'Number' },
  noBattle: { type: 'Number' },
  ban: { type: 'Number' },
  geoPoint: { type: 'GeoPoint' },
  // Kept for the field list's sake; nothing writes it (the code lives hashed in CodeHash).
  takeoverId: { type: 'String' },
  weeklyNum: { type: 'Number' },
  weeklyBattle: { type: 'Number' },
  weeklyWin: { type: 'Number' },
  weeklyLose: { type: 'Number' },
  weeklyDraw: { type: 'Number' },
  weeklyScore: { type: 'Number' },
  weeklyScoreRate: { type: 'Number' },
  oldData: { type: 'Number' },
  weeklyWinTime: { type: 'Date' },
  weeklyScoreTime: { type: 'Date' },
  weeklyScoreRateTime: { type: 'Date' },
};

const publicRead = {
  find: { '*': true },
  get: { '*': true },
  count: { '*': true },
  create: {},
  update: {},
  delete: {},
  addField: {},
  protectedFields: { '*': ['takeoverId'] },
};

const closed = {
  find: {},
  get: {},
  count: {},
  create: {},
  update: {},
  delete: {},
  addField: {},
  protectedFields: {},
};

const definitions = [
  {
    className: 'ServerData',
    fields: {
      android_version: { type: 'Number' },
      iOS_version: { type: 'Number' },
      android_message: { type: 'String' },
      iOS_message: { type: 'String' },
      android_status: { type: 'Number' },
      iOS_status: { type: 'Number' },
      appNum: { type: 'Number' },
      appTextNum: { type: 'Number' },
      nativeNum: { type: 'Number' },
      showAppData: { type: 'String' },
      showNativeData: { type: 'String' },
      difficultyData: { type: 'String' },
      showReleaseDialog: { type: 'String' },
      field: { type: 'Number' },
    },
    classLevelPermissions: { ...publicRead, protectedFields: {} },
  },
  { className: 'WeeklyData', fields: recordFields, classLevelPermissions: publicRead },
  { className: 'UserData', fields: recordFields, classLevelPermissions: publicRead },
  // Which user a school belongs to.
  { className: 'SchoolOwner', fields: { schoolId: { type: 'String' }, owner: { type: 'Pointer', targetClass: '_User' } }, classLevelPermissions: closed },
  // The take-over code, only as a keyed hash.
  { className: 'CodeHash', fields: { schoolId: { type: 'String' }, hash: { type: 'String' } }, classLevelPermissions: closed },
  // Losses already paid out as away wins at login.
  { className: 'CreditedLoss', fields: { schoolId: { type: 'String' }, losses: { type: 'Number' } }, classLevelPermissions: closed },
  // A rival handed out by the rival search, under the battle id its result must carry: when,
  // and whether its result was applied (the claim is a conditional update of this flag).
  {
    className: 'HandedRival',
    fields: {
      battleId: { type: 'String' }, schoolId: { type: 'String' }, rivalId: { type: 'String' },
      handedAt: { type: 'Date' }, done: { type: 'Boolean' },
    },
    classLevelPermissions: closed,
  },
  // Roles are the server's alone (sessions are guarded in index.js: Parse makes them past any class rule).
  { className: '_Role', fields: {}, classLevelPermissions: closed },
  // For the data-store contract tests, written with the master key only.
  {
    className: 'ContractCase',
    fields: {
      name: { type: 'String' }, n: { type: 'Number' }, tag: { type: 'Number' }, k: { type: 'Number' },
      at: { type: 'Date' }, geo: { type: 'GeoPoint' }, count: { type: 'Number' }, hits: { type: 'Number' },
      label: { type: 'String' },
    },
    classLevelPermissions: closed,
  },
];

// What Parse cannot declare: unique indexes, the spatial index of the rival search's geo
// query, and the per-day search counter; start.sh applies them with psql as the server's role.
const serverSql = [
  `CREATE TABLE IF NOT EXISTS quorvel_daily_search (school_id text NOT NULL, day integer NOT NULL,
    searches integer NOT NULL, PRIMARY KEY (school_id, day))`,
  // One re-registration per school and week: the claim newUserData inserts.
  `CREATE TABLE IF NOT EXISTS quorvel_week_registration (school_id text NOT NULL, week integer NOT NULL,
    PRIMARY KEY (school_id, week))`,
  'CREATE UNIQUE INDEX IF NOT EXISTS weekly_one_live ON "WeeklyData" ("schoolId") WHERE "oldData" = 0',
  'CREATE UNIQUE INDEX IF NOT EXISTS userdata_one ON "UserData" ("schoolId")',
  'CREATE UNIQUE INDEX IF NOT EXISTS school_owner_one ON "SchoolOwner" ("schoolId")',
  'CREATE UNIQUE INDEX IF NOT EXISTS code_hash_one ON "CodeHash" ("schoolId")',
  'CREATE UNIQUE INDEX IF NOT EXISTS code_hash_value ON "CodeHash" ("hash")',
  'CREATE UNIQUE INDEX IF NOT EXISTS credited_loss_one ON "CreditedLoss" ("schoolId")',
  'CREATE UNIQUE INDEX IF NOT EXISTS handed_rival_id ON "HandedRival" ("battleId")',
  'CREATE INDEX IF NOT EXISTS weekly_week ON "WeeklyData" ("weeklyNum")',
  'CREATE INDEX IF NOT EXISTS weekly_geo ON "WeeklyData" USING gist ((("geoPoint"::geometry)::geography))',
  // Past days' search counts serve no rule.
  `DELETE FROM quorvel_daily_search WHERE day < floor(extract(epoch FROM now() + interval '9 hours') / 86400) - 2`,
  `DELETE FROM quorvel_week_registration WHERE week < floor((extract(epoch FROM now() + interval '9 hours')
    - extract(epoch FROM timestamp '2017-06-06')) / 604800) - 2`,
  // Records written before their access lists stopped naming the owner.
  `UPDATE "WeeklyData" SET "_wperm" = '{}' WHERE cardinality("_wperm") > 0`,
  `UPDATE "UserData" SET "_wperm" = '{}' WHERE cardinality("_wperm") > 0`,
  'CREATE INDEX IF NOT EXISTS weekly_login ON "WeeklyData" ("loginTime" DESC) WHERE "oldData" = 0',
];

module.exports = { definitions, serverSql };
