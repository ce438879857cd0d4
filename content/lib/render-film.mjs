// Turns one row of films.tsv into the optimised SVG text of its picture.
import { readFileSync } from 'node:fs';
import { optimize } from 'svgo';
import { emojiFile } from './emoji.mjs';
import { composeFilm } from './compose.mjs';

// Motifs keep their own ids apart when one picture holds two of them.
function motif(emoji, index) {
  const svg = readFileSync(emojiFile(emoji), 'utf8');
  return optimize(svg, { plugins: [{ name: 'prefixIds', params: { prefix: `m${index}` } }] }).data;
}

const plugins = [
  { name: 'preset-default', params: { overrides: { convertPathData: { floatPrecision: 2 } } } },
];

export function renderFilm(film) {
  return optimize(composeFilm(film, film.motifs.map(motif)), { multipass: true, plugins }).data;
}
