// What a phone does to a game in play: the page hidden (a call, the lock button) or
// frozen, the back gesture, a reload or a discarded tab, a second tab, the back-forward
// cache, the phone turned sideways, and a pause in the turn's last seconds.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../tools/StaticServer.mjs';
import {
  chromiumArgs, distDir, field, op, openGame, phone, runSeconds, saveSettings, screenshot, shown, startSite,
  startTurn, text, toGame,
} from './harness.mjs';
import { recordAudio } from './audio-recorder.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

const offer = (page) => field(page, 'kayitli_oyun');

// The record of a kept game, and records this version cannot read, each of which is dropped.
const keptKey = 'film-tahmin-kept-game';
const readableKeptGame = 'kept game 3\nturnSeconds 240\npasses 2\nteamA kurt\nteamB aslan\ntarget 0\npointsA 1\npointsB 0\nturns 1\nfilm 17 1 12 0\n';
const changed = (from, to) => readableKeptGame.replace(from, to);
const unreadableKeptGames = [
  { what: 'a later version', record: changed('kept game 3', 'kept game 4') },
  { what: 'an older version', record: 'kept game 2\nturnSeconds 240\npasses 2\nteamA kurt\nteamB aslan\npointsA 1\npointsB 0\nturns 1\n' },
  { what: 'an earlier version', record: JSON.stringify({ version: 1, turnSeconds: 240, passes: 2, teamA: 'kurt', teamB: 'aslan', pointsA: 1, pointsB: 0, turns: 1 }) },
  { what: 'a score that is text', record: changed('pointsA 1', 'pointsA one') },
  { what: 'a score out of range', record: changed('pointsB 0', `pointsB ${2 ** 31}`) },
  { what: 'a score no game reaches', record: changed('pointsA 1', `pointsA ${2 ** 31 - 1}`) },
  { what: 'a missing name', record: changed('teamB aslan\n', '') },
  { what: 'a name too long', record: changed('teamB aslan', `teamB ${'x'.repeat(41)}`) },
  { what: 'a turn the menu does not offer', record: changed('turnSeconds 240', 'turnSeconds 1') },
  { what: 'cut short', record: readableKeptGame.slice(0, 30) },
];

// What a call or the lock button does to the page: hidden, then shown again. (A
// headless page is never hidden by itself.)
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', {
      configurable: true, get: () => (value ? 'hidden' : 'visible'),
    });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The player's view of the game screen in one line.
async function gameView(page) {
  return {
    screen: await page.locator('[data-screen]:not([hidden])').getAttribute('data-screen'),
    pause: await shown(page, 'pause'),
    basla: await shown(page, 'basla'),
    turn: await shown(page, 'start_time'),
    clock: await text(page, 'time_text'),
  };
}

const states = {
  menu: async () => {},
  'between turns': async (page) => { await toGame(page); },
  'turn running': async (page) => { await toGame(page); await startTurn(page); await runSeconds(page, 10); },
  paused: async (page) => {
    await toGame(page); await startTurn(page); await runSeconds(page, 10); await op(page, 'stop').tap();
  },
};

test('a hidden page pauses a running turn, and changes nothing else', async () => {
  const cases = [
    { state: 'menu', after: { screen: 'menu', pause: false, basla: false, turn: false, clock: '' } },
    { state: 'between turns', after: { screen: 'oyun', pause: false, basla: true, turn: false, clock: '' } },
    { state: 'turn running', after: { screen: 'oyun', pause: true, basla: false, turn: false, clock: '169' } },
    { state: 'paused', after: { screen: 'oyun', pause: true, basla: false, turn: false, clock: '169' } },
  ];
  for (const { state, after: expected } of cases) {
    const game = await openGame(site);
    const { page } = game;
    await states[state](page);
    await setHidden(page, true);
    await runSeconds(page, 10);
    // Paused as the page went, not as it came back: a call may last long, and the page
    // may never come back at all.
    assert.equal(await shown(page, 'pause'), expected.pause, `hidden ${state}: paused while hidden`);
    await setHidden(page, false);
    await runSeconds(page, 2);
    assert.deepEqual(await gameView(page), expected, `hidden ${state}`);
    if (state === 'turn running') await screenshot(page, 'hidden-mid-turn-back');
    if (expected.pause) {
      // The resume costs its second, as any resume does; the hidden time none.
      await op(page, 'againPlay').tap();
      await page.clock.runFor(50);
      assert.equal(await text(page, 'time_text'), '168', `resumed after hidden ${state}`);
    }
    await game.close();
  }
});

