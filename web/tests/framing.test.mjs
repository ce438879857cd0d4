// No page of another site can show the game in a frame of its own (and lay its own
// controls over the game's): every answer of the play server says so, and Chromium,
// Firefox and WebKit then never run the framed page.
import assert from 'node:assert/strict';
import http from 'node:http';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { startStaticServer } from '../tools/StaticServer.mjs';
import { distDir } from './harness.mjs';
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import { launchChromium } from './scenario/PlaywrightDriver.mjs';
import { launchWebKit } from './scenario/SeleniumDriver.mjs';
import { until } from './scenario/playthrough.mjs';

const pathOf = (url) => new URL(url, 'http://site').pathname;

// The game's site, its requests recorded, beside a page of another origin (another
// port) that frames it.
async function withFramedGame(play) {
  const requests = [];
  const game = await startStaticServer({
    root: distDir,
    host: '127.0.0.1',
    port: 0,
    intercept: (request) => { requests.push(pathOf(request.url)); return false; },
  });
  const gameUrl = `http://127.0.0.1:${game.address().port}/`;
  const framer = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(`<!doctype html><title>Başka bir site</title><iframe src="${gameUrl}" width="390" height="600"></iframe>`);
  });
  await new Promise((resolve) => framer.listen(0, '127.0.0.1', resolve));
  try {
    await play({ framerUrl: `http://127.0.0.1:${framer.address().port}/`, gameUrl, requests });
  } finally {
    for (const server of [game, framer]) {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    }
  }
}

test('every answer of the play server refuses framing', () => withFramedGame(async ({ gameUrl }) => {
  const wrong = [];
  for (const [address, headers] of [
    ['', {}],
    ['index.html?from=homescreen', {}],
    ['charades.wasm', { 'Accept-Encoding': 'br' }],
    ['assets/films/s0.svg?__WB_REVISION__=0123456789abcdef0123456789abcdef', { 'Accept-Encoding': 'gzip' }],
    ['sw.js', {}],
    ['no-such-file.html', {}],
  ]) {
    const response = await fetch(new URL(address, gameUrl), { headers });
    const got = {
      'content-security-policy': response.headers.get('content-security-policy'),
      'x-frame-options': response.headers.get('x-frame-options'),
    };
    if (JSON.stringify(got) !== JSON.stringify({ 'content-security-policy': "frame-ancestors 'none'", 'x-frame-options': 'DENY' })) {
      wrong.push(`/${address} (${response.status}): ${JSON.stringify(got)}`);
    }
  }
  assert.deepEqual(wrong, []);
}));

const engines = {
  chromium: launchChromium,
  firefox: launchFirefox,
  webkit: () => launchWebKit({ locale: 'tr_TR.UTF-8' }),
};

describe('framed in every engine', { concurrency: 3 }, () => {
  for (const [engine, launch] of Object.entries(engines)) {
    test(`${engine}: a page of another origin that frames the game gets its page and runs none of it`, () => withFramedGame(async ({ framerUrl, requests }) => {
      const driver = await launch();
      try {
        await driver.goto(framerUrl);
        await until(() => requests.includes('/'), 'the frame\'s request for the game');
        // Time for the page's own requests (its styles and scripts), had it run.
        await sleep(2000);
        assert.deepEqual(requests, ['/']);
      } finally {
        await driver.close();
      }
    }));
  }
});
