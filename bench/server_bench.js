'use strict';
// The shared server's latency on loopback with 1k, 10k and 100k schools: `login`, `findRival`
// and the rival search's geo query, each the median (and 90th percentile) of wall times over
// many sequential calls, as one client waits for them. The schools beyond the measured one
// are written straight into the tables. Prints; never fails on a number.
//   node bench/server_bench.js SETTINGS_JSON [SCHOOL_COUNTS...]
const path = require('path');
const { performance } = require('perf_hooks');

const serverModules = path.join(__dirname, '..', 'server', 'node_modules');
const { Client } = require(path.join(serverModules, 'pg'));
const settings = require(path.resolve(process.argv[2]));
const counts = process.argv.slice(3).map(Number).filter((n) => n > 0);
const SCHOOL_COUNTS = counts.length ? counts : [1000, 10000, 100000];
const CALLS = 200;

async function call(pathName, body, token, method = 'POST') {
  const headers = { 'X-Parse-Application-Id': settings.appId, 'Content-Type': 'application/json' };
  if (token) headers['X-Parse-Session-Token'] = token;
  if (token === null) headers['X-Parse-Master-Key'] = settings.masterKey;
  const url = `${settings.serverUrl}${pathName}`;
  const answer = await fetch(url, { method, headers, body: method === 'GET' ? undefined : JSON.stringify(body) });
  const json = await answer.json();
  if (!answer.ok) throw new Error(`${pathName}: ${JSON.stringify(json)}`);
  return json;
}

const profile = {
  schoolName: '計測高校', teamData: 'team', address: 12, noBattle: 0, foundationDay: 1990, tactics: 0, achieve1: 0,
  achieve2: 0, achieveLink: 0, uniformNo: 1, formationNo: 0, genderNo: 0,
};

async function seed(db, n) {
  await db.query(`INSERT INTO "WeeklyData" ("objectId", "createdAt", "updatedAt", "_rperm", "_wperm", "schoolId", "schoolName",
      "address", "foundationDay", "teamData", "tactics", "achieve1", "achieve2", "achieveLink", "uniformNo", "formationNo",
      "genderNo", "totalBattle", "totalWin", "totalLose", "totalDraw", "totalScore", "battleChallenged", "editableTime",
      "loginTime", "platform", "noBattle", "ban", "geoPoint", "weeklyNum", "weeklyBattle", "weeklyWin", "weeklyLose",
      "weeklyDraw", "weeklyScore", "weeklyScoreRate", "oldData", "weeklyWinTime", "weeklyScoreTime", "weeklyScoreRateTime")
    SELECT 'bench' || g, now(), now(), '{*}', '{}', 'BENCH' || g, '計測' || (g % 1000), g % 47, 1990, 'team', 0, 0, 0, 0,
      2 + g % 40, 0, g % 2, 0, 0, 0, 0, 0, 0, now(), now() - (g || ' seconds')::interval, 2, 0, 0,
      point(random() * 360 - 180, random() * 180 - 90), 0, 0, 0, 0, 0, 0, 0, 0, now(), now(), now()
    FROM generate_series(1, $1) g`, [n]);
  await db.query('ANALYZE "WeeklyData"');
}

function stats(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(2)} ms, p90 ${at(0.9).toFixed(2)} ms over ${times.length} calls`;
}

async function timed(work, between) {
  const times = [];
  for (let i = 0; i < CALLS; ++i) {
    if (between) await between(i);
    const start = performance.now();
    await work(i);
    times.push(performance.now() - start);
  }
  return stats(times);
}

async function benchAt(db, n) {
  await call('/functions/testReset', {}, null);
  const signed = await call('/functions/signUp', { schoolId: 'BENCHOWN', platform: 2, profile });
  const token = signed.result.sessionToken;
  await seed(db, n - 1);
  const own = { schoolId: 'BENCHOWN' };
  for (let i = 0; i < 10; ++i) await call('/functions/login', own, token);
  const login = await timed(() => call('/functions/login', own, token));
  // The day's bound on searches is lifted between calls, outside the timing.
  const findRival = await timed(() => call('/functions/findRival', { ...own, uniformNos: [1], excludeIds: [] }, token),
    (i) => (i % 40 === 0 ? db.query('TRUNCATE quorvel_daily_search') : null));
  const geo = await timed(() => {
    const where = {
      noBattle: 0, ban: 0, oldData: 0, genderNo: 0, schoolId: { $ne: 'BENCHOWN' },
      geoPoint: { $nearSphere: { __type: 'GeoPoint', latitude: Math.random() * 180 - 90, longitude: Math.random() * 360 - 180 }, $maxDistance: Math.PI },
    };
    return call(`/classes/WeeklyData?limit=5&where=${encodeURIComponent(JSON.stringify(where))}`, null, token, 'GET');
  });
  console.log(`${n} schools\n  login      ${login}\n  findRival  ${findRival}\n  geo search ${geo}`);
}

async function main() {
  const db = new Client({
    host: '127.0.0.1', port: settings.databasePort, user: settings.databaseUser, password: settings.databasePassword,
    database: 'quorvel',
  });
  await db.connect();
  try {
    for (const n of SCHOOL_COUNTS) await benchAt(db, n);
  } finally {
    await call('/functions/testReset', {}, null).catch(() => {});
    await db.end();
  }
}

main().catch((e) => {
  console.error(`server bench: ${e.message}`);
  process.exit(1);
});
