// A start that fails or stalls, in Chromium: what the page says meanwhile, the message,
// the retry, and the service worker's copy of the module never kept wrong and repaired
// when it goes bad.
// (start-failures-firefox.test.mjs runs the same checks in Firefox.)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGameModuleHeld, startSite, toGame } from './harness.mjs';
import { launchChromium } from './scenario/PlaywrightDriver.mjs';
import { testFailingStarts } from './failing-starts.mjs';

testFailingStarts(launchChromium);

// On the page's own clock, held by the test: a start that takes a while says that the
// game is coming, the message shows once the start has taken too long, and a start that
// then finishes after all takes both away.
test('a slow start says the game is coming, then that it failed; finishing after all takes both away', async () => {
  const site = await startSite();
  const game = await openGameModuleHeld(site);
  const { page, release } = game;
  const [coming, message] = [page.locator('[data-start-coming]'), page.locator('[data-start-failure]')];
  await page.clock.runFor(1000);
  assert.deepEqual([await coming.isVisible(), await message.isVisible()], [false, false],
    'nothing said while the start may still be quick');
  await page.clock.runFor(1000);
  await coming.waitFor();
  await page.clock.runFor(4000);
  await message.waitFor();
  assert.equal(await coming.isVisible(), false, 'the message in its place');
  release();
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  assert.deepEqual([await coming.isVisible(), await message.isVisible()], [false, false]);
  await toGame(page);
  await game.close();
  await site.close();
});