// Chromium freezes only a page in the background: hidden first, as a phone does it.
test('a page frozen mid-turn comes back paused, its clock where it was', async () => {
  const game = await openGame(site);
  const { page, context } = game;
  await states['turn running'](page);
  const session = await context.newCDPSession(page);
  await setHidden(page, true);
  await session.send('Page.setWebLifecycleState', { state: 'frozen' });
  await sleep(200);
  await session.send('Page.setWebLifecycleState', { state: 'active' });
  await runSeconds(page, 5);
  await setHidden(page, false);
  await runSeconds(page, 5);
  assert.deepEqual(await gameView(page),
    { screen: 'oyun', pause: true, basla: false, turn: false, clock: '169' });
  await op(page, 'againPlay').tap();
  await page.clock.runFor(50);
  assert.equal(await text(page, 'time_text'), '168');
  await game.close();
});

// A page before the game's, so that leaving the game's page has somewhere to go.
const fromAnotherPage = {
  beforeLoad: (page) => page.goto(`${site.url}manifest.webmanifest`), allowFailedLoads: /favicon\.ico/,
};
const onGamePage = (page) => !page.url().endsWith('manifest.webmanifest');

test('the back gesture pauses a running turn and stays on the game screen between turns', async () => {
  const cases = [
    // Each back as the player sees it after it: the page's own, or the one before it.
    { state: 'menu', backs: [{ left: true }] },
    { state: 'between turns', backs: [{ left: false, basla: true }, { left: false, basla: true }] },
    { state: 'turn running', backs: [{ left: false, pause: true }, { left: true }] },
    { state: 'paused', backs: [{ left: true }] },
  ];
  for (const { state, backs } of cases) {
    const game = await openGame(site, fromAnotherPage);
    const { page } = game;
    await states[state](page);
    for (const [index, expected] of backs.entries()) {
      await page.goBack({ waitUntil: 'commit' });
      await sleep(200);
      const what = `${state}, back ${index + 1}`;
      assert.equal(!onGamePage(page), expected.left, `${what}: left the page`);
      if (expected.left) break;
      const view = await gameView(page);
      assert.equal(view.screen, 'oyun', what);
      if (expected.basla) assert.equal(view.basla, true, `${what}: between turns`);
      if (expected.pause) assert.deepEqual([view.pause, view.clock], [true, '169'], `${what}: paused`);
    }
    await game.close();
  }
});

test('after a resume the back gesture pauses again, and after the main menu it is the platform\'s', async () => {
  const game = await openGame(site, fromAnotherPage);
  const { page } = game;
  await states['turn running'](page);
  await page.goBack({ waitUntil: 'commit' });
  await sleep(200);
  await op(page, 'againPlay').tap();
  await page.clock.runFor(50);
  await page.goBack({ waitUntil: 'commit' });
  await sleep(200);
  assert.deepEqual([onGamePage(page), await shown(page, 'pause'), await text(page, 'time_text')],
    [true, true, '168']);
  await op(page, 'againPlay').tap();
  await op(page, 'mainMenu').tap();
  await sleep(200);
  await page.goBack({ waitUntil: 'commit' });
  await sleep(200);
  assert.equal(onGamePage(page), false, 'one back from the menu leaves the page');
  await game.close();
});

// Kurt and Aslan on 240 seconds with 2 passes; team A scores, team B is on turn.
async function gameAfterAPoint(page) {
  await saveSettings(page, { time: 2, passes: 2, a: 'kurt', b: 'aslan' });
  await toGame(page);
  await startTurn(page);
  await op(page, 'dogru').tap();
}

async function reload(page) {
  await page.reload();
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
}

const cameBack = { team: 'ASLAN', a: 'KURT = 1', b: 'ASLAN = 0', basla: true, pause: false, turn: false };
async function scoreView(page) {
  return {
    team: await text(page, 'team_name'),
    a: await text(page, 'Apuan'),
    b: await text(page, 'Bpuan'),
    basla: await shown(page, 'basla'),
    pause: await shown(page, 'pause'),
    turn: await shown(page, 'start_time'),
  };
}

