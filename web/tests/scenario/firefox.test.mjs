// The play-through in Firefox ESR (WebDriver BiDi), on the real clock; and a game in a
// Firefox with no wake lock, no service worker and no storage (Web Audio has no such
// switch: its absence is tested in Chromium).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launchFirefox } from './PuppeteerDriver.mjs';
import { cultures, playShortGame, playThrough } from './playthrough.mjs';
import { startSite } from './site.mjs';

test('a party plays a whole game in Firefox', async () => {
  const site = await startSite();
  const driver = await launchFirefox();
  try {
    await playThrough(driver, { url: site.url, engine: 'firefox', culture: cultures.turkish });
  } finally {
    await driver.close();
    await site.close();
  }
});

test('a Firefox without wake lock, service worker or storage plays all the same', async () => {
  const site = await startSite();
  const driver = await launchFirefox({
    prefs: {
      'dom.screenwakelock.enabled': false,
      'dom.serviceWorkers.enabled': false,
      'dom.storage.enabled': false,
    },
  });
  try {
    await driver.goto(site.url);
    assert.deepEqual(await driver.evaluate(() => ({
      wakeLock: 'wakeLock' in navigator,
      serviceWorker: 'serviceWorker' in navigator,
      storage: window.localStorage,
    })), { wakeLock: false, serviceWorker: false, storage: null });
    await playShortGame(driver, { culture: cultures.turkish });
  } finally {
    await driver.close();
    await site.close();
  }
});
