// Faults between the game and its page, each reported on the console while play goes
// on: a control whose operation no controller has, a field that is missing or bound to
// the wrong kind of element, a browser call that throws inside an operation, a module
// that cannot start. Until the game has started, the page says it is starting and its
// controls do nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  closeAdIfShown, field, gameModule, handOverMs, op, openGame, openGameModuleHeld, runSeconds, screenshot, shown, startSite, startTurn, text, toGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// Takes the page's errors that start with `prefix` off the list, which must then hold
// nothing else when the page closes.
function takeErrors(game, prefix) {
  const taken = game.errors.filter((error) => error.startsWith(`console: ${prefix}`));
  game.errors.splice(0, game.errors.length, ...game.errors.filter((error) => !taken.includes(error)));
  return taken;
}

const layoutFaults = [
  {
    fault: 'a renamed data-op',
    edit: (html) => html.replace('data-op="dogru"', 'data-op="dogruu"'),
    report: 'screen "oyun" has no operation "dogruu"',
  },
  {
    fault: 'a <p> bound as a text entry',
    edit: (html) => html.replace(/<input data-field="atakimi"[^>]*>/, '<p data-field="atakimi"></p>'),
    report: 'screen "menu": layout field "atakimi" is not a text entry',
  },
  {
    fault: 'a <p> bound as a sound clip',
    edit: (html) => html.replace(/<audio data-field="timeout"([^>]*)><\/audio>/, '<p data-field="timeout"$1></p>'),
    report: 'screen "oyun": layout field "timeout" is not a sound clip',
  },
  {
    fault: 'a missing field',
    edit: (html) => html.replace('data-field="skor_panel"', 'data-panel="skor"'),
    report: 'screen "oyun": the layout has no field "skor_panel" (an element)',
  },
];

for (const { fault, edit, report } of layoutFaults) {
  test(`${fault} is reported, and the game plays on`, async () => {
    const game = await openGame(site, { rewritePage: edit });
    const { page } = game;
    await op(page, 'ayar').tap();
    await op(page, 'kaydet').tap();
    await toGame(page);
    assert.equal(await text(page, 'team_name'), 'A');
    await startTurn(page);
    assert.equal(await text(page, 'time_text'), '179');
    await op(page, 'skor').tap();
    await op(page, 'pas').tap();
    assert.deepEqual(takeErrors(game, 'Film Tahmin:'), [`console: Film Tahmin: ${report}`]);
    await game.close();
  });
}

test('a tap on a control whose operation no controller has is reported and runs nothing', async () => {
  const game = await openGame(site, { rewritePage: (html) => html.replace('data-op="dogru"', 'data-op="dogruu"') });
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  takeErrors(game, 'Film Tahmin:');
  await op(page, 'dogruu').tap();
  assert.deepEqual(takeErrors(game, 'Film Tahmin:'), ['console: Film Tahmin: screen "oyun" has no operation "dogruu"']);
  assert.equal(await text(page, 'Apuan'), 'A = 0');
  assert.equal(await shown(page, 'start_time'), true);
  await game.close();
});

