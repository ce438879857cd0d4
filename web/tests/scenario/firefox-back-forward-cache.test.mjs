// Firefox keeps no page in its back-forward cache while one of its requests is still
// loading: the game's ad request, held here by the server, must not cost the game when
// the players leave for another page and come back.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { startStaticServer } from '../../tools/StaticServer.mjs';
import { launchFirefox } from './PuppeteerDriver.mjs';
import { until } from './playthrough.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const distDir = process.env.DIST_DIR ?? path.resolve(here, '../../../build/web/dist');

test('a page left with its ad request loading comes back from Firefox\'s cache, and asks again', async () => {
  const adRequests = [];
  // The first creative request never gets an answer while the page is on show; a page
  // of another kind to leave for.
  const server = await startStaticServer({
    root: distDir,
    host: '127.0.0.1',
    port: 0,
    intercept: (request, response) => {
      if (request.url === '/away.html') {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        response.end('<!doctype html><title>Başka bir sayfa</title><p>Başka bir sayfa');
        return true;
      }
      if (!request.url.startsWith('/ads/') || !request.url.endsWith('.json')) return false;
      adRequests.push(request.url);
      return adRequests.length === 1;
    },
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const driver = await launchFirefox();
  try {
    await driver.goto(url);
    await until(() => driver.shown('[data-op="oyun"]'), 'the menu');
    await driver.tap('[data-op="oyun"]');
    await until(() => driver.shown('[data-field="basla"]'), 'the game screen');
    await until(() => adRequests.length === 1, 'the ad request');
    await driver.evaluate(() => { window.stayed = true; });
    await driver.goto(`${url}away.html`);
    await sleep(500);
    await driver.back();
    await until(() => driver.shown('[data-field="basla"]'), 'the game screen again');
    assert.equal(await driver.evaluate(() => window.stayed === true), true, 'the very page came back');
    await until(() => adRequests.length === 2, 'the ad asked for again');
    assert.deepEqual(driver.errors(), []);
  } finally {
    await driver.close();
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
});
