'use strict';
// Quorvel's shared server: Parse Server on PostgreSQL with PostGIS, loopback only.
// Everything comes from the environment that start.sh sets; nothing is built in.
const express = require('express');
const { ParseServer } = require('parse-server');
const schema = require('./cloud/schema');

function required(name) {
  const value = process.env[name];
  if (!value) {
    console.error(`quorvel-server: ${name} is not set`);
    process.exit(2);
  }
  return value;
}

const port = Number(required('QUORVEL_SERVER_PORT'));
const mount = '/parse';
const serverURL = `http://127.0.0.1:${port}${mount}`;
const BODY_LIMIT = '128kb';

// The path a request names, as the router may read it: decoded, slashes collapsed, lower case.
function normalisedPath(url) {
  let path = url.split('?')[0];
  for (let i = 0; i < 4; ++i) {
    let decoded;
    try {
      decoded = decodeURIComponent(path);
    } catch {
      return null;
    }
    if (decoded === path) break;
    path = decoded;
  }
  return path.replace(/\\/g, '/').replace(/\/+/g, '/').replace(/\/(\.\/)+/g, '/').toLowerCase();
}

// The game sends no batch: a batch of any spelling is refused before Parse reads it (a batch
// transaction can leave a connection idle in its transaction); nor does it write sessions. A function call is routed by
// its path alone, so the rate limits see the path the router uses.
function guardRoutes(req, res, next) {
  const path = normalisedPath(req.url);
  if (path === null) return res.status(400).json({ code: 107, error: 'malformed path' });
  if (/^\/batch(\/|$)/.test(path)) return res.status(400).json({ code: 119, error: 'batch requests are not accepted' });
  // Sessions come from sign-up, take-over and login alone; Parse makes them past class rules.
  if (path.startsWith('/functions/')) req.url = req.url.split('?')[0].replace(/\/+/g, '/');
  if (req.method !== 'GET' && /^\/(sessions|classes\/_session)(\/|$)/.test(path)) return refuseSessionWrites(req, res, next);
  return next();
}

// Reads (a POST with "_method": "GET", as the SDK sends) and deletes of sessions pass; Parse
// applies its own rules to them. The body read here is the one Parse then uses.
function refuseSessionWrites(req, res, next) {
  express.json({ limit: BODY_LIMIT, type: () => true })(req, res, (err) => {
    if (err) return res.status(400).json({ code: 107, error: 'invalid JSON' });
    const method = req.method === 'POST' && req.body && typeof req.body._method === 'string' ? req.body._method : req.method;
    if (method === 'POST' || method === 'PUT') return res.status(403).json({ code: 119, error: 'sessions are made by the server' });
    return next();
  });
}

// One line for each entry, cut to a bounded length: an error object never spills over the log.
class LineLogger {
  log(level, message, ...meta) {
    if (level !== 'error' && level !== 'warn') return;
    const detail = meta.map((m) => (m instanceof Error ? `${m.code || ''} ${m.message}` : typeof m === 'string' ? m : ''))
      .filter(Boolean).join(' ');
    const line = `${new Date().toISOString()} ${level} ${String(message)} ${detail}`.replace(/\s+/g, ' ').slice(0, LOG_LINE_MAX);
    process.stderr.write(`${line}\n`);
  }
}
const LOG_LINE_MAX = 500;

// Guesses of a take-over code and sign-ups, per client address within a minute.
function rateLimits() {
  const perMinute = (path, count) => ({
    requestPath: path, requestTimeWindow: 60 * 1000, requestCount: count, includeInternalRequests: true,
    errorResponseMessage: 'too many requests, try again later',
  });
  return [
    perMinute('/functions/takeOver', Number(process.env.QUORVEL_TAKEOVER_PER_MINUTE || 10)),
    perMinute('/functions/signUp', Number(process.env.QUORVEL_SIGNUP_PER_MINUTE || 30)),
  ];
}

async function main() {
  const server = new ParseServer({
    databaseURI: required('QUORVEL_DATABASE_URI'),
    appId: required('QUORVEL_APP_ID'),
    masterKey: required('QUORVEL_MASTER_KEY'),
    masterKeyIps: ['127.0.0.1/32', '::1/128'],
    maintenanceKey: required('QUORVEL_MAINTENANCE_KEY'),
    maintenanceKeyIps: ['127.0.0.1/32', '::1/128'],
    serverURL,
    cloud: require.resolve('./cloud/main.js'),
    allowClientClassCreation: false,
    enableAnonymousUsers: false,
    allowExpiredAuthDataToken: false,
    directAccess: false,
    enableInsecureAuthAdapters: false,
    databaseOptions: { allowPublicExplain: false },
    enforcePrivateUsers: true,
    sessionLength: 60 * 60 * 24 * 365,
    schema: {
      definitions: schema.definitions,
      lockSchemas: false,
      strict: false,
      deleteExtraFields: false,
      recreateModifiedFields: false,
    },
    // The largest request the game sends is a sign-up of a few kB; finds end at the ranking's rows.
    maxUploadSize: BODY_LIMIT,
    maxLimit: 300,
    requestComplexity: { includeDepth: 2, includeCount: 4, queryDepth: 2, subqueryDepth: 1 },
    rateLimit: rateLimits(),
    logLevel: process.env.QUORVEL_SERVER_LOG_LEVEL || 'warn',
    // No log files beside the code, and no function parameters (take-over codes) in any log.
    loggerAdapter: new LineLogger(),
    logsFolder: null,
    logLevels: { cloudFunctionError: 'silent', cloudFunctionSuccess: 'silent' },
    verbose: false,
  });
  await server.start();
  const app = express();
  app.disable('x-powered-by');
  app.use(mount, guardRoutes, server.app);
  app.get('/health', (req, res) => res.json({ ok: true }));
  app.listen(port, '127.0.0.1', async () => {
    try {
      await require('./cloud/records').seedServerData();
      console.log(`quorvel-server: listening on ${serverURL}`);
    } catch (err) {
      console.error('quorvel-server: cannot seed the server record:', err);
      process.exit(1);
    }
  });
}

main().catch((err) => {
  console.error('quorvel-server: cannot start:', err);
  process.exit(1);
});
