// The tests of failed starts, for every engine: the built site with a fault on
// the game's module when a test asks for one (or no network at all), and the checks: a
// start that fails or stalls says so and its retry starts the game; a wrong copy of the
// module is never kept for offline play, and a kept copy gone bad is replaced.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { startStaticServer } from '../tools/StaticServer.mjs';
import { distDir } from './harness.mjs';
import { tapAfterLook } from './scenario/playthrough.mjs';

const modulePath = '/charades.wasm';
const picturePath = '/assets/films/s0.svg';
const digestOf = (file) => crypto.createHash('sha256').update(fs.readFileSync(path.join(distDir, file))).digest('hex');
const portalPage = '<!doctype html><html lang="tr"><title>Giriş</title><p>İnternete bağlanmak için giriş yapın.</p></html>';

// Each way a file of the start can fail to arrive, as the server answers its request
// for `file`. `held` keeps the requests left unanswered, which the site ends when it
// closes.
const faults = {
  'a server error': (response) => {
    response.writeHead(500, { 'Content-Type': 'text/plain' });
    response.end('Internal Server Error');
  },
  // A captive portal's page, which a browser may even keep for ten minutes.
  'an HTML page with status 200': (response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'max-age=600' });
    response.end(portalPage);
  },
  'a body cut off half way': (response, held, file) => {
    const bytes = fs.readFileSync(path.join(distDir, file));
    response.writeHead(200, { 'Content-Type': 'application/wasm', 'Content-Length': bytes.length });
    response.write(bytes.subarray(0, bytes.length / 2), () => response.destroy());
  },
  'no answer at all': (response, held, file) => { held.push({ response, file }); },
};
const noAnswer = faults['no answer at all'];
const types = { '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css' };

