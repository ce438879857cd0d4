// The phone side: the screen kept awake (asked again after the page was hidden, silent
// where the browser has no wake lock) and offline play from the service worker.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import { after, before, test } from 'node:test';
import { field, op, openGame, startSite, startTurn, toGame } from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// A wake lock that counts requests; the page's being hidden releases it, as browsers do.
function fakeWakeLock() {
  window.__wakeRequests = 0;
  const sentinels = [];
  Object.defineProperty(Navigator.prototype, 'wakeLock', {
    configurable: true,
    get: () => ({
      request: async (type) => {
        window.__wakeRequests += 1;
        const sentinel = Object.assign(new EventTarget(), { type, released: false });
        sentinels.push(sentinel);
        return sentinel;
      },
    }),
  });
  window.__setHidden = (hidden) => {
    if (hidden) sentinels.forEach((sentinel) => { sentinel.released = true; });
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  };
}

const wakeRequests = (page) => page.evaluate(() => window.__wakeRequests);

test('the screen is kept awake, and the lock is asked for again when the page shows', async () => {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(fakeWakeLock) });
  const { page } = game;
  await page.clock.runFor(100);
  assert.equal(await wakeRequests(page), 1, 'the menu asked for the lock');
  await toGame(page);
  await page.clock.runFor(100);
  assert.equal(await wakeRequests(page), 1, 'a lock still held is not asked for twice');
  await page.evaluate(() => window.__setHidden(true));
  await page.clock.runFor(100);
  assert.equal(await wakeRequests(page), 1, 'no request while hidden');
  await page.evaluate(() => window.__setHidden(false));
  await page.clock.runFor(100);
  assert.equal(await wakeRequests(page), 2, 'asked for again on showing');
  await game.close();
});

test('without a wake lock in the browser the game plays all the same', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => {
      Object.defineProperty(Navigator.prototype, 'wakeLock', { configurable: true, get: () => undefined });
    }),
  });
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  assert.equal(await field(page, 'time_text').textContent(), '179');
  await game.close();
});

test('once loaded, the game plays offline from the service worker', async () => {
  const game = await openGame(site, {
    contextOptions: { serviceWorkers: 'allow' },
    allowFailedLoads: /\/ads\//,  // the ad server is not the game's, so not cached
  });
  const { page, context } = game;
  // The worker has precached the game; it claims no page, so the next visit is its first.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await op(page, 'oyun').waitFor();
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await context.setOffline(true);
  await page.reload();
  await op(page, 'oyun').waitFor();
  await toGame(page);
  await startTurn(page);
  const picture = field(page, 'randomImage');
  await picture.evaluate((image) => image.decode());
  assert.ok(await picture.evaluate((image) => image.naturalWidth > 0), 'the picture came from the cache');
  await game.close();
});

test('the film picture does not drag away and the page does not pull to refresh', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  const picture = field(page, 'randomImage');
  await picture.evaluate((image) => {
    window.__drags = 0;
    image.addEventListener('dragstart', () => { window.__drags += 1; });
  });
  const box = await picture.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + 10, box.y + 10, { steps: 5 });
  await page.mouse.up();
  assert.equal(await page.evaluate(() => window.__drags), 0, 'no drag started');
  const overscroll = await page.evaluate(() => getComputedStyle(document.documentElement).overscrollBehaviorY);
  assert.equal(overscroll, 'none');
  await game.close();
});

test('the game is installable: a manifest with its icons, and a precache with a revision and a SHA-256 per file', async () => {
  const manifest = await (await fetch(new URL('manifest.webmanifest', site.url))).json();
  assert.equal(manifest.name, 'Film Tahmin');
  assert.equal(manifest.id, './');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512' && icon.purpose === 'maskable'));
  for (const icon of manifest.icons) {
    const response = await fetch(new URL(icon.src, site.url));
    assert.equal(response.status, 200, icon.src);
    assert.equal(response.headers.get('content-type'), icon.type, icon.src);
  }
  const worker = await (await fetch(new URL('sw.js', site.url))).text();
  const pattern = /\{url:"([^"]+)",revision:"([0-9a-f]{32})",integrity:"(sha256-[A-Za-z0-9+/]{43}=)"\}/g;
  const entries = new Map([...worker.matchAll(pattern)].map(([, url, revision]) => [url, revision]));
  const integrities = new Map([...worker.matchAll(pattern)].map(([, url, , integrity]) => [url, integrity]));
  for (const file of ['index.html', 'charades.wasm', 'assets/films/s348.svg', 'assets/sounds/dogru_ses.mp3']) {
    assert.ok(entries.has(file), `precaches ${file} with its revision`);
    const bytes = Buffer.from(await (await fetch(new URL(file, site.url))).arrayBuffer());
    assert.equal(integrities.get(file), `sha256-${crypto.createHash('sha256').update(bytes).digest('base64')}`, file);
  }
  assert.ok(![...entries.keys()].some((url) => url.startsWith('ads/')), 'the ad server\'s files are not kept');
  assert.notEqual(entries.get('style.css'), entries.get('main.js'), 'revisions follow the content');
});

test('the home-screen icon for iOS is an opaque 180 px square', async () => {
  const game = await openGame(site);
  const { page } = game;
  const href = await page.locator('link[rel="apple-touch-icon"]').getAttribute('href');
  const icon = await page.evaluate(async (source) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let transparent = 0;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i] < 255) transparent += 1;
    return { width: image.naturalWidth, height: image.naturalHeight, transparent };
  }, href);
  assert.deepEqual(icon, { width: 180, height: 180, transparent: 0 });
  await game.close();
});