test('a reload after a point, or in the middle of a turn, offers the game back as it was', async () => {
  const cases = [
    { when: 'after a point', before: async () => {} },
    { when: 'mid-turn', before: async (page) => { await startTurn(page); await op(page, 'pas').tap(); await runSeconds(page, 20); } },
    { when: 'paused', before: async (page) => { await startTurn(page); await op(page, 'stop').tap(); } },
    { when: 'after the main menu', before: async (page) => { await op(page, 'mainMenu').tap(); } },
  ];
  for (const { when, before: beforeReload } of cases) {
    const game = await openGame(site);
    const { page } = game;
    await gameAfterAPoint(page);
    await beforeReload(page);
    await reload(page);
    assert.equal(await offer(page).isVisible(), true, `${when}: the menu offers the game`);
    assert.equal(await text(page, 'kayitli_ozet'), 'KURT 1 - 0 ASLAN · 4 dakika', `${when}: what it brings back`);
    if (when === 'after a point') await screenshot(page, 'menu-offers-kept-game');
    await op(page, 'oyunaDon').tap();
    await field(page, 'basla').waitFor();
    assert.deepEqual(await scoreView(page), cameBack, when);
    await startTurn(page);
    assert.equal(await text(page, 'time_text'), '239', `${when}: a full clock`);
    assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 2', `${when}: all the passes`);
    await op(page, 'dogru').tap();
    assert.equal(await text(page, 'Bpuan'), 'ASLAN = 1', `${when}: play goes on`);
    assert.equal(await text(page, 'team_name'), 'KURT');
    await game.close();
  }
});

test('a reload in the first turn keeps the game with its settings', async () => {
  const game = await openGame(site);
  const { page } = game;
  await saveSettings(page, { time: 2, passes: 2, a: 'kurt', b: 'aslan' });
  await toGame(page);
  await startTurn(page);
  await reload(page);
  assert.equal(await text(page, 'kayitli_ozet'), 'KURT 0 - 0 ASLAN · 4 dakika');
  await op(page, 'oyunaDon').tap();
  await field(page, 'basla').waitFor();
  await startTurn(page);
  assert.deepEqual([await text(page, 'team_name'), await text(page, 'time_text'), await text(page, 'pas_isim')],
    ['KURT', '239', 'PAS HAKKI = 2']);
  await game.close();
});

test('"Ana Menü" keeps the game, and "Oyna" asks before it drops it', async () => {
  const game = await openGame(site);
  const { page } = game;
  await gameAfterAPoint(page);
  await op(page, 'mainMenu').tap();
  assert.equal(await offer(page).isVisible(), true, 'offered at once');
  await op(page, 'oyun').tap();
  assert.equal(await shown(page, 'yeni_oyun_sor'), true, 'Oyna asks');
  assert.equal(await text(page, 'yeni_oyun_soru'), 'KURT 1 - 0 ASLAN silinsin mi?');
  await screenshot(page, 'menu-asks-before-a-new-game');
  await op(page, 'vazgec').tap();
  assert.equal(await shown(page, 'yeni_oyun_sor'), false);
  await reload(page);
  assert.equal(await text(page, 'kayitli_ozet'), 'KURT 1 - 0 ASLAN · 4 dakika', 'Vazgeç kept it');
  await op(page, 'oyun').tap();
  await op(page, 'yeniOyun').tap();
  await field(page, 'basla').waitFor();
  assert.deepEqual([await text(page, 'Apuan'), await text(page, 'team_name')], ['A = 0', 'A'], 'a new game');
  await reload(page);
  assert.equal(await text(page, 'kayitli_ozet'), 'A 0 - 0 B · 3 dakika', 'the new game is kept, the old one gone for good');
  await game.close();
});

test('a kept game this version cannot read is dropped, never misread', async () => {
  const game = await openGame(site);
  const { page } = game;
  await page.evaluate(([key, record]) => sessionStorage.setItem(key, record), [keptKey, readableKeptGame]);
  await reload(page);
  assert.equal(await offer(page).isVisible(), true, 'a record of this version is offered');
  for (const { what, record } of unreadableKeptGames) {
    await page.evaluate(([key, value]) => sessionStorage.setItem(key, value), [keptKey, record]);
    await reload(page);
    assert.equal(await offer(page).isVisible(), false, `${what}: not offered`);
    assert.equal(await page.evaluate((key) => sessionStorage.getItem(key), keptKey), null, `${what}: dropped`);
  }
  await game.close();
});

