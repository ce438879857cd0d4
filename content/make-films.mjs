// Writes web/assets/films/s<slot>.svg for every row of films.tsv.
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { optimize } from 'svgo';
import { readFilms } from './lib/table.mjs';
import { emojiFile } from './lib/emoji.mjs';
import { composeFilm } from './lib/compose.mjs';

const outDir = new URL('../web/assets/films/', import.meta.url);

// Motifs keep their own ids apart when one picture holds two of them.
function motif(emoji, index) {
  const svg = readFileSync(emojiFile(emoji), 'utf8');
  return optimize(svg, { plugins: [{ name: 'prefixIds', params: { prefix: `m${index}` } }] }).data;
}

const finalPlugins = [
  { name: 'preset-default', params: { overrides: { convertPathData: { floatPrecision: 2 } } } },
];

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
let total = 0;
for (const film of readFilms()) {
  const svg = composeFilm(film, film.motifs.map(motif));
  const { data } = optimize(svg, { multipass: true, plugins: finalPlugins });
  writeFileSync(new URL(`s${film.slot}.svg`, outDir), data);
  total += data.length;
}
console.log(`wrote pictures, ${total} bytes in all`);
