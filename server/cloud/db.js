'use strict';
// Direct SQL for the rules that must hold across server processes: claims, counters and row
// locks live in PostgreSQL, never in a process. Parse's tables are read and written here with
// Parse's own column layout (objectId, createdAt, updatedAt, _rperm, _wperm, one column a field).
const crypto = require('crypto');
const { Pool, types } = require('pg');
const schema = require('./schema');

// Numbers come back as JS numbers, as Parse would answer them.
types.setTypeParser(types.builtins.FLOAT8, Number);
types.setTypeParser(types.builtins.FLOAT4, Number);

let pool = null;
function db() {
  if (!pool) {
    pool = new Pool({ connectionString: process.env.QUORVEL_DATABASE_URI, max: 8, idleTimeoutMillis: 30000 });
    // A broken idle connection is dropped by the pool; it must not stop the process.
    pool.on('error', () => {});
  }
  return pool;
}

const query = (text, values) => db().query(text, values);

// One transaction: rolled back on any throw, the client always released. With asyncCommit
// its commit does not wait for the disk (see login); the setting rides on the BEGIN's round trip.
async function transaction(work, { asyncCommit = false } = {}) {
  const client = await db().connect();
  try {
    await client.query(asyncCommit ? 'BEGIN; SET LOCAL synchronous_commit = off' : 'BEGIN');
    const result = await work(client);
    await client.query('COMMIT');
    return result;
  } catch (e) {
    await client.query('ROLLBACK').catch(() => {});
    throw e;
  } finally {
    client.release();
  }
}

const ID_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
function objectId() {
  const bytes = crypto.randomBytes(10);
  let id = '';
  for (const byte of bytes) id += ID_ALPHABET[byte % ID_ALPHABET.length];
  return id;
}

const fieldTypes = new Map(schema.definitions.map((d) => [d.className, d.fields]));

// A row as Parse answers an object, so a client reads it as it reads any other record.
function toParseObject(className, row) {
  if (!row) return null;
  const fields = fieldTypes.get(className) || {};
  const out = { __type: 'Object', className, objectId: row.objectId };
  if (row.createdAt) out.createdAt = row.createdAt.toISOString();
  if (row.updatedAt) out.updatedAt = row.updatedAt.toISOString();
  for (const [name, { type }] of Object.entries(fields)) {
    const value = row[name];
    if (value === null || value === undefined || name === 'takeoverId') continue;
    if (type === 'Date') out[name] = { __type: 'Date', iso: value.toISOString() };
    else if (type === 'GeoPoint') out[name] = { __type: 'GeoPoint', latitude: value.y, longitude: value.x };
    else out[name] = value;
  }
  return out;
}

// A row that came back through row_to_json: its dates and points as the driver gives them.
function fromJsonRow(className, json) {
  if (!json) return null;
  const row = { ...json };
  for (const key of ['createdAt', 'updatedAt']) if (row[key]) row[key] = new Date(row[key]);
  for (const [name, { type }] of Object.entries(fieldTypes.get(className) || {})) {
    if (typeof row[name] !== 'string') continue;
    if (type === 'Date') row[name] = new Date(row[name]);
    if (type === 'GeoPoint') {
      const [x, y] = row[name].replace(/[()]/g, '').split(',').map(Number);
      row[name] = { x, y };
    }
  }
  return row;
}

module.exports = { query, transaction, objectId, toParseObject, fromJsonRow };
