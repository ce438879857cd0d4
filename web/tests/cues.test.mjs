// What players who do not watch the screen get: the polite live region says the turn's
// last five seconds and the time-up, and nothing else of the count; the phone buzzes at
// the five-second warning and at the time-up where the browser can, and a browser that
// cannot (or throws) plays on all the same.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { field, op, openGame, runSeconds, shown, startSite, startTurn, text, toGame } from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// Every text the live region takes, in order.
function recordAnnouncements() {
  window.__said = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.querySelector('[data-announcements]');
    new MutationObserver(() => window.__said.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
}

const said = (page) => page.evaluate(() => window.__said);
const countdown = ['5', '4', '3', '2', '1', 'Süre doldu!'];

test('over two whole turns the live region says only the last five seconds and the time-up', async () => {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(recordAnnouncements) });
  const { page } = game;
  const region = page.locator('[data-announcements]');
  assert.equal(await region.getAttribute('aria-live'), 'polite');
  await toGame(page);
  await startTurn(page);
  await runSeconds(page, 173);
  assert.equal(await text(page, 'time_text'), '6');
  assert.deepEqual(await said(page), [], 'no chatter before the last five seconds');
  await runSeconds(page, 6);
  assert.equal(await shown(page, 'dialog_panel'), true);
  assert.deepEqual(await said(page), countdown);
  assert.equal(await region.evaluate((element) => element.closest('[inert]')), null,
    'the dialog leaves the live region live');

  // Team B's turn, paused in its last seconds: the pause and the resume say nothing.
  await op(page, 'devam_et').tap();
  await startTurn(page);
  await runSeconds(page, 175);
  assert.equal(await text(page, 'time_text'), '4');
  await op(page, 'stop').tap();
  await runSeconds(page, 20);
  await op(page, 'againPlay').tap();
  await runSeconds(page, 3);
  assert.equal(await shown(page, 'dialog_panel'), true);
  assert.deepEqual(await said(page), [...countdown, ...countdown]);
  await game.close();
});

// navigator.vibrate as a test makes it before the page loads.
const vibrations = [
  {
    browser: 'with vibration',
    stub: () => {
      window.__buzzes = [];
      Object.defineProperty(Navigator.prototype, 'vibrate', {
        configurable: true,
        value: (milliseconds) => {
          window.__buzzes.push([milliseconds, document.querySelector('[data-field="time_text"]').textContent]);
          return true;
        },
      });
    },
    buzzes: [[200, '5'], [400, '180']],
  },
  {
    browser: 'whose vibration throws',
    stub: () => {
      Object.defineProperty(Navigator.prototype, 'vibrate', {
        configurable: true,
        value: () => { throw new TypeError('no vibration here'); },
      });
    },
  },
  {
    browser: 'without vibration',
    stub: () => { delete Navigator.prototype.vibrate; },
  },
];

for (const { browser, stub, buzzes } of vibrations) {
  test(`a browser ${browser}: ${buzzes ? 'a buzz at the warning and at the time-up' : 'the turn plays on'}`, async () => {
    const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(stub) });
    const { page } = game;
    await toGame(page);
    await startTurn(page);
    await runSeconds(page, 179);
    assert.equal(await shown(page, 'dialog_panel'), true);
    assert.equal(await field(page, 'time_text').textContent(), '180');
    if (buzzes) assert.deepEqual(await page.evaluate(() => window.__buzzes), buzzes);
    await op(page, 'devam_et').tap();
    assert.equal(await shown(page, 'basla'), true);
    await game.close();  // nothing thrown reached the page
  });
}
