// The module in two parts: the menu is usable before the rest has arrived, and what a
// player does meanwhile happens once it has, as it would have then.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { field, look, op, openGame, startSite } from './harness.mjs';
import { scorePoint, startReports, starts } from './starts.mjs';

const restModule = /\/charades\.rest\.wasm(\?|$)/;

// Holds the requests for the module's rest until `release()`, or ten seconds at most, so
// that a start that waits for it ends and says so, instead of waiting for good.
async function holdRest(page) {
  let release;
  const held = Promise.race([new Promise((resolve) => { release = resolve; }), sleep(10_000)]);
  await page.route(restModule, async (route) => {
    await held;
    await route.continue();
  });
  return () => release();
}

// A game on its usable menu, the module's rest held back until `release()`.
async function openGameRestHeld(site, { beforeLoad } = {}) {
  let release;
  const game = await openGame(site, {
    beforeLoad: async (page, context) => {
      await beforeLoad?.(page, context);
      release = await holdRest(page);
    },
  });
  return { ...game, release };
}

test('a tap while the rest of the module is on its way counts once it has arrived', async () => {
  const site = await startSite();
  const game = await openGameRestHeld(site);
  const { page } = game;
  await op(page, 'ayar').tap();
  await look(page);
  assert.equal(await field(page, 'ayarlar').isVisible(), false, 'nothing happens before the rest is there');
  game.release();
  await field(page, 'ayarlar').waitFor();
  assert.equal(await field(page, 'butonlar').isVisible(), false);
  await game.close();
  await site.close();
});

test('a double tap while the rest is on its way is judged as it was made: Oyna opens the game once', async () => {
  const site = await startSite();
  const game = await openGameRestHeld(site);
  const { page } = game;
  const play = await op(page, 'oyun').boundingBox();
  const [x, y] = [play.x + play.width / 2, play.y + play.height / 2];
  await page.touchscreen.tap(x, y);
  await page.clock.runFor(150);
  await page.touchscreen.tap(x, y);
  game.release();
  await field(page, 'basla').waitFor();  // the taps waiting ran together, the second too
  await look(page);
  assert.equal(await op(page, 'GameStart').isVisible(), true, 'the hand-over waits for Başla');
  assert.equal(await field(page, 'start_time').isVisible(), false, 'no turn started');
  await game.close();
  await site.close();
});

// Each start, with the rest held back until its menu is usable: had the start-up
// needed the rest, the page would have waited for it, and said so as an error.
for (const [name, script] of Object.entries(starts)) {
  test(`a start (${name}) needs nothing from the rest of the module`, async () => {
    const site = await startSite();
    const game = await openGameRestHeld(site, { beforeLoad: (page) => page.addInitScript(script) });
    game.release();
    const report = startReports[name];
    if (report) assert.ok(game.errors.splice(0).some((error) => report.test(error)), 'the start reported');
    await game.close();
    await site.close();
  });
}

test('a start that offers a kept game needs nothing from the rest of the module', async () => {
  const site = await startSite();
  const game = await openGame(site);
  for (const operation of scorePoint) {
    await op(game.page, operation).tap();
    await look(game.page);
  }
  const release = await holdRest(game.page);
  await game.page.reload();
  await game.page.locator('[data-field="kayitli_oyun"]:not([hidden])').waitFor();
  release();
  await game.close();
  await site.close();
});
