// Runs earcut on every DIR/NAME.poly in one process: a warm-up, then the
// best of three timed runs; writes DIR/NAME.earcut (see
// triangulate_polygons.cpp for both formats).
import earcut from 'earcut';
import fs from 'node:fs';
import path from 'node:path';

const dir = process.argv[2];
for (const file of fs.readdirSync(dir).filter((f) => f.endsWith('.poly')).sort()) {
  const words = fs.readFileSync(path.join(dir, file), 'utf8').split(/\s+/).filter((w) => w);
  let at = 0;
  const cycles = Number(words[at++]);
  const coords = [];
  const holes = [];
  for (let k = 0; k < cycles; k++) {
    const m = Number(words[at++]);
    if (k > 0) holes.push(coords.length / 2);
    for (let i = 0; i < 2 * m; i++) coords.push(Number(words[at++]));
  }
  const data = Float64Array.from(coords);
  const out = path.join(dir, file.replace(/\.poly$/, '.earcut'));
  try {
    let rows = earcut(data, holes);
    let best = Infinity;
    for (let i = 0; i < 3; i++) {
      const t0 = process.hrtime.bigint();
      rows = earcut(data, holes);
      best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
    }
    const lines = [`ms ${best} ${rows.length / 3}`];
    for (let i = 0; i < rows.length; i += 3) lines.push(`${rows[i]} ${rows[i + 1]} ${rows[i + 2]}`);
    fs.writeFileSync(out, lines.join('\n') + '\n');
  } catch (e) {
    fs.writeFileSync(out, `error ${String(e).replace(/\s+/g, ' ')}\n`);
  }
}
