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

// Releases before 8.6.96 share a transaction's state between clients' batch requests: such
// batches are refused here, plain batches pass.
function refuseTransactionBatches(req, res, next) {
  if (req.method !== 'POST' || !/^\/batch\/?$/.test(req.path)) return next();
  express.json({ limit: '1mb', type: () => true })(req, res, (err) => {
    if (err) return res.status(400).json({ code: 107, error: 'invalid JSON' });
    if (req.body && req.body.transaction) {
      return res.status(400).json({ code: 119, error: 'batch transactions are not accepted' });
    }
    next();
  });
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
    logLevel: process.env.QUORVEL_SERVER_LOG_LEVEL || 'warn',
    // No log files beside the code, and no function parameters (take-over codes) in any log.
    logsFolder: null,
    logLevels: { cloudFunctionError: 'silent', cloudFunctionSuccess: 'silent' },
    verbose: false,
  });
  await server.start();
  const app = express();
  app.disable('x-powered-by');
  app.use(mount, refuseTransactionBatches, server.app);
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
