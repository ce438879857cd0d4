// On the real clock (no fake one), with the page's main thread busy across team A's
// last second and a finger tapping meanwhile: the tap reaches the page only once the
// thread is free, yet the game takes it in the order things happened. A tap after the
// last second changes nothing; one before it counts. Each case waits a whole turn of
// 180 real seconds, so they run side by side; each is the first turn of a visit, whose
// warning clip, fetched once the turn's picture has arrived, sounds on its second.
import assert from 'node:assert/strict';
import { performance } from 'node:perf_hooks';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { op, openGame, shown, startSite, text, toGame } from './harness.mjs';
import { recordAudio } from './audio-recorder.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

const lastTickAfterStart = 179000;  // the tick of a 180 s turn that brings the clock to 0
const warningBeforeLastTick = 5000;  // the tick that brings it to 5 plays the warning
const busyFrom = -400;              // ms around that tick
const busyTo = 600;

// This process's clock minus the page's, in ms.
async function clockOffset(page) {
  const sent = performance.now();
  const pageNow = await page.evaluate(() => performance.now());
  return (sent + performance.now()) / 2 - pageNow;
}

async function untilPageTime(offset, pageMs) {
  const wait = pageMs + offset - performance.now();
  if (wait > 0) await sleep(wait);
}

// Starts team A's turn, keeps the thread busy around its last tick and touches the
// control of `operation` `tapAt` ms from that tick. Gives the tick's time and the taps
// the page saw after GameStart: when each happened and when it was handled.
async function tapAroundTheLastTick(page, operation, tapAt) {
  await toGame(page);
  await page.evaluate(() => {
    window.taps = [];
    document.addEventListener('click', (event) => {
      const control = event.target.closest('[data-op]');
      window.taps.push({ op: control?.dataset.op, at: event.timeStamp, handled: performance.now() });
    }, { capture: true });
  });
  await op(page, 'GameStart').tap();
  const due = (await page.evaluate(() => window.taps[0].at)) + lastTickAfterStart;
  const box = await op(page, operation).boundingBox();
  const offset = await clockOffset(page);
  await untilPageTime(offset, due + busyFrom - 300);
  assert.equal(await text(page, 'time_text'), '1');
  await untilPageTime(offset, due + busyFrom);
  const busy = page.evaluate((until) => { while (performance.now() < until); }, due + busyTo);
  await untilPageTime(offset, due + tapAt);
  const touch = page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await Promise.all([busy, touch]);
  await sleep(500);  // the late wake and the tap, handled
  const warnings = (await page.evaluate(() => window.__audio.played)).filter(({ clip }) => clip === 'timeout');
  assert.equal(warnings.length, 1, 'the warning, once');
  assert.ok(Math.abs(warnings[0].at - (due - warningBeforeLastTick)) < 150, 'the warning on its second');
  assert.equal(warnings[0].running, true, 'the warning sounds');
  const taps = (await page.evaluate(() => window.taps)).slice(1);
  assert.equal(taps.length, 1, 'one tap');
  assert.equal(taps[0].op, operation);
  assert.ok(taps[0].at > due + busyFrom && taps[0].at < due + busyTo, 'it happened while the thread was busy');
  assert.ok(taps[0].handled >= due + busyTo, 'it reached the page once the thread was free');
  return { tappedAfterTheTick: taps[0].at > due };
}

// A visit on the menu, its sound recorded.
const openTurnGame = () => openGame(site, { realClock: true, beforeLoad: (page) => page.addInitScript(recordAudio) });

async function assertTimeUpAndNothingElse(page) {
  assert.equal(await shown(page, 'dialog_panel'), true, 'time up');
  for (const name of ['start_time', 'stopButton', 'pause', 'basla']) {
    assert.equal(await shown(page, name), false, `${name} is hidden`);
  }
  assert.equal(await text(page, 'Apuan'), 'A = 0');
  assert.equal(await text(page, 'Bpuan'), 'B = 0');
  assert.equal(await text(page, 'team_name'), 'B');
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 1', 'team B has all its passes');
  assert.equal(await text(page, 'time_text'), '180');
}

describe('a tap that reaches the page late, on the real clock', { concurrency: true }, () => {
  for (const operation of ['dogru', 'pas', 'stop']) {
    test(`${operation} tapped just after the last second: the time-up comes first and the tap changes nothing`, async () => {
      const game = await openTurnGame();
      const { tappedAfterTheTick } = await tapAroundTheLastTick(game.page, operation, 300);
      assert.equal(tappedAfterTheTick, true);
      await assertTimeUpAndNothingElse(game.page);
      await game.close();
    });
  }

  test('dogru tapped just before the last second: team A gets its point', async () => {
    const game = await openTurnGame();
    const { page } = game;
    const { tappedAfterTheTick } = await tapAroundTheLastTick(page, 'dogru', -200);
    assert.equal(tappedAfterTheTick, false);
    assert.equal(await text(page, 'Apuan'), 'A = 1');
    assert.equal(await text(page, 'team_name'), 'B');
    assert.equal(await shown(page, 'dialog_panel'), false, 'no time-up');
    assert.equal(await shown(page, 'basla'), true);
    await game.close();
  });

  test('stop tapped just before the last second: the turn pauses with a second left', async () => {
    const game = await openTurnGame();
    const { page } = game;
    await tapAroundTheLastTick(page, 'stop', -200);
    assert.equal(await shown(page, 'pause'), true);
    assert.equal(await shown(page, 'dialog_panel'), false, 'no time-up');
    assert.equal(await text(page, 'time_text'), '1');
    assert.equal(await text(page, 'team_name'), 'A');
    await game.close();
  });
});
