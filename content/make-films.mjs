// Writes web/assets/films/s<slot>.svg for every row of films.tsv.
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { readFilms } from './lib/table.mjs';
import { renderFilm } from './lib/render-film.mjs';

const outDir = new URL('../web/assets/films/', import.meta.url);

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
let total = 0;
for (const film of readFilms()) {
  const svg = renderFilm(film);
  writeFileSync(new URL(`s${film.slot}.svg`, outDir), svg);
  total += svg.length;
}
console.log(`wrote pictures, ${total} bytes in all`);
