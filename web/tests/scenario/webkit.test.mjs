// The play-through in WebKitGTK (WebKitWebDriver), on the real clock, under the C
// locale of servers and containers, where the browser's language is "C"; and a game
// under a Turkish locale, whose upper-casing the names then follow.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launchWebKit } from './SeleniumDriver.mjs';
import { cultures, playShortGame, playThrough } from './playthrough.mjs';
import { startSite } from './site.mjs';

async function withWebKit(locale, play) {
  const site = await startSite();
  const driver = await launchWebKit({ locale });
  try {
    await play(driver, site.url);
  } finally {
    await driver.close();
    await site.close();
  }
}

test('a party plays a whole game in WebKit whose language is "C"', () => withWebKit('C.UTF-8', async (driver, url) => {
  await playThrough(driver, { url, engine: 'webkit', culture: cultures.root });
  assert.equal(await driver.evaluate(() => navigator.language), 'C');
}));

test('WebKit under a Turkish locale upper-cases the names the Turkish way', () => withWebKit('tr_TR.UTF-8', async (driver, url) => {
  await driver.goto(url);
  assert.equal(await driver.evaluate(() => navigator.language), 'tr-TR');
  await playShortGame(driver, { culture: cultures.turkish });
}));