// `fail(answer, { fromWorker, file })` answers the requests for the module (or another
// file, or every file whose path a pattern matches) with a fault (only the service
// worker's, which name it as their referrer, when `fromWorker`); `heal()` serves it
// again; `answerHeld(count)` answers the oldest requests left unanswered, late, with
// their files; `goOffline()` and `goOnline()` drop every connection or stop doing so.
async function startFaultySite() {
  let fault = null;
  let offline = false;
  const held = [];
  const requests = [];
  const faulty = (file) => (fault.file instanceof RegExp ? fault.file.test(file) : fault.file === file);
  const server = await startStaticServer({
    root: distDir,
    host: '127.0.0.1',
    port: 0,
    intercept(request, response) {
      requests.push(request.url);
      if (offline) {
        request.socket.destroy();
        return true;
      }
      const address = new URL(request.url, 'http://site');
      if (!fault || !faulty(address.pathname)) return false;
      if (fault.fromWorker && !request.headers.referer?.endsWith('/sw.js')) return false;
      fault.answer(response, held, address.pathname);
      return true;
    },
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    fail: (answer, { fromWorker = false, file = modulePath } = {}) => { fault = { answer, fromWorker, file }; },
    heal: () => { fault = null; },
    answerHeld(count = held.length) {
      for (const { response, file } of held.splice(0, count)) {
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] });
        response.end(fs.readFileSync(path.join(distDir, file)));
      }
    },
    goOffline: () => { offline = true; },
    goOnline: () => { offline = false; },
    async close() {
      for (const { response } of held) response.destroy();
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// Waits until `check` holds in the page, across the page's reloads.
async function until(driver, check, what, argument) {
  const deadline = Date.now() + 30_000;
  for (;;) {
    try {
      if (await driver.evaluate(check, argument)) return;
    } catch {
      // Between two documents: asked again in a moment.
    }
    assert.ok(Date.now() < deadline, `${what} never happened`);
    await sleep(100);
  }
}

const gameStarted = () => document.readyState !== 'loading' && !document.body.hasAttribute('aria-busy')
  && document.querySelector('[data-start-failure]').hidden;

const failureShown = () => {
  const message = document.querySelector('[data-start-failure]');
  return Boolean(message) && !message.hidden && message.getBoundingClientRect().height > 0;
};

// Whether the page says the game is coming, and whether its menu answers a tap.
const startSays = () => ({
  coming: document.querySelector('[data-start-coming]')?.hidden === false,
  failure: document.querySelector('[data-start-failure]')?.hidden === false,
  answers: document.readyState !== 'loading' && !document.body.hasAttribute('aria-busy'),
});

async function untilStarted(driver) {
  await until(driver, gameStarted, 'the start of the game');
}

// The game answers a tap once started: Oyna opens the game screen.
async function assertPlayable(driver) {
  await driver.tap('[data-op="oyun"]');
  await until(driver, () => !document.querySelector('[data-field="basla"]').hidden, 'the game screen');
}

async function assertFailureReported(driver) {
  await until(driver, failureShown, 'the start failure message');
  const shown = await driver.evaluate(() => {
    const message = document.querySelector('[data-start-failure]');
    return {
      alert: message.querySelector('[role="alert"]')?.textContent,
      focused: document.activeElement?.textContent,
      focusedIsInMessage: message.contains(document.activeElement),
      busy: document.body.getAttribute('aria-busy'),
    };
  });
  assert.deepEqual(shown, { alert: 'Oyun yüklenemedi.', focused: 'Tekrar dene', focusedIsInMessage: true, busy: 'false' });
}

const retry = (driver) => driver.tap('[data-start-failure] button');

// The SHA-256 of a file (the module unless named) as the service worker keeps it, or
// null when it keeps none.
function keptDigest(driver, file = modulePath) {
  return driver.evaluate(async (name) => {
    for (const cacheName of await caches.keys()) {
      const cache = await caches.open(cacheName);
      for (const request of await cache.keys()) {
        if (new URL(request.url).pathname.endsWith(name)) {
          const bytes = await crypto.subtle.digest('SHA-256', await (await cache.match(request)).arrayBuffer());
          return Array.from(new Uint8Array(bytes), (byte) => byte.toString(16).padStart(2, '0')).join('');
        }
      }
    }
    return null;
  }, file);
}

// The first worker's state once it has settled: 'activated', or 'redundant' when its
// install failed. (Registering again, as the page does, waits for the registration's
// worker, whenever the page registered it.)
function workerOutcome(driver) {
  return driver.evaluate(async () => {
    const registration = await navigator.serviceWorker.register('sw.js');
    const worker = registration.installing ?? registration.waiting ?? registration.active;
    if (!worker) return 'redundant';
    while (['installing', 'installed', 'activating'].includes(worker.state)) {
      await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
    }
    return worker.state;
  });
}

// A visit that stores the game, then a visit under the worker's control.
async function visitAndStore(driver, site) {
  await driver.goto(site.url, { waitUntil: 'domcontentloaded' });
  await untilStarted(driver);
  assert.equal(await workerOutcome(driver), 'activated');
  await driver.reload();
  await untilStarted(driver);
  assert.equal(await driver.evaluate(() => Boolean(navigator.serviceWorker.controller)), true);
}

// Puts a captive portal's page in the worker's cache in place of a file.
function spoilKept(driver, file = modulePath) {
  return driver.evaluate(async ({ name, page }) => {
    for (const cacheName of await caches.keys()) {
      const cache = await caches.open(cacheName);
      for (const request of await cache.keys()) {
        if (new URL(request.url).pathname.endsWith(name)) {
          await cache.put(request, new Response(page, { headers: { 'Content-Type': 'text/html' } }));
        }
      }
    }
  }, { name: file, page: portalPage });
}

// A check on a faulty site of its own, in a browser of its own, both closed after.
async function onFaultySite(launch, check) {
  const site = await startFaultySite();
  const driver = await launch();
  try {
    await check(site, driver);
  } finally {
    await driver.close();
    await site.close();
  }
}

// A start whose module (or its script) fails to arrive (each fault above) says so; once
// it is served again, the retry starts the game, past any copy a cache kept.
async function checkFailedStart(launch, answer, { file = modulePath } = {}) {
  await onFaultySite(launch, async (site, driver) => {
    site.fail(answer, { file });
    // A loader that never comes holds the document's loaded event back for good.
    driver.goto(site.url, { waitUntil: 'domcontentloaded' }).catch(() => {});
    await assertFailureReported(driver);
    site.heal();
    const asked = site.requests.length;
    await retry(driver);
    await untilStarted(driver);
    const askedAgain = site.requests.slice(asked).filter((url) => url.startsWith(file));
    assert.ok(askedAgain.length > 0, 'the retry fetched the file from the server');
    await assertPlayable(driver);
  });
}

// The module comes late: the message shows, and the retry asks for fresh copies; the
// module arrives meanwhile, the game starts and a turn runs; then the retry's copies
// come, and the game plays on: a retry never reloads a game that has started.
async function checkRetryKeepsStartedGame(launch) {
  await onFaultySite(launch, async (site, driver) => {
    site.fail(noAnswer);
    await driver.goto(site.url, { waitUntil: 'domcontentloaded' });
    await assertFailureReported(driver);
    await retry(driver);
    const moduleRequests = () => site.requests.filter((url) => url.startsWith(modulePath)).length;
    for (let wait = 0; moduleRequests() < 2; wait += 1) {
      assert.ok(wait < 300, 'the retry asked for the module again');
      await sleep(100);
    }
    site.answerHeld(1);
    await untilStarted(driver);
    await assertPlayable(driver);
    await driver.evaluate(() => { window.sameDocument = true; });
    await tapAfterLook(driver, '[data-op="GameStart"]');
    await until(driver, () => !document.querySelector('[data-field="start_time"]').hidden, 'the turn');
    site.answerHeld();
    await sleep(2000);  // the retry's copies, come and gone
    assert.deepEqual(await driver.evaluate(() => ({
      sameDocument: window.sameDocument === true,
      turnOnShow: !document.querySelector('[data-field="start_time"]').hidden,
    })), { sameDocument: true, turnOnShow: true });
  });
}

// Whatever part of the module comes late, the message never stands over a menu that
// answers: shown while the module is held back, gone as soon as the menu answers, also
// while any other part is still on its way.
async function checkNoMessageOverAnsweringMenu(launch) {
  await onFaultySite(launch, async (site, driver) => {
    site.fail(noAnswer, { file: /\.wasm$/ });
    await driver.goto(site.url, { waitUntil: 'domcontentloaded' });
    await assertFailureReported(driver);
    site.answerHeld(1);
    await until(driver, () => !document.body.hasAttribute('aria-busy'), 'a menu that answers');
    for (let look = 0; look < 30; look += 1) {
      const { failure, answers } = await driver.evaluate(startSays);
      assert.ok(!(failure && answers), 'the failure message over a menu that answers');
      await sleep(100);
    }
    site.answerHeld();
    site.heal();
    await untilStarted(driver);
    await assertPlayable(driver);
  });
}

// A tap while the game is on its way is not lost on a dead page: the page shows at
// once that the game is coming, and stops saying so once the game has started.
async function checkTapWhileComing(launch) {
  await onFaultySite(launch, async (site, driver) => {
    site.fail(noAnswer);
    await driver.goto(site.url, { waitUntil: 'domcontentloaded' });
    assert.deepEqual(await driver.evaluate(startSays), { coming: false, failure: false, answers: false });
    await driver.tap('[data-op="oyun"]');
    assert.deepEqual(await driver.evaluate(startSays), { coming: true, failure: false, answers: false });
    site.answerHeld();
    site.heal();
    await untilStarted(driver);
    assert.deepEqual(await driver.evaluate(startSays), { coming: false, failure: false, answers: true });
    await assertPlayable(driver);
  });
}

// A captive portal that answers the worker's download of the module: that copy is not
// kept (the install fails); the next visit online stores the game, which then plays offline.
async function checkPortalNotKept(launch) {
  await onFaultySite(launch, async (site, driver) => {
    site.fail(faults['an HTML page with status 200'], { fromWorker: true });
    await driver.goto(site.url, { waitUntil: 'domcontentloaded' });
    await untilStarted(driver);
    assert.equal(await workerOutcome(driver), 'redundant');
    assert.equal(await keptDigest(driver), null, 'the portal\'s page was not kept');
    site.heal();
    await visitAndStore(driver, site);
    assert.equal(await keptDigest(driver), digestOf('charades.wasm'));
    site.goOffline();
    await driver.reload();
    await untilStarted(driver);
    await assertPlayable(driver);
  });
}

// A kept copy of the module gone bad: the next visit starts all the same and keeps a
// good copy again. Gone bad while a captive portal answers, the start says so, and the
// retry once the portal has gone repairs it. Then the game plays offline.
async function checkSpoiledCopyRepaired(launch, { portal, file = modulePath }) {
  await onFaultySite(launch, async (site, driver) => {
    await visitAndStore(driver, site);
    await spoilKept(driver, file);
    assert.notEqual(await keptDigest(driver, file), digestOf(file.slice(1)));
    if (portal) {
      site.fail(faults['an HTML page with status 200'], { file });
      await driver.reload();
      await assertFailureReported(driver);
      site.heal();
      await retry(driver);
    } else {
      await driver.reload();
    }
    await untilStarted(driver);
    assert.equal(await keptDigest(driver, file), digestOf(file.slice(1)), 'the kept copy was repaired');
    site.goOffline();
    await driver.reload();
    await untilStarted(driver);
    await assertPlayable(driver);
  });
}

// A kept picture gone bad (a picture is asked for in no-cors mode, whose answers Workbox
// would not keep) is replaced as it is shown.
async function checkSpoiledPictureRepaired(launch) {
  await onFaultySite(launch, async (site, driver) => {
    await visitAndStore(driver, site);
    await spoilKept(driver, picturePath);
    const shown = await driver.evaluate(async (name) => {
      const picture = new Image();
      picture.src = name.slice(1);
      return picture.decode().then(() => true, () => false);
    }, picturePath);
    assert.equal(shown, true, 'the picture was shown');
    assert.equal(await keptDigest(driver, picturePath), digestOf(picturePath.slice(1)), 'the kept copy was repaired');
  });
}

// Every check above as a test, in the browser that `launch` starts.
export function testFailingStarts(launch) {
  for (const [name, answer] of Object.entries(faults)) {
    test(`a start whose module gets ${name} says so, and its retry starts the game`, () => checkFailedStart(launch, answer));
  }
  test('a start whose script gets a server error says so, and its retry starts the game',
    () => checkFailedStart(launch, faults['a server error'], { file: '/charades.js' }));
  // The page's own start script says so when no script of the game arrives.
  for (const [name, answer] of Object.entries(faults)) {
    test(`a start whose loader gets ${name} says so, and its retry starts the game`,
      () => checkFailedStart(launch, answer, { file: '/main.js' }));
  }
  test('a retry never reloads a game that started meanwhile', () => checkRetryKeepsStartedGame(launch));
  test('the failure message never stands over a menu that answers', () => checkNoMessageOverAnsweringMenu(launch));
  test('a tap while the game is on its way shows that it is coming', () => checkTapWhileComing(launch));
  test('a captive portal\'s page is never kept for offline play', () => checkPortalNotKept(launch));
  test('a kept module gone bad is replaced on the next visit', () => checkSpoiledCopyRepaired(launch, { portal: false }));
  test('a kept module gone bad behind a captive portal: the start says so, and the retry repairs it',
    () => checkSpoiledCopyRepaired(launch, { portal: true }));
  test('a kept picture gone bad is replaced as it is shown', () => checkSpoiledPictureRepaired(launch));
}
