// A first visit that loses its network mid-game, in Chromium, Firefox and WebKit: once
// the service worker holds the game it serves that page too, so the files the game asks
// for only later (the film pictures, the settings' arrows) come from it and no file of
// the game is lost with the network, the font's included; and the page still comes back
// from the back-forward cache. (The sounds are all fetched as the menu starts.)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { startStaticServer } from '../tools/StaticServer.mjs';
import { distDir } from './harness.mjs';
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import { launchChromium } from './scenario/PlaywrightDriver.mjs';
import { launchWebKit } from './scenario/SeleniumDriver.mjs';
import { tapAfterLook, until, untilShown } from './scenario/playthrough.mjs';
import { pictureShows } from './scenario/probes.mjs';

const engines = {
  chromium: () => launchChromium({ backForwardCache: true }),
  firefox: launchFirefox,
  webkit: () => launchWebKit({ locale: 'tr_TR.UTF-8' }),
};

const op = (name) => `[data-op="${name}"]`;
const picture = '[data-field="randomImage"]';

// The built site, and a page of another kind to leave for; `goOffline()` drops every
// request from then on, as a lost network does, and `lost` lists them.
async function startSite() {
  let offline = false;
  const lost = [];
  const server = await startStaticServer({
    root: distDir,
    host: '127.0.0.1',
    port: 0,
    intercept: (request, response) => {
      if (offline) {
        lost.push(new URL(request.url, 'http://site').pathname);
        request.socket.destroy();
        return true;
      }
      if (request.url !== '/away.html') return false;
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end('<!doctype html><title>Başka bir sayfa</title><p>Başka bir sayfa');
      return true;
    },
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    lost,
    goOffline: () => { offline = true; },
    async close() {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

async function withFirstVisit(launch, play) {
  const site = await startSite();
  const driver = await launch();
  try {
    await driver.goto(site.url);
    await untilShown(driver, op('oyun'));
    // The worker has stored the game; the player has had a moment since.
    await until(() => driver.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'),
      'the worker holds the game', { timeout: 30_000 });
    await sleep(1000);
    await play(driver, site);
  } finally {
    await driver.close();
    await site.close();
  }
}

// The faces of the font: each one the page asked for has loaded.
function fontFaces() {
  return [...document.fonts].filter((face) => face.family.includes('Nunito'))
    .map((face) => `${face.weight} ${face.unicodeRange.slice(0, 12)}: ${face.status}`);
}

// A test that hangs (a driver waiting on a browser that never answers) fails on its own.
describe('a first visit in every engine', { concurrency: 3 }, () => {
  for (const [engine, launch] of Object.entries(engines)) {
    test(`${engine}: a first visit that loses its network mid-game still shows every picture, draws its font and loses no file of the game`, { timeout: 120_000 }, () => withFirstVisit(launch, async (driver, site) => {
      site.goOffline();
      await tapAfterLook(driver, op('ayar'));
      await untilShown(driver, op('kaydet'));
      await tapAfterLook(driver, op('kaydet'));
      await tapAfterLook(driver, op('oyun'));
      await untilShown(driver, op('GameStart'));
      const wrong = [];
      for (let turn = 0; turn < 3; turn += 1) {
        await tapAfterLook(driver, op('GameStart'));
        if (!await driver.evaluate(pictureShows, picture)) wrong.push(`turn ${turn}: the picture`);
        await tapAfterLook(driver, op('pas'));
        if (!await driver.evaluate(pictureShows, picture)) wrong.push(`turn ${turn}: the picture after a pass`);
        await tapAfterLook(driver, op('dogru'));
      }
      const faces = await driver.evaluate(fontFaces);
      if (faces.some((face) => face.endsWith('error'))) wrong.push(`the font: ${faces.join(', ')}`);
      // The ad server's requests are not the game's, and go to the network.
      const lost = site.lost.filter((path) => !path.startsWith('/ads/'));
      if (lost.length > 0) wrong.push(`lost with the network: ${[...new Set(lost)].join(', ')}`);
      assert.deepEqual(wrong, []);
    }));

    test(`${engine}: a first visit the worker took over comes back from the back-forward cache`, { timeout: 120_000 }, () => withFirstVisit(launch, async (driver, site) => {
      await until(() => driver.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker serves the page');
      await tapAfterLook(driver, op('oyun'));
      await untilShown(driver, op('GameStart'));
      await driver.evaluate(() => { window.stayed = true; });
      await driver.goto(`${site.url}away.html`);
      await sleep(500);
      // Once the script has returned: a driver may wait for the load that a page back from
      // the cache never fires.
      await driver.evaluate(() => { setTimeout(() => history.back(), 50); });
      await until(() => driver.shown(op('GameStart')).catch(() => false), 'the game screen again');
      assert.equal(await driver.evaluate(() => window.stayed === true), true, 'the very page came back');
    }));
  }
});
