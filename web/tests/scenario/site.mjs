// What every engine's play-through shares: the built site on loopback, where its
// screenshots go, and the about text the menu must show.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startStaticServer } from '../../tools/StaticServer.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repoRoot = path.resolve(here, '../../..');
const distDir = process.env.DIST_DIR ?? path.join(repoRoot, 'build/web/dist');

export async function startSite() {
  assert.ok(fs.existsSync(path.join(distDir, 'index.html')), `no build in ${distDir}`);
  const server = await startStaticServer({ root: distDir, host: '127.0.0.1', port: 0 });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// screenshots/<engine>/<name>.png, so the engines' pictures of one screen sit side by side.
export function screenshotFile(engine, name) {
  const folder = path.join(repoRoot, 'screenshots', engine);
  fs.mkdirSync(folder, { recursive: true });
  return path.join(folder, `${name}.png`);
}

// The about text's paragraphs, white space folded, as the page should show them.
export function aboutParagraphs() {
  const about = fs.readFileSync(path.join(repoRoot, 'web/assets/about.txt'), 'utf8');
  return about.replace(/\r\n/g, '\n').trim().split(/\n[ \t]*\n\s*/)
    .map((paragraph) => paragraph.replace(/\s+/g, ' '));
}
