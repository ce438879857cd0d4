// Renders the film pictures as numbered, titled grids, one PNG per page, in
// content/out/ so a person can check that each picture says its film.
import { mkdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { readFilms } from './lib/table.mjs';
import { launchOptions } from './lib/browser.mjs';

const PER_PAGE = 50;
const COLUMNS = 10;
const filmsDir = fileURLToPath(new URL('../web/assets/films/', import.meta.url));
const outDir = fileURLToPath(new URL('./out/', import.meta.url));

const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');

function page(films) {
  // Inlined as data URLs: a page set from a string may not read file URLs.
  const picture = (slot) => readFileSync(`${filmsDir}s${slot}.svg`).toString('base64');
  const cells = films.map((f) => `<figure><img src="data:image/svg+xml;base64,${picture(f.slot)}">` +
    `<figcaption>${f.slot} ${escape(f.title)}</figcaption></figure>`).join('');
  return `<!doctype html><meta charset="utf-8"><style>
    body{margin:0;padding:8px;background:#fff;font:13px sans-serif;width:${COLUMNS * 150}px}
    main{display:grid;grid-template-columns:repeat(${COLUMNS},142px);gap:8px}
    figure{margin:0}img{width:142px;height:142px;display:block}
    figcaption{height:32px;overflow:hidden;line-height:16px}
  </style><main>${cells}</main>`;
}

mkdirSync(outDir, { recursive: true });
const browser = await chromium.launch(launchOptions);
const tab = await browser.newPage({ viewport: { width: COLUMNS * 150 + 16, height: 600 } });
const films = readFilms();
for (let start = 0; start < films.length; start += PER_PAGE) {
  await tab.setContent(page(films.slice(start, start + PER_PAGE)), { waitUntil: 'load' });
  const path = `${outDir}films-${String(start).padStart(3, '0')}.png`;
  await tab.screenshot({ path, fullPage: true });
  console.log(path);
}
await browser.close();