test('a kept game that never finished coming back is dropped, reported once, and not offered again', async () => {
  const game = await openGame(site);
  const { page } = game;
  // The page stopped as it put the game back (it ran out of memory, say).
  await page.evaluate(([key, record]) => {
    sessionStorage.setItem(key, record);
    sessionStorage.setItem('film-tahmin-putting-back', '1');
  }, [keptKey, readableKeptGame]);
  await reload(page);
  assert.equal(await offer(page).isVisible(), false);
  assert.deepEqual(game.errors.splice(0), [
    'console: Film Tahmin: screen "menu": the kept game never finished being put back (the page stopped, or an exception cut it short); it was dropped',
  ]);
  await reload(page);
  assert.equal(await offer(page).isVisible(), false);
  await game.close();
});

test('a second tab has no kept game of its own, and neither tab changes the other\'s settings', async () => {
  const game = await openGame(site);
  const { page, context } = game;
  await gameAfterAPoint(page);
  const second = await context.newPage();
  await second.clock.install();
  await second.goto(site.url);
  await second.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  assert.equal(await offer(second).isVisible(), false, 'the second tab offers nothing');
  await saveSettings(second, { time: 4, passes: 0, a: 'ayı', b: 'kartal' });
  // The first tab reloads: its menu writes the defaults, its game is offered back.
  await reload(page);
  await op(page, 'oyunaDon').tap();
  await field(page, 'basla').waitFor();
  assert.deepEqual(await scoreView(page), cameBack, 'the first tab\'s game');
  await toGame(second);
  await startTurn(second);
  assert.deepEqual([await text(second, 'team_name'), await text(second, 'time_text'), await text(second, 'pas_isim')],
    ['AYI', '299', 'PAS HAKKI = 0'], 'the second tab plays with its own settings');
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '239', 'and the first with the kept ones');
  await game.close();
});

test('after a reload, a back on the menu is the platform\'s, and in the game offered back the game\'s', async () => {
  for (const inGame of [false, true]) {
    const game = await openGame(site, fromAnotherPage);
    const { page } = game;
    await gameAfterAPoint(page);
    await startTurn(page);
    await reload(page);
    if (inGame) {
      await op(page, 'oyunaDon').tap();
      await field(page, 'basla').waitFor();
      await startTurn(page);
    }
    await page.goBack({ waitUntil: 'commit' });
    await sleep(200);
    assert.equal(onGamePage(page), inGame, inGame ? 'the game stays' : 'the menu\'s back leaves');
    if (inGame) assert.equal(await shown(page, 'pause'), true, 'the back paused the turn');
    await game.close();
  }
});

test('the phone turned sideways mid-turn keeps the turn running', async () => {
  const game = await openGame(site);
  const { page } = game;
  await states['turn running'](page);
  await page.setViewportSize({ width: 844, height: 390 });
  await runSeconds(page, 5);
  assert.deepEqual(await gameView(page),
    { screen: 'oyun', pause: false, basla: false, turn: true, clock: '164' });
  assert.equal(await op(page, 'dogru').isVisible(), true);
  await screenshot(page, 'rotated-mid-turn');
  await page.setViewportSize(phone.viewport);
  await runSeconds(page, 1);
  assert.equal(await text(page, 'time_text'), '163');
  await game.close();
});


const gameSounds = (page) => page.evaluate(() => window.__audio.played
  .filter(({ clip }) => clip === 'timeout' || clip === 'dogru_ses')
  .map(({ clip, stopped }) => (stopped ? `${clip} (stopped)` : clip)));

