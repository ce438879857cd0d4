// The game screen as the players use it: turns, clock, answers, passes, pause, scores.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  closeAdIfShown, field, look, op, openGame, repoRoot, runSeconds, saveSettings, screenshot, shown, slotShown,
  startSite, startTurn, storage, text, tint, toGame, toNewGame,
} from './harness.mjs';

const betweenTurns = 'rgb(212, 199, 199)';
const running = 'rgb(255, 255, 255)';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

function filmTitles() {
  const source = fs.readFileSync(path.join(repoRoot, 'game/FilmTitles.h'), 'utf8');
  const list = source.slice(source.indexOf('kFilmTitles = {'));
  return [...list.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((match) => match[1]);
}

test('the game screen opens between turns with only the start button to press', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  assert.equal(await shown(page, 'basla'), true);
  for (const name of ['start_time', 'pause', 'dialog_panel', 'skor_panel', 'stopButton']) {
    assert.equal(await shown(page, name), false, `${name} is hidden`);
  }
  assert.equal(await text(page, 'team_name'), 'A');
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 1');
  assert.equal(await tint(page), betweenTurns);
  await screenshot(page, 'game-between-turns');
  await game.close();
});

test('a whole turn runs to its time-up and hands the turn over', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '179');
  assert.equal(await shown(page, 'start_time'), true);
  assert.equal(await shown(page, 'stopButton'), true);
  assert.equal(await shown(page, 'basla'), false);
  assert.equal(await tint(page), running);
  await screenshot(page, 'game-running');
  await runSeconds(page, 178);
  assert.equal(await text(page, 'time_text'), '1');
  assert.equal(await shown(page, 'dialog_panel'), false);
  await runSeconds(page, 1);
  assert.equal(await shown(page, 'dialog_panel'), true);
  assert.equal(await shown(page, 'start_time'), false);
  assert.equal(await shown(page, 'stopButton'), false);
  assert.equal(await text(page, 'team_name'), 'B');
  assert.equal(await text(page, 'time_text'), '180');
  assert.equal(await text(page, 'Apuan'), 'A = 0');
  assert.equal(await tint(page), betweenTurns);
  await screenshot(page, 'game-time-up');
  await runSeconds(page, 5);
  assert.equal(await text(page, 'time_text'), '180', 'the clock stopped at the time-up');
  await op(page, 'devam_et').tap();
  assert.equal(await shown(page, 'dialog_panel'), false);
  assert.equal(await shown(page, 'basla'), true);
  await game.close();
});

test('correct answers score for the team on turn, reset the clock and change turns', async () => {
  const game = await openGame(site);
  const { page } = game;
  await saveSettings(page, { passes: 3, a: 'kurt', b: 'aslan' });
  await toGame(page);
  await startTurn(page);
  await op(page, 'pas').tap();
  await runSeconds(page, 10);
  await op(page, 'dogru').tap();
  assert.equal(await text(page, 'Apuan'), 'KURT = 1');
  assert.equal(await text(page, 'Bpuan'), 'ASLAN = 0');
  assert.equal(await text(page, 'team_name'), 'ASLAN');
  assert.equal(await text(page, 'time_text'), '180');
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 3');
  assert.equal(await shown(page, 'basla'), true);
  assert.equal(await shown(page, 'start_time'), false);
  assert.equal(await shown(page, 'stopButton'), false);
  assert.equal(await tint(page), betweenTurns);
  await runSeconds(page, 3);
  assert.equal(await text(page, 'time_text'), '180', 'no clock runs between turns');

  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '179');
  await op(page, 'dogru').tap();
  assert.equal(await text(page, 'Bpuan'), 'ASLAN = 1');
  assert.equal(await text(page, 'team_name'), 'KURT');
  await game.close();
});

