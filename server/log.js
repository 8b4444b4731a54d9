'use strict';
// Writes the server's output to a log file that keeps what came before a restart and stays
// within a size bound: past LOG_MAX bytes the file moves to FILE.1 (FILE.1 to FILE.2, ...),
// and the oldest goes. Lines are cut to a bounded length.
//   node log.js FILE < output
const fs = require('fs');

const file = process.argv[2];
const LOG_MAX = Number(process.env.QUORVEL_LOG_MAX_BYTES || 10 * 1024 * 1024);
const KEPT = 3;
const LINE_MAX = 2000;

let size = fs.existsSync(file) ? fs.statSync(file).size : 0;
let fd = fs.openSync(file, 'a', 0o600);

function rotate() {
  fs.closeSync(fd);
  for (let i = KEPT - 1; i >= 1; --i) {
    if (fs.existsSync(`${file}.${i}`)) fs.renameSync(`${file}.${i}`, `${file}.${i + 1}`);
  }
  fs.renameSync(file, `${file}.1`);
  fd = fs.openSync(file, 'a', 0o600);
  size = 0;
}

function write(line) {
  const text = `${line.length > LINE_MAX ? `${line.slice(0, LINE_MAX)}…` : line}\n`;
  const bytes = Buffer.byteLength(text);
  if (size > 0 && size + bytes > LOG_MAX) rotate();
  fs.writeSync(fd, text);
  size += bytes;
}

let pending = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => {
  pending += chunk;
  const lines = pending.split('\n');
  pending = lines.pop();
  for (const line of lines) write(line);
  // A line with no end is cut rather than held without bound.
  if (pending.length > LINE_MAX) {
    write(pending);
    pending = '';
  }
});
process.stdin.on('end', () => {
  if (pending) write(pending);
  fs.closeSync(fd);
});
