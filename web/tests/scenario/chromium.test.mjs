// The play-through in Chromium (Playwright), on the real clock.
import { test } from 'node:test';
import { launchChromium } from './PlaywrightDriver.mjs';
import { cultures, playThrough } from './playthrough.mjs';
import { startSite } from './site.mjs';

test('a party plays a whole game in Chromium', async () => {
  const site = await startSite();
  const driver = await launchChromium();
  try {
    await playThrough(driver, { url: site.url, engine: 'chromium', culture: cultures.turkish });
  } finally {
    await driver.close();
    await site.close();
  }
});
