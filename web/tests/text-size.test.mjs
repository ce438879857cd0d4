// The player's text size at one and a half and two times the default: the text grows
// with it, and every state still fits. In Chromium (its default font size preference, as
// its settings set it, for each page) every state at every size, with all the party's
// checks; in Firefox (its default font size, font.size.variable.x-western, the one Turkish
// pages use) and WebKit (MiniBrowser's default-font-size setting) each state a player
// meets on the real clock, at sizes from a small phone to a tablet, upright and sideways:
// the page does not scroll and every part is on screen, reached and over nothing.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import { launchWebKit } from './scenario/SeleniumDriver.mjs';
import { layoutFaults } from './scenario/probes.mjs';
import { startSite as startScenarioSite } from './scenario/site.mjs';
import { startSite } from './harness.mjs';
import { everyState as everyStateInChromium, largerText } from './party-states.mjs';
import {
  longestStrip, longestTitle, setLongTurn, showTitle, tapper,
} from './most-room.mjs';

const sizes = [[360, 740], [740, 360], [320, 568], [568, 320], [844, 390], [768, 1024]];

// In the page: the default font, the menu's "Ayarlar" (22 px at the default), how far
// the page scrolls.
function textAndScroll() {
  return {
    root: parseFloat(getComputedStyle(document.documentElement).fontSize),
    settingsButton: parseFloat(getComputedStyle(document.querySelector('[data-op="ayar"]')).fontSize),
    scroll: [document.scrollingElement.scrollHeight - innerHeight, document.scrollingElement.scrollWidth - innerWidth],
  };
}

// The state on show at every size: what is wrong with it, each fault with where.
async function faultsAtEverySize(driver, state, scale) {
  const faults = [];
  for (const [width, height] of sizes) {
    await driver.resize(width, height);
    await sleep(200);  // a frame or two: the layout's observers have answered
    const where = `${width}x${height} text ${scale}x ${state}`;
    const { root, settingsButton, scroll } = await driver.evaluate(textAndScroll);
    if (root !== 16 * scale) faults.push(`${where}: the default font is ${root} px`);
    if (state === 'menu' && settingsButton <= 22) faults.push(`${where}: "Ayarlar" at ${settingsButton} px, as at the default size`);
    if (scroll[0] > 0 || scroll[1] > 0) faults.push(`${where}: the page scrolls by ${scroll}`);
    faults.push(...(await driver.evaluate(layoutFaults, {})).map((fault) => `${where}: ${fault}`));
  }
  return faults;
}

// The menu, its panels, the hand-over, a turn with the longest title (and with the score
// panel open), the pause.
async function everyState(driver, scale) {
  const tap = tapper(driver);
  const faults = [];
  const check = async (state) => faults.push(...await faultsAtEverySize(driver, state, scale));
  await check('menu');
  await setLongTurn(driver, tap);
  await check('settings');
  await tap('kaydet');
  await tap('bilgi');
  await check('about');
  await tap('ana_menu');
  await tap('oyun');
  await check('hand-over');
  await tap('GameStart');
  await driver.evaluate(showTitle, [longestTitle, longestStrip]);
  await check('turn');
  await tap('skor');
  await check('turn with the scores');
  await tap('skor');
  await tap('stop');
  await check('pause');
  return faults;
}

async function withEngine(launch, play) {
  const site = await startScenarioSite();
  const driver = await launch();
  try {
    await driver.goto(site.url);
    await play(driver);
  } finally {
    await driver.close();
    await site.close();
  }
}

let chromiumSite;
before(async () => { chromiumSite = await startSite(); });
after(async () => { await chromiumSite.close(); });

describe('every state at a larger text size, in Chromium', { concurrency: 4 }, () => {
  for (const size of largerText) {
    test(`${size.name} (${size.width}x${size.height}), text at ${size.textSize}x: every state fits, reads and covers nothing a turn needs`,
      () => everyStateInChromium(chromiumSite, size));
  }
});

// Two browsers at a time: WebKit's page is taken for hung when too many share the cores.
describe('a larger text size grows the text and every state still fits, in Firefox and WebKit', { concurrency: 2 }, () => {
  for (const scale of [1.5, 2]) {
    test(`in Firefox, text at ${scale}x`, () => withEngine(
      () => launchFirefox({ prefs: { 'font.size.variable.x-western': 16 * scale } }),
      async (driver) => {
        assert.deepEqual(await everyState(driver, scale), [], 'every state fits');
        assert.deepEqual(driver.errors(), [], 'the page reported no errors');
      },
    ));
    test(`in WebKit, text at ${scale}x`, () => withEngine(
      () => launchWebKit({ locale: 'tr_TR.UTF-8', defaultFontSize: 16 * scale }),
      async (driver) => assert.deepEqual(await everyState(driver, scale), [], 'every state fits'),
    ));
  }
});
