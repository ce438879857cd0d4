// Offline play and updates through the service worker: every address of the page opens
// offline, an update fetches only the files that changed, a new version waits for the
// next visit instead of reloading a game in play, and the play server's cache headers
// fit that.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, beforeEach, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { buildServiceWorker } from '../tools/build-service-worker.mjs';
import { revisionPage } from '../tools/revision-page.mjs';
import { distDir, field, openGame, runSeconds, startSite, startTurn, text, toGame, toNewGame } from './harness.mjs';

// A copy of the build that a test may change and deploy again, its requests recorded.
let root;
let site;
let requests;
before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'film-tahmin-site-'));
  fs.cpSync(distDir, root, { recursive: true });
  site = await startSite({ root });
  site.server.on('request', (request) => requests.push(request.url));
});
after(async () => {
  await site.close();
  fs.rmSync(root, { recursive: true, force: true });
});
beforeEach(() => { requests = []; });

const offlineOptions = { contextOptions: { serviceWorkers: 'allow' }, allowFailedLoads: /\/ads\// };

// Resolves once the service worker controls the page: it has precached the game, and
// the next visit is the worker's (it claims no page that opened without it).
async function untilControlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  if (await page.evaluate(() => navigator.serviceWorker.controller !== null)) return;
  await page.reload();
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
}

// A new build of the site: `file` changed, the service worker written again over it.
async function deploy(file, addition) {
  fs.appendFileSync(path.join(root, file), addition);
  revisionPage(root);
  await buildServiceWorker(root);
}

// Asks the page's registration to check for a new version and waits for it to install.
async function installUpdate(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing ?? registration.waiting;
    if (!worker) return 'no new version';
    while (worker.state === 'installing') {
      await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
    }
    return worker.state;
  });
}

// The file asked for (the server sends a Brotli copy under its own name).
const pathOf = (url) => url.replace(/\?.*/, '').replace(/\.br$/, '');

test('once visited, every address of the page opens the game offline', async () => {
  const game = await openGame(site, offlineOptions);
  const { page, context } = game;
  await untilControlled(page);
  await context.setOffline(true);
  for (const address of ['', 'index.html', '?from=homescreen', 'index.html?from=link#top']) {
    await page.goto(new URL(address, site.url).href);
    await toNewGame(page);
    await startTurn(page);
    assert.equal(await text(page, 'time_text'), '179', `the game runs at /${address}`);
  }
  await game.close();
});

// A first visit asks the worker to serve it once the game is stored; the worker takes
// over a page of the build it holds (by the page's module, where the films' titles
// are), never one of another: that page's pictures would be another build's.
test('a first visit is taken over by a worker of its own build only', async () => {
  const cases = [['its own build', null, true], ['a build with another module', 'charades.wasm', false]];
  for (const [what, changed, takenOver] of cases) {
    const ownRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'film-tahmin-site-'));
    fs.cpSync(distDir, ownRoot, { recursive: true });
    // The worker's script waits until the site has its next build, if any.
    let release;
    const deployed = new Promise((resolve) => { release = resolve; });
    const ownSite = await startSite({
      root: ownRoot,
      intercept: (request, response) => {
        if (!request.url.startsWith('/sw.js') || request.released) return false;
        request.released = true;
        deployed.then(() => ownSite.server.emit('request', request, response));
        return true;
      },
    });
    const game = await openGame(ownSite, { ...offlineOptions, realClock: true });
    if (changed) {
      fs.appendFileSync(path.join(ownRoot, changed), 'another build');
      revisionPage(ownRoot);
      await buildServiceWorker(ownRoot);
    }
    release();
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1000);
    assert.equal(await game.page.evaluate(() => navigator.serviceWorker.controller !== null), takenOver, what);
    await game.close();
    await ownSite.close();
    fs.rmSync(ownRoot, { recursive: true, force: true });
  }
});

