// Turns one row of films.tsv into the optimised SVG text of its picture.
import { readFileSync } from 'node:fs';
import { optimize } from 'svgo';
import { motifSvg } from './motif.mjs';
import { composeFilm } from './compose.mjs';

// Motifs, and the parts of a scene, keep their own ids apart in one picture.
function motif(token, index) {
  return motifSvg(token, (file, part) => {
    const prefix = part === null ? `m${index}` : `m${index}p${part}`;
    return optimize(readFileSync(file, 'utf8'), { plugins: [{ name: 'prefixIds', params: { prefix } }] }).data;
  });
}

const plugins = [
  { name: 'preset-default', params: { overrides: { convertPathData: { floatPrecision: 2 } } } },
];

export function renderFilm(film) {
  return optimize(composeFilm(film, film.motifs.map(motif)), { multipass: true, plugins }).data;
}
