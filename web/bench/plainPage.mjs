// The plain page the game is weighed against: the same markup, styles, font, icons and
// film pictures, and a few lines of plain JavaScript doing the menu's start-up work
// (the default settings written, the screen kept awake) and the game screen's turns
// (start, pass, correct, the clock), without the WebAssembly.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

// The titles in slot order, from the table the pictures are made from.
function filmTitles() {
  const rows = fs.readFileSync(path.resolve(here, '../../content/films.tsv'), 'utf8').trim().split('\n');
  return rows.slice(1).map((row) => row.split('\t')[1]);
}

const play = `
for (const [key, value] of [['pas', '1'], ['sure', '180'], ['atakimi', 'A'], ['btakimi', 'B']]) {
  localStorage.setItem(key, value);
}
navigator.wakeLock?.request('screen').catch(() => {});
document.body.removeAttribute('aria-busy');

const field = (name) => document.querySelector('[data-field="' + name + '"]');
const show = (name, shown) => { field(name).hidden = !shown; };
const write = (name, text) => { field(name).textContent = text; };
const state = { passesPerTurn: 1, passes: 1, seconds: 180, turn: 0, scores: [0, 0], clock: 0 };

function drawFilm() {
  const slot = Math.floor(Math.random() * titles.length);
  field('randomImage').src = 'assets/films/s' + slot + '.svg';
  write('film_isim', titles[slot]);
}

function resetTurn() {
  clearInterval(state.clock);
  state.seconds = 180;
  state.passes = state.passesPerTurn;
  write('time_text', String(state.seconds));
  write('pas_isim', 'PAS HAKKI = ' + state.passes);
}

const operations = {
  ayar() { show('butonlar', false); show('ayarlar', true); },
  kaydet() {
    state.passesPerTurn = field('dropdown2').selectedIndex;
    localStorage.setItem('pas', String(state.passesPerTurn));
    show('ayarlar', false);
    show('butonlar', true);
  },
  oyun() {
    document.querySelector('[data-screen="menu"]').hidden = true;
    document.querySelector('[data-screen="oyun"]').hidden = false;
    state.passes = state.passesPerTurn;
    write('team_name', 'A');
    write('pas_isim', 'PAS HAKKI = ' + state.passes);
    write('Apuan', 'A = 0');
    write('Bpuan', 'B = 0');
    show('basla', true);
    field('arkaplan').style.backgroundColor = 'rgba(212,199,199,1)';
  },
  GameStart() {
    show('start_time', true);
    show('basla', false);
    show('stopButton', true);
    drawFilm();
    state.clock = setInterval(() => { state.seconds -= 1; write('time_text', String(state.seconds)); }, 1000);
    field('arkaplan').style.backgroundColor = 'rgba(255,255,255,1)';
  },
  pas() {
    if (state.passes > 0) { drawFilm(); state.passes -= 1; }
    write('pas_isim', 'PAS HAKKI = ' + state.passes);
  },
  dogru() {
    show('start_time', false);
    show('basla', true);
    show('stopButton', false);
    const team = state.turn % 2;
    state.scores[team] += 1;
    write(team === 0 ? 'Apuan' : 'Bpuan', (team === 0 ? 'A' : 'B') + ' = ' + state.scores[team]);
    resetTurn();
    drawFilm();
    state.turn += 1;
    write('team_name', state.turn % 2 === 0 ? 'A' : 'B');
    field('arkaplan').style.backgroundColor = 'rgba(212,199,199,1)';
  },
};

document.addEventListener('click', (event) => {
  const control = event.target.closest('[data-op]');
  if (control && !control.matches('select')) operations[control.dataset.op]?.();
});
`;

const plainFont = [
  '<link rel="preload" href="assets/fonts/nunito-latin-800-normal.woff2" as="font" type="font/woff2" crossorigin>',
  '<link rel="stylesheet" href="assets/fonts/font.css">',
  '<link rel="stylesheet" href="style.css">',
].join('\n  ');

function replaced(page, pattern, replacement) {
  const result = page.replace(pattern, replacement);
  if (result === page) throw new Error(`the page has no ${pattern}: update bench/plainPage.mjs`);
  return result;
}

export function plainPage(dist) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'film-tahmin-plain-'));
  const skipped = /[/\\](charades\.(js|wasm)|main\.js|sw\.js)$/;
  fs.cpSync(dist, root, { recursive: true, filter: (source) => !skipped.test(source) });
  // A bare page: its files by their plain names, asked for again at each visit, as a
  // page without a build has them.
  let page = fs.readFileSync(path.join(dist, 'index.html'), 'utf8').replace(/\?__WB_REVISION__=[0-9a-f]+/g, '');
  // The font as a plain page has it, in its head, wherever the game loads it.
  if (!page.includes('assets/fonts/font.css')) {
    page = replaced(page, '<link rel="stylesheet" href="style.css">', plainFont);
  }
  page = replaced(page, /\s*<link rel="modulepreload"[^>]*>/, '');
  page = replaced(page, /\s*<link rel="preload" href="charades.wasm"[^>]*>/, '');
  // A file of its own, as the page's policy runs no inline script.
  page = replaced(page, '<script type="module" src="main.js"></script>', '<script type="module" src="plain.js"></script>');
  fs.writeFileSync(path.join(root, 'plain.js'), `const titles = ${JSON.stringify(filmTitles())};\n${play}`);
  fs.writeFileSync(path.join(root, 'index.html'), page);
  return { root, remove: () => fs.rmSync(root, { recursive: true, force: true }) };
}