test('an update that changes one file fetches only that file and the page that names it', async () => {
  const game = await openGame(site, offlineOptions);
  const { page } = game;
  await untilControlled(page);
  const precached = requests.filter((url) => url.includes('__WB_REVISION__')).length;
  assert.ok(precached > 300, `the first visit precached the game (${precached} files)`);
  requests = [];
  await deploy('style.css', '\n/* a new build */\n');
  assert.equal(await installUpdate(page), 'installed');
  // The visit that the worker controls may check sw.js once more on its own.
  assert.deepEqual([...new Set(requests.map(pathOf))].sort(), ['/index.html', '/style.css', '/sw.js']);
  assert.equal(requests.filter((url) => pathOf(url) === '/style.css').length, 1);
  assert.match(requests.find((url) => url.startsWith('/style.css')), /__WB_REVISION__=[0-9a-f]{32}/);
  await game.close();
});

test('a new version installed during a turn waits for the next visit, and the turn goes on', async () => {
  const game = await openGame(site, offlineOptions);
  const { page, context } = game;
  await untilControlled(page);
  // Loads only: the game screen's own history entry (for the back gesture) is no reload.
  let navigations = 0;
  page.on('load', () => { navigations += 1; });
  await toGame(page);
  await startTurn(page);
  await runSeconds(page, 10);
  const before = Number(await text(page, 'time_text'));
  await deploy('style.css', '\n:root { --build: "next"; }\n');
  const [next, state] = await Promise.all([context.waitForEvent('serviceworker'), installUpdate(page)]);
  assert.equal(state, 'installed');
  await runSeconds(page, 5);
  const now = Number(await text(page, 'time_text'));
  assert.ok(now <= before - 5 && now > 0, `the turn went on (${before} s, then ${now} s)`);
  assert.equal(await field(page, 'start_time').isVisible(), true);
  assert.equal(navigations, 0, 'the page was not reloaded');
  const served = await page.evaluate(async () => (await (await fetch('style.css')).text()).includes('--build'));
  assert.equal(served, false, 'the running game is still served its own files');

  // Once the game's page has closed the new version takes over, and the next visit opens it.
  await page.close();
  await next.evaluate(() => new Promise((resolve) => {
    const takenOver = () => ['activating', 'activated'].includes(self.serviceWorker.state) && resolve();
    self.serviceWorker.addEventListener('statechange', takenOver);
    takenOver();
  }));
  const visit = await context.newPage();
  await visit.goto(site.url);
  await visit.locator('[data-op="oyun"]').waitFor();
  const build = await visit.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--build'));
  assert.equal(build.trim(), '"next"');
  await visit.close();
  await game.close();
});

// Without the worker (a plain LAN address, or before it takes over), a second visit
// asks the server for the page alone: it names its start-up files by revision, and the
// browser kept them.
test('a second visit without the worker starts from the browser\'s cache', async () => {
  const game = await openGame(site, { contextOptions: { serviceWorkers: 'block' }, allowFailedLoads: /\/ads\// });
  const { page } = game;
  const startUp = ['/style.css', '/main.js', '/charades.js', '/charades.wasm'];
  assert.deepEqual(startUp.filter((file) => !requests.some((url) => pathOf(url) === file)), [],
    'the first visit fetched every start-up file');
  requests = [];
  await page.goto(site.url);
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  assert.deepEqual(requests.map(pathOf).filter((file) => startUp.includes(file)), [],
    'the second visit asked for none of them');
  assert.ok(requests.map(pathOf).includes('/'), 'the page itself was asked for again');
  await toGame(page);
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '179');
  await game.close();
});

test('the play server lets revisioned addresses be kept for good and has the rest revalidated', async () => {
  const forGood = 'public, max-age=31536000, immutable';
  const cases = [
    ['', 'no-cache'],
    ['index.html?from=homescreen', 'no-cache'],
    ['sw.js', 'no-cache'],
    ['charades.wasm', 'no-cache'],
    ['ads/test-interstitial.json', 'no-cache'],
    ['charades.wasm?__WB_REVISION__=0123456789abcdef0123456789abcdef', forGood],
    ['assets/films/s0.svg?__WB_REVISION__=0123456789abcdef0123456789abcdef', forGood],
  ];
  for (const [address, expected] of cases) {
    const response = await fetch(new URL(address, site.url));
    assert.equal(response.status, 200, address);
    assert.equal(response.headers.get('cache-control'), expected, address);
    const again = await fetch(new URL(address, site.url), { headers: { 'If-None-Match': response.headers.get('etag') } });
    assert.equal(again.status, 304, `${address} revalidates without a download`);
  }
  const wasm = await fetch(new URL('charades.wasm', site.url));
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
});