// The throw leaves the game through the tap's listener; the next tap finds the
// operation unfinished, reports it, and plays on.
test('a DOM call that throws once during "Başla" is reported, and the game plays on to "Ana Menü"', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await page.evaluate(() => {
    const setAttribute = Element.prototype.setAttribute;
    Element.prototype.setAttribute = function refuseOnce() {
      Element.prototype.setAttribute = setAttribute;
      throw new Error('setAttribute refused');
    };
  });
  await op(page, 'GameStart').tap();
  await page.waitForFunction(() => !Element.prototype.setAttribute.name.startsWith('refuse'));
  await field(page, 'start_time').waitFor();
  await screenshot(page, 'fault-after-throw');
  // The throw may have taken the turn's arming mark with it: the player looks first.
  await page.clock.runFor(handOverMs);
  await op(page, 'dogru').tap();
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  assert.equal(await text(page, 'team_name'), 'B');

  await startTurn(page);
  await runSeconds(page, 2);
  assert.equal(await text(page, 'time_text'), '177');
  await op(page, 'stop').tap();
  await op(page, 'againPlay').tap();
  await runSeconds(page, 0.05);
  assert.equal(await text(page, 'time_text'), '176', 'the resume costs its second');
  await page.clock.runFor(handOverMs);  // a moment after the pause's dialog closed
  await op(page, 'pas').tap();
  await op(page, 'dogru').tap();
  assert.equal(await text(page, 'Bpuan'), 'B = 1');
  await closeAdIfShown(page);

  await op(page, 'mainMenu').tap();
  await op(page, 'oyun').waitFor();
  assert.equal(await page.locator('[data-screen="menu"]').isVisible(), true);
  assert.equal(await page.locator('[data-screen="oyun"]').isVisible(), false);
  const thrown = game.errors.filter((error) => error === 'pageerror: setAttribute refused');
  game.errors.splice(0, game.errors.length, ...game.errors.filter((error) => !thrown.includes(error)));
  assert.equal(thrown.length, 1);
  assert.deepEqual(takeErrors(game, 'Film Tahmin:'), [
    'console: Film Tahmin: screen "oyun": an exception cut operation "GameStart" short; play went on from where it stopped',
  ]);
  await game.close();
});

// A throw inside a tick leaves the game through the clock's timer, before the clock
// learns when to wake next; it wakes again all the same, and the turn runs on.
test('a DOM call that throws once during a tick is reported, and the clock runs on by itself', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  const before = Number(await text(page, 'time_text'));
  await page.evaluate(() => {
    const textContent = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
    Object.defineProperty(Node.prototype, 'textContent', {
      ...textContent,
      set() {
        Object.defineProperty(Node.prototype, 'textContent', textContent);
        throw new Error('textContent refused');
      },
    });
  });
  // The page's faked clock hands the timer's throw to the test rather than the page.
  await assert.rejects(runSeconds(page, 1), /textContent refused/);
  await runSeconds(page, 4);
  assert.equal(Number(await text(page, 'time_text')), before - 5, 'the clock went on without a tap');
  await op(page, 'dogru').tap();
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  assert.deepEqual(takeErrors(game, 'Film Tahmin:'), [
    'console: Film Tahmin: screen "oyun": an exception cut operation "time" short; play went on from where it stopped',
  ]);
  await game.close();
});

test('until the game has started the page says so and its controls do nothing', async () => {
  const game = await openGameModuleHeld(site);
  const { page, release } = game;
  assert.equal(await page.locator('body').getAttribute('aria-busy'), 'true');
  await screenshot(page, 'menu-starting');
  await op(page, 'oyun').tap();
  assert.equal(await page.locator('[data-screen="oyun"]').isVisible(), false, 'the tap did nothing');
  release();
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  await toGame(page);
  assert.equal(await page.locator('[data-screen="oyun"]').isVisible(), true);
  await game.close();
});

test('a module that cannot start is reported, the page says so, and the menu still does nothing', async () => {
  const game = await openGame(site, {
    waitForStart: false,
    beforeLoad: (page) => page.route(gameModule, (route) => route.fulfill({
      status: 200, contentType: 'application/wasm', body: 'not a module',
    })),
  });
  const { page } = game;
  await page.locator('[data-op="oyun"]').waitFor();
  for (let attempt = 0; attempt < 50 && game.errors.length === 0; attempt += 1) await sleep(100);
  assert.equal(takeErrors(game, 'Film Tahmin could not start:').length, 1);
  await page.locator('[data-start-failure] [role="alert"]').filter({ hasText: 'Oyun yüklenemedi.' }).waitFor();
  assert.equal(await page.locator('body').getAttribute('aria-busy'), 'false', 'no longer loading');
  await op(page, 'oyun').tap();
  assert.equal(await page.locator('[data-screen="oyun"]').isVisible(), false);
  await game.close();
});
