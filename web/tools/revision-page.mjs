// Names the files the page starts with under the revision of their content, as the
// service worker fetches them (`?__WB_REVISION__=<md5>`, Workbox's own revision), so
// that a browser may keep them for good: a later visit that the worker does not serve
// (before it takes over, on a plain LAN address, without a worker) starts from the
// browser's cache instead of asking the server again for each. Run again after a file
// changed, it names the new revision.
//   node tools/revision-page.mjs <dist dir>
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const startUpFiles = ['style.css', 'main.js', 'charades.js', 'charades.wasm'];

const revisionOf = (file) => crypto.createHash('md5').update(fs.readFileSync(file)).digest('hex');
const escaped = (name) => name.replace(/[.]/g, '\\.');

export function revisionPage(distDir) {
  const pageFile = path.join(distDir, 'index.html');
  let page = fs.readFileSync(pageFile, 'utf8');
  for (const name of startUpFiles) {
    const reference = new RegExp(`((?:href|src)=")${escaped(name)}(?:\\?__WB_REVISION__=[0-9a-f]+)?"`, 'g');
    if (!reference.test(page)) throw new Error(`index.html does not load ${name}`);
    page = page.replace(reference, `$1${name}?__WB_REVISION__=${revisionOf(path.join(distDir, name))}"`);
  }
  fs.writeFileSync(pageFile, page);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) revisionPage(process.argv[2]);
