// A start that fails or stalls, in Chromium: the message, the retry, and the service
// worker's copy of the module never kept wrong and repaired when it goes bad.
// (start-failures-firefox.test.mjs runs the same checks in Firefox.)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGameModuleHeld, startSite, toGame } from './harness.mjs';
import { launchChromium } from './scenario/PlaywrightDriver.mjs';
import { testFailingStarts } from './failing-starts.mjs';

testFailingStarts(launchChromium);

// On the page's own clock, held by the test: the message shows once the start has taken
// too long, and a start that then finishes after all takes it away.
test('a slow start that finishes after its message takes the message away', async () => {
  const site = await startSite();
  const game = await openGameModuleHeld(site);
  const { page, release } = game;
  const message = page.locator('[data-start-failure]');
  await page.clock.runFor(1000);
  assert.equal(await message.isVisible(), false, 'no message while the start may still be on its way');
  await page.clock.runFor(6000);
  await message.waitFor();
  release();
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  assert.equal(await message.isVisible(), false);
  await toGame(page);
  await game.close();
  await site.close();
});
