// The tests of the ad's picture for every engine: a picture that says it has more
// pixels than 4096x4096 (a few kilobytes can say 20000x20000, 1.6 GB decoded), or that
// does not decode, is refused before it is shown: the ad counts as not loaded, and the
// game goes on. One just within the size is shown.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import zlib from 'node:zlib';
import { startStaticServer } from '../tools/StaticServer.mjs';
import { distDir } from './harness.mjs';
import { tapAfterLook, until, untilShown } from './scenario/playthrough.mjs';

const documentPath = '/ads/test-interstitial.json';

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(zlib.crc32(body));
  return Buffer.concat([length, body, crc]);
}

// A PNG of one colour, one bit a pixel, which compresses to a thousandth of its rows.
// (One whose pixels are garbage or cut short still decodes in every engine, to what
// could be read: its dimensions bound it all the same.)
function png(width, height) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([1, 0, 0, 0, 0], 8);  // 1 bit, grey, deflate, no filter, not interlaced
  const rows = zlib.deflateSync(Buffer.alloc((1 + Math.ceil(width / 8)) * height), { level: 9 });
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', rows),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const svg = (width, height) => Buffer.from(`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}"><rect width="100%" height="100%" fill="#3aa0ff"/></svg>`);

// Each picture the creative names, and whether the ad may show with it.
const cases = [
  { name: 'a PNG of 320x200', type: 'image/png', body: () => png(320, 200), shows: true },
  { name: 'a PNG of 4096x4096, just within', type: 'image/png', body: () => png(4096, 4096), shows: true },
  { name: 'a PNG of 4097x4096, just over', type: 'image/png', body: () => png(4097, 4096) },
  { name: 'a PNG of 20000x20000 in a few tens of kilobytes', type: 'image/png', body: () => png(20000, 20000) },
  { name: 'a PNG of 8192x2049, narrow enough but a row over in pixels', type: 'image/png', body: () => png(8192, 2049) },
  { name: 'an SVG that says 20000x20000', type: 'image/svg+xml', body: () => svg(20000, 20000) },
  { name: 'a PNG of no width', type: 'image/png', body: () => png(0, 200) },
  { name: 'a PNG cut off in its header', type: 'image/png', body: () => png(320, 200).subarray(0, 20) },
  { name: 'bytes that are no picture', type: 'image/png', body: () => Buffer.from('not a picture') },
];

// The built site with the ad server's answers of the moment: the creative names the
// picture `picture` under an address of its own (the page may keep what it decoded by
// address); `served` counts the pictures sent whole. The game screen asks for one as
// it opens: a fine one.
async function startAdSite() {
  const site = { picture: { type: 'image/png', body: png(320, 200) }, served: 0 };
  let serial = 0;
  const server = await startStaticServer({
    root: distDir,
    host: '127.0.0.1',
    port: 0,
    intercept(request, response) {
      const { pathname } = new URL(request.url, 'http://site');
      if (pathname === documentPath) {
        serial += 1;
        response.writeHead(200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' });
        response.end(JSON.stringify({ image: `picture-${serial}`, alt: 'Test', text: 'TEST REKLAMI', link: '' }));
        return true;
      }
      if (!pathname.startsWith('/ads/picture-')) return false;
      response.writeHead(200, { 'Content-Type': site.picture.type, 'Cache-Control': 'no-store' });
      response.end(site.picture.body, () => { site.served += 1; });
      return true;
    },
  });
  site.url = `http://127.0.0.1:${server.address().port}/`;
  site.close = async () => {
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  };
  return site;
}

const op = (name) => `[data-op="${name}"]`;
const adOverlay = '[data-ad="interstitial"]';

async function point(driver) {
  await tapAfterLook(driver, op('GameStart'));
  await untilShown(driver, op('dogru'));
  await tapAfterLook(driver, op('dogru'));
  await untilShown(driver, op('GameStart'));
}

// Team A's point asks for a creative; once its picture has come and had time to decode,
// team B's point shows the ad if it loaded. Says whether it showed; closes it.
async function adAfterPoints(driver, site) {
  const served = site.served;
  await point(driver);
  await until(() => site.served > served, 'the picture sent', { timeout: 30_000 });
  await sleep(2000);
  await point(driver);
  await sleep(300);
  const shown = await driver.shown(adOverlay);
  if (shown) await tapAfterLook(driver, '[data-ad="close"]');
  return shown;
}

// `launch()` gives a driver (scenario/PlaywrightDriver.mjs and the others).
export function testAdPictures(engine, launch) {
  test(`${engine}: an ad's picture too large to decode, or that does not decode, is refused and the game goes on`, async () => {
    const site = await startAdSite();
    const driver = await launch();
    try {
      await driver.goto(site.url);
      await untilShown(driver, op('oyun'));
      await tapAfterLook(driver, op('oyun'));
      await untilShown(driver, op('GameStart'));
      const wrong = [];
      for (const { name, type, body, shows = false } of cases) {
        site.picture = { type, body: body() };
        if (await adAfterPoints(driver, site) !== shows) wrong.push(`${name}: ${shows ? 'not shown' : 'shown'}`);
      }
      assert.deepEqual(wrong, []);
      await point(driver);
      assert.deepEqual(driver.errors(), []);
    } finally {
      await driver.close();
      await site.close();
    }
  });
}
