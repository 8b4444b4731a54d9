'use strict';
// The rival search's nearest-school query on the spatial index. Parse orders a $nearSphere
// query by a distance it computes for every row that passes the filters; here the same filters
// walk the GiST index nearest first, and the query Parse runs is narrowed to the ids found, so
// Parse orders only those.
const db = require('./db');
const schema = require('./schema');

const RECORD_FIELDS = schema.definitions.find((d) => d.className === 'WeeklyData').fields;
const NEAREST_MAX = 300;
const COMPARE = { $eq: '=', $lt: '<', $lte: '<=', $gt: '>', $gte: '>=' };

function sqlValue(value) {
  if (value && value.__type === 'Date') return new Date(value.iso);
  if (value && typeof value === 'object') return undefined;
  return value;
}

// The filters as SQL, or null when one is beyond what this translation covers.
function filters(where, values) {
  const parts = [];
  const param = (value) => {
    values.push(value);
    return `$${values.length}`;
  };
  for (const [field, condition] of Object.entries(where)) {
    const type = RECORD_FIELDS[field] && RECORD_FIELDS[field].type;
    if (!type) return null;
    if (type === 'GeoPoint') {
      if (condition && condition.$nearSphere) continue;
      return null;
    }
    const column = `"${field}"`;
    const ops = condition !== null && typeof condition === 'object' && !condition.__type ? condition : { $eq: condition };
    for (const [op, raw] of Object.entries(ops)) {
      if (op === '$in' || op === '$nin') {
        const list = raw.map(sqlValue);
        parts.push(op === '$in' ? `${column} = ANY(${param(list)})` : `NOT (${column} = ANY(${param(list)}))`);
        continue;
      }
      const value = sqlValue(raw);
      if (value === undefined || value === null) return null;
      if (op === '$ne') parts.push(`(${column} IS NULL OR ${column} <> ${param(value)})`);
      else if (COMPARE[op]) parts.push(`${column} ${COMPARE[op]} ${param(value)}`);
      else return null;
    }
  }
  return parts;
}

async function narrowToNearest(request) {
  const json = request.query.toJSON();
  const where = json.where || {};
  const near = where.geoPoint && where.geoPoint.$nearSphere;
  const count = (json.skip || 0) + (json.limit === undefined ? 100 : json.limit);
  if (!near || count > NEAREST_MAX || where.objectId) return;
  const values = [];
  const parts = filters(where, values);
  if (!parts) return;
  values.push(near.longitude, near.latitude, count);
  const n = values.length;
  const found = await db.query(`SELECT "objectId" FROM "WeeklyData" ${parts.length ? `WHERE ${parts.join(' AND ')}` : ''}
    ORDER BY (("geoPoint"::geometry)::geography) <-> ST_SetSRID(ST_MakePoint($${n - 2}, $${n - 1}), 4326)::geography
    LIMIT $${n}`, values);
  request.query.containedIn('objectId', found.rows.map((r) => r.objectId));
}

module.exports = { narrowToNearest };
