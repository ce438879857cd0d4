// Shared set-up of the browser tests: the built site on loopback, Debian's Chromium
// as an emulated phone, and every page error or console error collected.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../tools/StaticServer.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../..');
// The web build's site, as ctest passes it from the build (WEB_DIST_DIR).
export const distDir = process.env.DIST_DIR;
const screenshotDir = path.join(repoRoot, 'screenshots');

export const chromiumArgs = [
  '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

export const phone = {
  viewport: { width: 390, height: 844 },
  hasTouch: true,
  isMobile: true,
  deviceScaleFactor: 3,
  locale: 'tr-TR',
  serviceWorkers: 'block',
};

// `root` serves another copy of the build; `server` lets a test see the requests;
// `intercept(request, response)` answers the requests it wants to (returning true).
export async function startSite({ root = distDir, intercept } = {}) {
  assert.ok(root, 'DIST_DIR names no site: run the browser tests through ctest');
  assert.ok(fs.existsSync(path.join(root, 'index.html')), `no build in ${root}`);
  const server = await startStaticServer({ root, host: '127.0.0.1', port: 0, intercept });
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    browser,
    server,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A phone page on the menu once the game has started, its clock under the test's
// control (`realClock`: the browser's own). `allowFailedLoads` names addresses whose
// failed loads are the point of the test; `rewritePage` serves the page's HTML changed.
export async function openGame(site, {
  contextOptions = {}, allowFailedLoads = null, beforeLoad, realClock = false, rewritePage,
  waitForStart = true,
} = {}) {
  const context = await site.browser.newContext({ ...phone, ...contextOptions });
  const page = await context.newPage();
  if (realClock) realClockPages.add(page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    if (allowFailedLoads && allowFailedLoads.test(message.location().url)) return;
    errors.push(`console: ${message.text()}`);
  });
  if (!realClock) {
    // An installed clock still follows real time; paused, only the test moves it, however
    // long the test's own steps take on a busy machine. It pauses a minute on (it cannot
    // go back to a moment already past); before the page loads no timer waits for it.
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60_000);
  }
  if (rewritePage) {
    await page.route(site.url, async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, body: rewritePage(await response.text()) });
    });
  }
  if (beforeLoad) await beforeLoad(page, context);
  await page.goto(site.url);
  if (waitForStart) await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  return {
    page,
    context,
    errors,
    async close() {
      await context.close();
      assert.deepEqual(errors, [], 'the page reported errors');
    },
  };
}

// The game's module, under the revisioned address the page loads it by.
export const gameModule = /\/charades\.wasm(\?|$)/;

// A game whose module is held back until `release()`: the page's markup is on show and
// the start has not finished.
export async function openGameModuleHeld(site) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const game = await openGame(site, {
    waitForStart: false,
    beforeLoad: (page) => page.route(gameModule, async (route) => {
      await held;
      await route.continue();
    }),
  });
  await game.page.locator('[data-op="oyun"]').waitFor();
  return { ...game, release };
}

const realClockPages = new WeakSet();

// A control that just came on show takes no tap until it has armed (data-arming on it
// or around it); a player sees it fade in and taps it then.
export async function untilArmed(page, locator) {
  const arming = () => locator.evaluate((element) => element.closest('[data-arming]') !== null)
    .catch(() => false);
  for (let waits = 0; waits < 20 && await arming(); waits += 1) {
    if (realClockPages.has(page)) await sleep(50); else await page.clock.runFor(50);
  }
}

// A control by its operation, tapped (or clicked) as a player taps it: once it is armed.
export const op = (page, name) => {
  const control = page.locator(`[data-op="${name}"]`);
  // The one on show is tapped, where a screen holds several (the winner's own "Ana Menü").
  const onShow = control.filter({ visible: true }).last();  // the one on top
  const player = Object.create(control);
  player.tap = async (options) => { await untilArmed(page, onShow); return onShow.tap(options); };
  player.click = async (options) => { await untilArmed(page, onShow); return onShow.click(options); };
  return player;
};
export const field = (page, name) => page.locator(`[data-field="${name}"]`);