test('a pause silences the game\'s sounds, and the resume plays none of them again', async () => {
  const cases = [
    { how: 'the pause button', pause: (page) => op(page, 'stop').tap() },
    { how: 'the page hidden', pause: async (page) => { await setHidden(page, true); await setHidden(page, false); } },
    { how: 'the back gesture', pause: (page) => page.goBack({ waitUntil: 'commit' }) },
  ];
  for (const { how, pause } of cases) {
    const game = await openGame(site, {
      ...fromAnotherPage,
      beforeLoad: async (page) => { await page.addInitScript(recordAudio); await fromAnotherPage.beforeLoad(page); },
    });
    const { page } = game;
    await page.clock.runFor(1000);  // idle: the clips load
    for (let wait = 0; wait < 100 && await page.evaluate(() => window.__audio.decoded) < 5; wait += 1) await sleep(50);
    await saveSettings(page, { time: 0, passes: 1 });
    await toGame(page);
    await startTurn(page);
    await op(page, 'dogru').tap();  // the chime, still ringing as the next turn starts
    await startTurn(page);
    await runSeconds(page, 176);  // the warning at 5, two seconds of it heard
    assert.equal(await text(page, 'time_text'), '3');
    assert.deepEqual(await gameSounds(page), ['dogru_ses', 'timeout'], `${how}: before the pause`);
    await pause(page);
    await sleep(200);
    assert.equal(await shown(page, 'pause'), true, `${how}: paused`);
    assert.deepEqual(await gameSounds(page), ['dogru_ses (stopped)', 'timeout (stopped)'], `${how}: silenced`);
    await op(page, 'againPlay').tap();
    await runSeconds(page, 3);
    assert.equal(await shown(page, 'dialog_panel'), true, `${how}: the time is up`);
    assert.deepEqual(await gameSounds(page), ['dogru_ses (stopped)', 'timeout (stopped)'], `${how}: nothing again`);
    await game.close();
  }
});

// The back-forward cache, which Playwright's own Chromium switches turn off.
async function withBackForwardCache(run, contextOptions = {}) {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', args: chromiumArgs, ignoreDefaultArgs: ['--disable-back-forward-cache'],
  });
  try {
    const context = await browser.newContext({ ...phone, ...contextOptions });
    const page = await context.newPage();
    await page.clock.install();
    await run(page);
  } finally {
    await browser.close();
  }
}

// Leaves for another site, does `whileAway`, and comes back; true when the very page
// came back.
async function awayAndBack(page, whileAway) {
  await page.evaluate(() => { window.__stayed = true; });
  await page.goto(`http://localhost:${new URL(page.url()).port}/manifest.webmanifest`);
  await whileAway();
  await sleep(1500);
  await page.goBack({ waitUntil: 'commit' });
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  return page.evaluate(() => window.__stayed === true);
}

// The site with its offline copy held back: the files the service worker precaches
// (its requests name it as their referrer) are answered only at release(), so that the
// worker takes over while the page is away.
async function heldPrecacheSite() {
  const held = [];
  let released = false;
  let lastAsked = 0;
  const server = await startStaticServer({
    root: distDir,
    host: '127.0.0.1',
    port: 0,
    intercept: (request, response) => {
      if (!request.headers.referer?.endsWith('/sw.js')) return false;
      lastAsked = Date.now();
      if (released || request.held) return false;
      request.held = true;
      held.push([request, response]);
      return true;
    },
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // Lets the worker have every file, and waits until it has asked for none for a while.
    release: async () => {
      released = true;
      for (const [request, response] of held.splice(0)) server.emit('request', request, response);
      while (Date.now() - lastAsked < 1500) await sleep(100);
    },
    close: () => { server.closeAllConnections(); return new Promise((resolve) => server.close(resolve)); },
  };
}

test('the back-forward cache keeps the game, on a first visit with its offline copy loading too', async () => {
  const held = await heldPrecacheSite();
  const cases = [
    { what: 'no service worker', url: site.url, contextOptions: {}, whileAway: async () => {} },
    // The worker installs and activates while the page is in the cache.
    { what: 'a first visit', url: held.url, contextOptions: { serviceWorkers: 'allow' }, whileAway: held.release },
  ];
  try {
    for (const { what, url, contextOptions, whileAway } of cases) {
      await withBackForwardCache(async (page) => {
        await page.goto(url);
        await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
        await gameAfterAPoint(page);
        await startTurn(page);
        const clock = await text(page, 'time_text');
        assert.equal(await awayAndBack(page, whileAway), true, `${what}: the page came back from the cache`);
        assert.deepEqual([await text(page, 'Apuan'), await shown(page, 'pause'), await text(page, 'time_text')],
          ['KURT = 1', true, clock], `${what}: the turn paused as it was left`);
      }, contextOptions);
    }
  } finally {
    await held.close();
  }
});
