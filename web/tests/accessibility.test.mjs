// axe-core finds no violation in any state a player meets: the menu with its settings
// and about cards, the game before and during a turn, the scores, the pause, the
// time-up, the hand-over with its undo, the menu offering the kept game and its question
// before a new one, and the interstitial; and the message of a start that failed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  field, gameModule, look, op, openGame, playUntilAd, runSeconds, screenshot, startSite, startTurn, toGame,
} from './harness.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// Every violation on the page as "rule: target", the page's whole document checked.
// axe-core comes in through the test's own channel, as the page's policy refuses any
// script it does not serve itself.
async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  // axe waits on timers, and the test holds the page's clock: move it on until axe is done.
  let done = false;
  const running = page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }))
    .finally(() => { done = true; });
  while (!done) await page.clock.runFor(50);
  const results = await running;
  return results.violations.flatMap((violation) =>
    violation.nodes.map((node) => `${violation.id} (${violation.impact}): ${node.target.join(' ')}`));
}

// Each state as a player reaches it, from a fresh menu.
const states = [
  { name: 'menu', reach: async () => {} },
  { name: 'settings', reach: async (page) => op(page, 'ayar').tap() },
  { name: 'about', reach: async (page) => op(page, 'bilgi').tap() },
  { name: 'game before a turn', reach: toGame },
  { name: 'game during a turn', reach: async (page) => { await toGame(page); await startTurn(page); } },
  {
    name: 'score panel',
    reach: async (page) => { await toGame(page); await startTurn(page); await op(page, 'skor').tap(); },
  },
  {
    name: 'pause',
    reach: async (page) => { await toGame(page); await startTurn(page); await op(page, 'stop').tap(); },
  },
  {
    name: 'time-up',
    reach: async (page) => {
      await toGame(page);
      await startTurn(page);
      await runSeconds(page, 180);
      await field(page, 'dialog_panel').waitFor();
    },
  },
  {
    name: 'hand-over with the undo',
    reach: async (page) => {
      await toGame(page);
      await startTurn(page);
      await look(page);
      await op(page, 'dogru').tap();
      await sleep(1700);  // the point's flash (a style animation, on the real clock) has come and gone
    },
  },
  {
    name: 'menu offering the kept game',
    reach: async (page) => { await toGame(page); await startTurn(page); await look(page); await op(page, 'mainMenu').tap(); },
  },
  {
    name: 'the question before a new game',
    reach: async (page) => {
      await toGame(page);
      await look(page);
      await op(page, 'mainMenu').tap();
      await op(page, 'oyun').tap();
    },
  },
  {
    name: 'interstitial',
    reach: async (page) => {
      await toGame(page);
      assert.equal(await playUntilAd(page, 5), true, 'the test ad shows');
    },
  },
];

for (const { name, reach } of states) {
  test(`axe-core finds no violation: ${name}`, async () => {
    const game = await openGame(site);
    const { page } = game;
    await reach(page);
    await look(page);
    assert.deepEqual(await violations(page), []);
    await screenshot(page, `a11y-${name.replaceAll(' ', '-')}`);
    await game.close();
  });
}

test('axe-core finds no violation: a start that failed', async () => {
  const game = await openGame(site, {
    waitForStart: false,
    allowFailedLoads: /\/(main|charades)\.js|\/charades\.wasm/,
    beforeLoad: (page) => page.route(gameModule, (route) => route.fulfill({ status: 500, body: 'Internal Server Error' })),
  });
  const { page } = game;
  await page.locator('[data-start-failure]').waitFor();
  assert.deepEqual(await violations(page), []);
  await screenshot(page, 'a11y-start-failed');
  await game.close();
});
