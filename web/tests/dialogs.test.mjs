// The page's dialogs are modal: the pause, the time-up and the interstitial take the
// keyboard's focus when they show, keep Tab and taps away from what they cover (the
// game's bar stays at hand over the game's own dialogs), and give the focus back when
// they go: to where it was, or to the next control that can take it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  adOverlay, field, look, op, openGame, playUntilAd, runSeconds, shown, startSite, startTurn, text, toGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// What has the keyboard's focus: its data-op, data-ad or data-field, else its tag.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element.dataset.op ?? element.dataset.ad ?? element.dataset.field ?? element.tagName.toLowerCase();
});

// Where `count` presses of Tab (then as many of Shift+Tab) take the focus, each once;
// past the last control the focus leaves the page for the browser's own (the body).
async function tabStops(page, count = 8) {
  const stops = new Set();
  for (const key of ['Tab', 'Shift+Tab']) {
    for (let press = 0; press < count; press += 1) {
      await page.keyboard.press(key);
      stops.add(await focused(page));
    }
  }
  stops.delete('body');
  return [...stops].sort();
}

async function turnRunning() {
  const game = await openGame(site);
  await toGame(game.page);
  await startTurn(game.page);
  return game;
}

test('pause: the focus moves to Devam, Tab reaches only the pause and the bar, and the focus comes back', async () => {
  const game = await turnRunning();
  const { page } = game;
  await op(page, 'stop').tap();
  assert.equal(await focused(page), 'againPlay');
  assert.deepEqual(await tabStops(page), ['againPlay', 'mainMenu', 'skor'].sort(),
    'never the covered pause button or the turn');
  assert.equal(await field(page, 'stopButton').evaluate((button) => button.closest('[inert]') !== null), true);
  await look(page);
  await op(page, 'againPlay').focus();
  await page.keyboard.press('Enter');
  assert.equal(await shown(page, 'pause'), false);
  assert.equal(await focused(page), 'stop', 'back on the pause button that opened it');
  assert.equal(await page.locator('[inert]').count(), 0, 'nothing left inert');
  await game.close();
});

test('time-up: the focus moves to Devam, the turn is out of reach, and Devam leads on to Başla', async () => {
  const game = await turnRunning();
  const { page } = game;
  await op(page, 'pas').tap();
  assert.equal(await focused(page), 'pas');
  await runSeconds(page, 179);
  assert.equal(await shown(page, 'dialog_panel'), true);
  assert.equal(await focused(page), 'devam_et');
  assert.deepEqual(await tabStops(page), ['devam_et', 'mainMenu', 'skor'].sort());
  await op(page, 'devam_et').tap();
  assert.equal(await shown(page, 'basla'), true);
  assert.equal(await focused(page), 'GameStart', 'the pass button is gone: the next control that can take it');
  assert.equal(await page.locator('[inert]').count(), 0);
  await game.close();
});

test('the score panel is no dialog: the turn goes on under it', async () => {
  const game = await turnRunning();
  const { page } = game;
  await op(page, 'skor').tap();
  assert.equal(await shown(page, 'skor_panel'), true);
  assert.equal(await page.locator('[inert]').count(), 0);
  await op(page, 'dogru').tap();
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  await game.close();
});

test('interstitial: the game behind it cannot be reached by keyboard or touch, and closing returns the focus to the game', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  assert.equal(await playUntilAd(page, 5), true, 'the test ad shows');
  assert.equal(await focused(page), 'close');
  const stops = await tabStops(page);
  assert.ok(stops.every((stop) => ['close', 'link'].includes(stop)), `Tab stayed in the ad: ${stops}`);
  const close = page.locator('[data-ad="close"]');
  await close.focus();
  await op(page, 'GameStart').evaluate((button) => button.focus());
  assert.equal(await focused(page), 'close', 'the start button behind the ad takes no focus');
  await op(page, 'GameStart').evaluate((button) => button.click());  // a click that gets past the overlay
  assert.equal(await shown(page, 'start_time'), false, 'no turn started unseen');
  await look(page);
  await page.keyboard.press('Enter');
  assert.equal(await adOverlay(page).isVisible(), false);
  assert.equal(await focused(page), 'GameStart', 'the correct button is gone: the start button takes it');
  await startTurn(page);
  assert.equal(await shown(page, 'start_time'), true, 'the game goes on');
  await game.close();
});
