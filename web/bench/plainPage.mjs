// The plain page the game is weighed against, as lean as a person would write it for
// the same screens: the game's markup of the menu and the game screen, its style sheet
// and font, its film pictures, and one plain script (plain.js) with the film titles; no
// WebAssembly, no framework, no worker, and nothing it does not use (no sound, no ads,
// no kept game, no start-up message).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { precompress } from '../tools/precompress.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// The titles in slot order, from the table the pictures are made from.
function filmTitles() {
  const rows = fs.readFileSync(path.resolve(here, '../../content/films.tsv'), 'utf8').trim().split('\n');
  return rows.slice(1).map((row) => row.split('\t')[1]);
}

function cut(page, pattern, what) {
  const result = page.replace(pattern, '');
  if (result === page) throw new Error(`the game's page has no ${what}: update bench/plainPage.mjs`);
  return result;
}

// The screens as the game's page has them, without what only the game uses.
function screens(page) {
  let main = page.match(/<main>[\s\S]*<\/main>/)?.[0];
  if (!main) throw new Error('the game\'s page has no <main>: update bench/plainPage.mjs');
  main = cut(main, /\s*<button[^>]*data-field="kayitli_oyun"[\s\S]*?<\/button>/, 'kept-game button');
  main = cut(main, /\s*<!--[^>]*-->\s*<div[^>]*data-field="yeni_oyun_sor"[\s\S]*?<\/div>\s*<\/div>/, 'question before a new game');
  return cut(main, /\s*<audio[^>]*><\/audio>/g, 'sound clips');
}

function head() {
  return `<!doctype html>
<html lang="tr">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1, viewport-fit=cover">
  <meta name="description" content="İki takımlı film tahmin oyunu: bir telefon, bir film, sessiz anlatım.">
  <title>Film Tahmin</title>
  <link rel="icon" href="assets/icons/favicon.svg" type="image/svg+xml">
  <link rel="stylesheet" href="style.css">
  <link rel="stylesheet" href="assets/fonts/font.css">
  <script src="plain.js" defer></script>
</head>`;
}

// The files a visit to the plain page loads before its menu.
const pageFiles = ['index.html', 'style.css', 'plain.js', 'assets/fonts/font.css'];

export function plainPage(dist) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'film-tahmin-plain-'));
  for (const folder of ['assets/films', 'assets/fonts', 'assets/icons', 'assets/ui']) {
    fs.cpSync(path.join(dist, folder), path.join(root, folder), { recursive: true });
  }
  fs.copyFileSync(path.join(dist, 'style.css'), path.join(root, 'style.css'));
  const gamePage = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
  fs.writeFileSync(path.join(root, 'index.html'), `${head()}\n<body>\n  ${screens(gamePage)}\n</body>\n</html>\n`);
  const script = fs.readFileSync(path.join(here, 'plain.js'), 'utf8');
  fs.writeFileSync(path.join(root, 'plain.js'), `const titles = ${JSON.stringify(filmTitles())};\n${script}`);
  // Served as the game is: Brotli copies, where the browser takes them.
  precompress(root);
  return {
    root,
    files: pageFiles.map((file) => ({ file, bytes: fs.statSync(path.join(root, file)).size })),
    remove: () => fs.rmSync(root, { recursive: true, force: true }),
  };
}