test('passes draw a new film until none are left', async () => {
  const game = await openGame(site);
  const { page } = game;
  await saveSettings(page, { passes: 2 });
  await toGame(page);
  await startTurn(page);
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 2');
  await op(page, 'pas').tap();
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 1');
  await op(page, 'pas').tap();
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 0');
  const lastFilm = await slotShown(page);
  const lastTitle = await text(page, 'film_isim');
  // Spent (aria-disabled), it still takes the tap, which Playwright would wait to be enabled.
  await op(page, 'pas').tap({ force: true });
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 0');
  assert.equal(await slotShown(page), lastFilm, 'no pass left: the film stays');
  assert.equal(await text(page, 'film_isim'), lastTitle);
  await game.close();
});

// Most taps leave the next tick where it was: its timer stays armed as it is.
test('a tap that does not move the next tick leaves its timer alone, and the tick comes on its second', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => {
      window.__timers = { set: 0, cleared: 0 };
      const { setTimeout: set, clearTimeout: clear } = window;
      window.setTimeout = function (...args) { window.__timers.set += 1; return set.apply(this, args); };
      window.clearTimeout = function (...args) { window.__timers.cleared += 1; return clear.apply(this, args); };
    }),
  });
  const { page } = game;
  await saveSettings(page, { passes: 4 });
  await toGame(page);
  await startTurn(page);
  await look(page);
  // The first pass brings the undo on show, which arms; later taps change nothing shown.
  await op(page, 'pas').tap();
  await page.clock.runFor(100);
  assert.equal(await text(page, 'time_text'), '179');
  const before = await page.evaluate(() => ({ ...window.__timers }));
  for (const name of ['pas', 'pas', 'skor', 'skor']) await op(page, name).tap();
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 1', 'the taps ran');
  assert.deepEqual(await page.evaluate(() => window.__timers), before, 'no timer cleared or set');
  await page.clock.runFor(50);
  assert.equal(await text(page, 'time_text'), '179');
  await page.clock.runFor(100);
  assert.equal(await text(page, 'time_text'), '178', 'the tick a second after the first');
  await game.close();
});

test('the picture and the title always belong to the same slot', async () => {
  const titles = filmTitles();
  assert.equal(titles.length, 349);
  const game = await openGame(site);
  const { page } = game;
  await saveSettings(page, { passes: 6 });
  await toGame(page);
  const seen = new Set();
  for (let turn = 0; turn < 4; turn += 1) {
    await startTurn(page);
    for (let draw = 0; draw <= 6; draw += 1) {
      const slot = await slotShown(page);
      assert.match(slot, /^s\d+$/);
      const index = Number(slot.slice(1));
      assert.equal(await text(page, 'film_isim'), titles[index], `title of ${slot}`);
      assert.match(await field(page, 'randomImage').getAttribute('src'), new RegExp(`films/${slot}\\.svg$`));
      seen.add(slot);
      await op(page, 'pas').tap({ force: true });  // the last one is spent, and still taken
    }
    await op(page, 'dogru').tap();
    await closeAdIfShown(page);
  }
  assert.ok(seen.size > 1, 'the draw varies');
  await game.close();
});

// Keeps every film picture the page loads off screen (new Image(); the interstitial
// loads its own pictures so too, and those are left out), and notes at each pass
// whether the picture on screen was loaded the moment the pass set it.
function watchPictures() {
  window.__preloads = [];
  window.__loadedAtPass = [];
  const PageImage = window.Image;
  window.Image = function (...size) {
    const image = new PageImage(...size);
    window.__preloads.push(image);
    return image;
  };
  window.__films = () => window.__preloads.filter((image) => image.src.includes('/assets/films/'));
  window.addEventListener('click', (event) => {
    if (!event.target.closest?.('[data-op="pas"]')) return;
    const picture = document.querySelector('[data-field="randomImage"]');
    window.__loadedAtPass.push({ src: picture.src, complete: picture.complete });
  });
}

