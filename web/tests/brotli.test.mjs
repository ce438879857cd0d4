// The build's Brotli copies and the play server that sends them: a browser that takes br
// gets the copy as the file it stands for, any other the file itself, and a file changed
// since the build is never answered with its stale copy.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';
import { distDir, openGame, startSite } from './harness.mjs';

let root;
let site;
before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'film-tahmin-brotli-'));
  fs.cpSync(distDir, root, { recursive: true, preserveTimestamps: true });
  site = await startSite({ root });
});
after(async () => {
  await site.close();
  fs.rmSync(root, { recursive: true, force: true });
});

// One GET with the given headers: status, headers and the body as sent (not decoded).
function get(address, headers) {
  return new Promise((resolve, reject) => {
    http.get(new URL(address, site.url), { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const files = [
  ['', 'index.html', 'text/html; charset=utf-8'],
  ['charades.wasm', 'charades.wasm', 'application/wasm'],
  ['charades.js?__WB_REVISION__=0123456789abcdef0123456789abcdef', 'charades.js', 'application/javascript; charset=utf-8'],
  ['assets/films/s0.svg', 'assets/films/s0.svg', 'image/svg+xml'],
  ['sw.js', 'sw.js', 'application/javascript; charset=utf-8'],
];

test('a browser that takes br gets the Brotli copy, as the file it stands for', async () => {
  for (const [address, file, type] of files) {
    const plain = fs.readFileSync(path.join(root, file));
    const response = await get(address, { 'Accept-Encoding': 'gzip, deflate, br' });
    assert.equal(response.status, 200, address);
    assert.equal(response.headers['content-encoding'], 'br', address);
    assert.equal(response.headers['content-type'], type, address);
    assert.match(response.headers.vary, /Accept-Encoding/, address);
    assert.ok(zlib.brotliDecompressSync(response.body).equals(plain), `${address} decodes to the file`);
    assert.ok(response.body.length < plain.length, `${address} is smaller`);
  }
});

test('a browser that does not take br gets gzip or the file, never the copy', async () => {
  for (const [address, file, type] of files) {
    const plain = fs.readFileSync(path.join(root, file));
    const gzip = await get(address, { 'Accept-Encoding': 'gzip, br;q=0' });
    assert.equal(gzip.headers['content-encoding'], 'gzip', address);
    assert.equal(gzip.headers['content-type'], type, address);
    assert.ok(zlib.gunzipSync(gzip.body).equals(plain), address);
    const identity = await get(address, { 'Accept-Encoding': 'identity' });
    assert.equal(identity.headers['content-encoding'], undefined, address);
    assert.ok(identity.body.equals(plain), address);
  }
});

test('the copy has an ETag of its own and revalidates under it', async () => {
  const br = await get('charades.wasm', { 'Accept-Encoding': 'br' });
  const gzip = await get('charades.wasm', { 'Accept-Encoding': 'gzip' });
  assert.notEqual(br.headers.etag, gzip.headers.etag);
  const again = await get('charades.wasm', { 'Accept-Encoding': 'br', 'If-None-Match': br.headers.etag });
  assert.equal(again.status, 304);
  const other = await get('charades.wasm', { 'Accept-Encoding': 'gzip', 'If-None-Match': br.headers.etag });
  assert.equal(other.status, 200, 'the copy\'s ETag does not stand for the gzip answer');
});

test('a file changed since the build is sent as itself, not as its stale copy', async () => {
  const file = path.join(root, 'style.css');
  fs.appendFileSync(file, '\n/* changed after the build */\n');
  const response = await get('style.css', { 'Accept-Encoding': 'br' });
  // Compressed on the fly, with br too (the compression package takes it).
  const sent = response.headers['content-encoding'] === 'br' ? zlib.brotliDecompressSync(response.body) : response.body;
  assert.ok(sent.equals(fs.readFileSync(file)));
});

test('files that do not compress get no copy', () => {
  for (const file of ['assets/fonts/nunito-latin-800-normal.woff2', 'assets/icons/icon-192.png', 'assets/sounds/timeout.mp3']) {
    assert.equal(fs.existsSync(path.join(root, `${file}.br`)), false, file);
  }
});

test('Chromium starts the game from the Brotli copies', async () => {
  const encodings = new Map();
  const game = await openGame(site, {
    allowFailedLoads: /\/ads\//,
    // The headers as they came, not asked of the page again: a response that comes as
    // it closes (one of the font's faces, loaded once the menu is usable) has them too.
    beforeLoad: (page) => page.on('response', (response) => {
      encodings.set(new URL(response.url()).pathname, response.headers()['content-encoding']);
    }),
  });
  await game.close();
  for (const name of ['/', '/charades.js', '/charades.wasm', '/main.js', '/style.css']) {
    assert.equal(encodings.get(name), 'br', name);
  }
});
