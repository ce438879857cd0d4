// The plain page the game's cold start is weighed against: the same markup, styles,
// font and icons, and a few lines of plain JavaScript doing the menu's start-up work
// (the default settings written, the screen kept awake), without the WebAssembly.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const startUp = [
  "for (const [key, value] of [['pas', '1'], ['sure', '180'], ['atakimi', 'A'], ['btakimi', 'B']]) {",
  '  localStorage.setItem(key, value);',
  '}',
  "navigator.wakeLock?.request('screen').catch(() => {});",
].join('\n');

function replaced(page, pattern, replacement) {
  const result = page.replace(pattern, replacement);
  if (result === page) throw new Error(`the page has no ${pattern}: update bench/plainPage.mjs`);
  return result;
}

export function plainPage(dist) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'film-tahmin-plain-'));
  const skipped = /[/\\](charades\.(js|wasm)|main\.js|sw\.js)$/;
  fs.cpSync(dist, root, { recursive: true, filter: (source) => !skipped.test(source) });
  let page = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
  page = replaced(page, /\s*<link rel="modulepreload"[^>]*>/, '');
  page = replaced(page, /\s*<link rel="preload" href="charades.wasm"[^>]*>/, '');
  // A file of its own, as the page's policy runs no inline script.
  page = replaced(page, '<script type="module" src="main.js"></script>', '<script type="module" src="plain.js"></script>');
  fs.writeFileSync(path.join(root, 'plain.js'), `${startUp}\n`);
  fs.writeFileSync(path.join(root, 'index.html'), page);
  return { root, remove: () => fs.rmSync(root, { recursive: true, force: true }) };
}