test('each pass shows a picture the page had loaded before the pass', async () => {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(watchPictures) });
  const { page } = game;
  await saveSettings(page, { passes: 6 });
  await toGame(page);
  await startTurn(page);
  for (let pass = 1; pass <= 6; pass += 1) {
    // Once the page is idle it loads the picture that comes next.
    await runSeconds(page, 1);
    await page.waitForFunction((count) => window.__films().length === count &&
      window.__films().at(-1).complete, pass);
    await op(page, 'pas').tap();
    await page.waitForFunction((count) => window.__loadedAtPass.length === count, pass);
  }
  const { preloads, atPass } = await page.evaluate(() => ({
    preloads: window.__films().map((image) => image.src), atPass: window.__loadedAtPass,
  }));
  assert.deepEqual(atPass.map((shown) => shown.src), preloads.slice(0, 6), 'each pass shows the picture loaded ahead');
  assert.deepEqual(atPass.map((shown) => shown.complete), Array(6).fill(true), 'and shows it at once');
  await game.close();
});

test('pause stops the clock and resume starts it where it was', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  await runSeconds(page, 10);
  assert.equal(await text(page, 'time_text'), '169');
  await op(page, 'stop').tap();
  assert.equal(await shown(page, 'pause'), true);
  assert.equal(await shown(page, 'start_time'), false);
  assert.equal(await shown(page, 'basla'), false);
  await screenshot(page, 'game-paused');
  await runSeconds(page, 30);
  assert.equal(await text(page, 'time_text'), '169');
  await op(page, 'againPlay').tap();
  assert.equal(await shown(page, 'pause'), false);
  assert.equal(await shown(page, 'start_time'), true);
  await page.clock.runFor(50);
  assert.equal(await text(page, 'time_text'), '168');
  await runSeconds(page, 1);
  assert.equal(await text(page, 'time_text'), '167');
  await game.close();
});

test('the score control shows both scores and hides them again', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  await op(page, 'dogru').tap();
  await op(page, 'skor').tap();
  assert.equal(await shown(page, 'skor_panel'), true);
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  assert.equal(await text(page, 'Bpuan'), 'B = 0');
  await screenshot(page, 'game-scores');
  await op(page, 'skor').tap();
  assert.equal(await shown(page, 'skor_panel'), false);
  await op(page, 'skor').tap();
  assert.equal(await shown(page, 'skor_panel'), true);
  await game.close();
});

test('back to the menu while the clock runs: no error, and the next game starts afresh', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  await op(page, 'dogru').tap();
  await startTurn(page);
  await runSeconds(page, 3);
  await op(page, 'mainMenu').tap();
  assert.equal(await op(page, 'oyun').isVisible(), true);
  assert.equal(await page.locator('[data-screen="oyun"]').isVisible(), false);
  await runSeconds(page, 200);
  assert.deepEqual(await storage(page), { sure: '180', pas: '1', atakimi: 'A', btakimi: 'B' });
  await toNewGame(page);
  assert.equal(await text(page, 'Apuan'), 'A = 0');
  assert.equal(await text(page, 'team_name'), 'A');
  assert.equal(await shown(page, 'start_time'), false);
  assert.equal(await text(page, 'time_text'), '', 'the clock label is the layout\'s own again');
  await game.close();
});

test('a thread that was busy gets every missed tick at once', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  // fastForward fires the pending timeout once, as a late wake would; a late wake
  // waits a moment for the taps that may still be on their way.
  await page.clock.fastForward(3000);
  await page.clock.runFor(100);
  assert.equal(await text(page, 'time_text'), '176');
  await game.close();
});

test('while the page is hidden the clock stands still, and the turn comes back paused where it was', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  await runSeconds(page, 5);
  assert.equal(await text(page, 'time_text'), '174');
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await runSeconds(page, 60);
  assert.equal(await text(page, 'time_text'), '174');
  await setHidden(false);
  await runSeconds(page, 1);
  assert.equal(await text(page, 'time_text'), '174');
  assert.equal(await shown(page, 'pause'), true);
  await op(page, 'againPlay').tap();
  await runSeconds(page, 0.05);
  assert.equal(await text(page, 'time_text'), '173', 'the resume costs its second');
  await game.close();
});