// As a player reads it: the invisible marks that isolate a team name (U+2066-U+2069)
// left out; names.test.mjs looks at what they do.
export async function text(page, name) {
  return ((await field(page, name).textContent()) ?? '').replace(/[\u2066-\u2069]/g, '');
}

export async function shown(page, name) {
  return field(page, name).isVisible();
}

export async function storage(page) {
  return page.evaluate(() => Object.fromEntries(
    ['sure', 'pas', 'atakimi', 'btakimi'].map((key) => [key, localStorage.getItem(key)])));
}

// Lets the page's clock run; the first tick of a turn comes on the next frame.
export async function runSeconds(page, seconds) {
  await page.clock.runFor(Math.round(seconds * 1000));
}

// How long a player takes to hand the phone over, or to see what a tap brought: longer
// than the game waits, after a tap, before a control that came in its place takes taps.
export const handOverMs = 750;

// A player looks at what the last tap brought before tapping again (the page's clock,
// which stamps its events, moves on).
export async function look(page) {
  await page.clock.runFor(handOverMs);
}

// The phone handed over (the page's clock, which also stamps its events, moves on);
// then the tap's click may reach the page a moment after the tap returns; the clock
// runs once the turn is on show.
export async function startTurn(page) {
  await page.clock.runFor(handOverMs);
  await op(page, 'GameStart').tap();
  await field(page, 'start_time').waitFor();
  await page.clock.runFor(50);
}

export async function toGame(page) {
  await op(page, 'oyun').tap();
  await field(page, 'basla').waitFor();
}

// "Oyna", and over a kept game "Yeni oyun" too.
export async function toNewGame(page) {
  await op(page, 'oyun').tap();
  await Promise.race([field(page, 'basla').waitFor(), field(page, 'yeni_oyun_sor').waitFor()]);
  if (await shown(page, 'yeni_oyun_sor')) await op(page, 'yeniOyun').tap();
  await field(page, 'basla').waitFor();
}

// Any control of the page (the ad's, a link) tapped as a player taps it: once armed.
export async function tapArmed(page, locator) {
  await untilArmed(page, locator);
  await locator.tap();
}

export async function screenshot(page, name) {
  fs.mkdirSync(screenshotDir, { recursive: true });
  await page.screenshot({ path: path.join(screenshotDir, `${name}.png`) });
}

// Opens the settings, picks a turn length and passes by option index, names the teams, saves.
export async function saveSettings(page, { time = 0, passes = 1, a = '', b = '' }) {
  await op(page, 'ayar').tap();
  await look(page);
  await field(page, 'dropdown').selectOption({ index: time });
  await field(page, 'dropdown2').selectOption({ index: passes });
  await field(page, 'atakimi').fill(a);
  await field(page, 'btakimi').fill(b);
  await op(page, 'kaydet').tap();
}

export async function tint(page) {
  return field(page, 'arkaplan').evaluate((element) => getComputedStyle(element).backgroundColor);
}

export async function slotShown(page) {
  return field(page, 'randomImage').getAttribute('data-sprite');
}

export const adOverlay = (page) => page.locator('[data-ad="interstitial"]');

// From the game screen between turns, plays rounds of team A's and then team B's
// correct answer until an ad shows, at most `rounds`; says whether one did. Team A's
// answer requests a new interstitial and no ad follows it; team B answers `loadMs`
// later, once the creative had a chance to load (its fetch and decode run off the
// page's faked clock). `answerB` is how team B's player taps "Doğru".
export async function playUntilAd(page, rounds, { loadMs = 500, answerB = (at) => op(at, 'dogru').tap() } = {}) {
  for (let round = 0; round < rounds; round += 1) {
    await startTurn(page);
    await look(page);
    await op(page, 'dogru').tap();
    assert.equal(await adOverlay(page).isVisible(), false, 'no ad after team A');
    await sleep(loadMs);
    await startTurn(page);
    await look(page);
    await answerB(page);
    if (await adOverlay(page).isVisible()) return true;
  }
  return false;
}

// Team B's correct answer may bring up the interstitial; a player sees it, closes it, and
// takes a moment before the next tap.
export async function closeAdIfShown(page) {
  const close = page.locator('[data-ad="close"]');
  if (!await close.isVisible()) return;
  await look(page);
  await close.tap();
  await look(page);
}
