// Renders the film pictures as numbered, titled grids in content/out/ so a
// person can check that each picture says its film. With no arguments: every
// picture, 50 a page. With slot numbers (npm run sheet -- 6 25): one row per
// slot, the slot first, then the films sharing its motifs, then the rest of
// its genres, so near neighbours are judged side by side.
import { mkdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { readFilms } from './lib/table.mjs';
import { launchOptions } from './lib/browser.mjs';
import { neighbours } from './lib/check/motifs.mjs';

const PER_PAGE = 50;
const COLUMNS = 10;
const ROWS_PER_COMPARE = 5;
const filmsDir = fileURLToPath(new URL('../web/assets/films/', import.meta.url));
const outDir = fileURLToPath(new URL('./out/', import.meta.url));

const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');

function page(films, compare) {
  // Inlined as data URLs: a page set from a string may not read file URLs.
  const picture = (slot) => readFileSync(`${filmsDir}s${slot}.svg`).toString('base64');
  const cells = films.map((f) => (f ? `<figure><img src="data:image/svg+xml;base64,${picture(f.slot)}">` +
    `<figcaption>${f.slot} ${escape(f.title)}</figcaption></figure>` : '<figure></figure>')).join('');
  return `<!doctype html><meta charset="utf-8"><style>
    body{margin:0;padding:8px;background:#fff;font:13px sans-serif;width:${COLUMNS * 150}px}
    main{display:grid;grid-template-columns:repeat(${COLUMNS},142px);gap:8px}
    figure{margin:0}img{width:142px;height:142px;display:block}
    ${compare ? `figure:nth-child(${COLUMNS}n+1) img{outline:4px solid #222}` : ''}
    figcaption{height:32px;overflow:hidden;line-height:16px}
  </style><main>${cells}</main>`;
}

// The slot, then its motif neighbours, then its genre mates, one row of cells.
function compareRow(film, films) {
  const mates = films.filter((f) => f !== film && f.genres.some((g) => film.genres.includes(g)));
  const row = [film, ...new Set([...neighbours(film, films), ...mates])].slice(0, COLUMNS);
  return [...row, ...Array(COLUMNS - row.length).fill(null)];
}

function pages(films, slots) {
  if (slots.length === 0) {
    return Array.from({ length: Math.ceil(films.length / PER_PAGE) }, (_, i) =>
      ({ name: `films-${String(i * PER_PAGE).padStart(3, '0')}`, cells: films.slice(i * PER_PAGE, (i + 1) * PER_PAGE) }));
  }
  return Array.from({ length: Math.ceil(slots.length / ROWS_PER_COMPARE) }, (_, i) => {
    const chosen = slots.slice(i * ROWS_PER_COMPARE, (i + 1) * ROWS_PER_COMPARE);
    return { name: `compare-${chosen.join('-')}`, cells: chosen.flatMap((s) => compareRow(films[s], films)) };
  });
}

const films = readFilms();
const slots = process.argv.slice(2).map(Number);
const unknown = slots.filter((s) => !films[s]);
if (unknown.length > 0) throw new Error(`no such slots: ${unknown.join(' ')}`);
mkdirSync(outDir, { recursive: true });
const browser = await chromium.launch(launchOptions);
const tab = await browser.newPage({ viewport: { width: COLUMNS * 150 + 16, height: 600 } });
for (const { name, cells } of pages(films, slots)) {
  await tab.setContent(page(cells, slots.length > 0), { waitUntil: 'load' });
  const path = `${outDir}${name}.png`;
  await tab.screenshot({ path, fullPage: true });
  console.log(path);
}
await browser.close();
