// Creatives an ad server should never send, served by the test's own server: each is
// refused (nothing is shown) and the game plays on; one too large is dropped as soon
// as that is known, from its Content-Length or from the bytes read, so the page never
// holds more than the limit (256 KB for the document, 2 MB for its image). Creatives
// just within the limits are shown.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  adOverlay, field, op, openGame, startSite, startTurn, tapArmed, text, toGame,
} from './harness.mjs';

const kMaxDocument = 256 * 1024;
const kMaxImage = 2 * 1024 * 1024;

// What the server answers at each path of the moment, and what it saw.
let routes = {};
let seen = [];
let site;
before(async () => {
  site = await startSite({
    intercept: (request, response) => {
      const { pathname } = new URL(request.url, 'http://host');
      const answer = routes[pathname];
      if (!answer) return false;
      const record = { path: pathname, sent: 0, finished: false, gone: false };
      response.setHeader('Cache-Control', 'no-store');  // each case asks afresh
      seen.push(record);
      response.on('finish', () => { record.finished = true; });
      response.on('close', () => { record.gone = !response.writableFinished; });
      answer(request, response, record);
      return true;
    },
  });
});
after(async () => { await site.close(); });

const documentPath = '/ads/test-interstitial.json';
const svg = (bytes = 0) => `<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200"><rect width="320" height="200" fill="#3aa0ff"/><!--${'x'.repeat(bytes)}--></svg>`;
// Each creative's image under an address of its own, as the page may keep the images
// it has already decoded by their address.
let serial = 0;
const fine = () => {
  serial += 1;
  return { image: `picture.svg?${serial}`, alt: 'Test', text: 'TEST REKLAMI', link: 'https://example.org/' };
};

function send(body, { type = 'application/json', status = 200, length = true } = {}) {
  return (request, response, record) => {
    const bytes = Buffer.from(body);
    response.writeHead(status, { 'Content-Type': type, ...(length ? { 'Content-Length': bytes.length } : {}) });
    record.sent = bytes.length;
    response.end(bytes);
  };
}
const json = (value, options) => send(typeof value === 'string' ? value : JSON.stringify(value), options);
const picture = (body = svg(), options = {}) => send(body, { type: 'image/svg+xml', ...options });

// A body of `total` bytes, 64 KB every 20 ms, that stops when the page goes away;
// `declared` says so up front in its Content-Length.
function stream(total, { type, declared = false, chunkMs = 20 } = {}) {
  return (request, response, record) => {
    response.writeHead(200, { 'Content-Type': type, ...(declared ? { 'Content-Length': total } : {}) });
    const chunk = Buffer.alloc(64 * 1024, 0x20);
    const timer = setInterval(() => {
      if (response.destroyed) { clearInterval(timer); return; }
      const size = Math.min(chunk.length, total - record.sent);
      response.write(chunk.subarray(0, size));
      record.sent += size;
      if (record.sent >= total) { clearInterval(timer); response.end(); }
    }, chunkMs);
    response.on('close', () => clearInterval(timer));
  };
}

// A JSON document of `total` bytes: a creative padded with spaces.
const paddedDocument = (total, creative = fine()) => {
  const body = JSON.stringify(creative);
  return `${body}${' '.repeat(total - Buffer.byteLength(body))}`;
};

// With team A's turn running: team A's point (a new creative is requested) and, once
// the server has answered everything asked of it and the page had time to read it,
// team B's. Says whether the ad showed; closes it if so; then the game must go on, and
// team A's next turn runs.
async function adAfterPoint(page) {
  seen = [];
  await op(page, 'dogru').tap();
  // Until every answer has ended and no new request came for a while.
  for (let wait = 0, quiet = 0, count = 0; wait < 200 && quiet < 6; wait += 1) {
    await sleep(50);
    const done = seen.length > 0 && seen.every((record) => record.finished || record.gone);
    quiet = done && seen.length === count ? quiet + 1 : 0;
    count = seen.length;
  }
  await sleep(200);  // reading and decoding what came
  await startTurn(page);
  await op(page, 'dogru').tap();
  const shown = await adOverlay(page).isVisible();
  if (shown) await tapArmed(page, page.locator('[data-ad="close"]'));
  assert.equal(await field(page, 'basla').isVisible(), true);
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '179', 'the game goes on');
  return shown;
}

// Each case: what the server answers, and whether the ad may show. Another origin is
// the same server under another name.
const cases = (otherOrigin) => [
  { name: 'a fine creative', shows: true, routes: { [documentPath]: json(fine()), '/ads/picture.svg': picture() } },
  {
    name: 'a document and an image just within their sizes, a text of 300 astral characters',
    shows: true,
    routes: {
      [documentPath]: json(paddedDocument(kMaxDocument, { ...fine(), text: '😀'.repeat(300) })),
      '/ads/picture.svg': picture(svg(kMaxImage - svg().length)),
    },
  },
  { name: 'not found', routes: { [documentPath]: json(fine(), { status: 404 }) } },
  { name: 'a server error', routes: { [documentPath]: json(fine(), { status: 500 }) } },
  { name: 'malformed JSON', routes: { [documentPath]: json('{"image": "picture.svg", ') } },
  { name: 'HTML for JSON', routes: { [documentPath]: json('<!doctype html><p>ad</p>', { type: 'text/html' }) } },
  { name: 'an array', routes: { [documentPath]: json([fine()]), '/ads/picture.svg': picture() } },
  { name: 'a number', routes: { [documentPath]: json(42) } },
  { name: 'a string', routes: { [documentPath]: json('"picture.svg"') } },
  { name: 'null', routes: { [documentPath]: json('null') } },
  { name: 'an image that is a number', routes: { [documentPath]: json({ ...fine(), image: 7 }) } },
  { name: 'an image that is an object', routes: { [documentPath]: json({ ...fine(), image: { url: 'picture.svg' } }), '/ads/picture.svg': picture() } },
  { name: 'a text that is a number', routes: { [documentPath]: json({ ...fine(), text: 12 }), '/ads/picture.svg': picture() } },
  { name: 'an alt text that is a list', routes: { [documentPath]: json({ ...fine(), alt: ['a'] }), '/ads/picture.svg': picture() } },
  { name: 'a link that is an object', routes: { [documentPath]: json({ ...fine(), link: {} }), '/ads/picture.svg': picture() } },
  { name: 'no image', routes: { [documentPath]: json({ ...fine(), image: undefined }) } },
  { name: 'a data: image', routes: { [documentPath]: json({ ...fine(), image: `data:image/svg+xml,${encodeURIComponent(svg())}` }) } },
  { name: 'a javascript: image', routes: { [documentPath]: json({ ...fine(), image: 'javascript:alert(1)' }) } },
  {
    name: 'an http image on another origin',
    routes: { [documentPath]: json({ ...fine(), image: `${otherOrigin}/ads/picture.svg?${serial}` }), '/ads/picture.svg': picture() },
    fetches: [documentPath],
  },
  { name: 'an image that is HTML', routes: { [documentPath]: json(fine()), '/ads/picture.svg': picture('<p>no</p>', { type: 'text/html' }) } },
  { name: 'an image that does not decode', routes: { [documentPath]: json(fine()), '/ads/picture.svg': picture('not a picture', { type: 'image/png' }) } },
  { name: 'an image not found', routes: { [documentPath]: json(fine()), '/ads/picture.svg': picture(svg(), { status: 404 }) } },
  { name: 'a text of 301 characters', routes: { [documentPath]: json({ ...fine(), text: 'ç'.repeat(301) }), '/ads/picture.svg': picture() } },
  { name: 'an alt text of 301 characters', routes: { [documentPath]: json({ ...fine(), alt: 'a'.repeat(301) }), '/ads/picture.svg': picture() } },
  { name: 'a document one byte over, its length declared', routes: { [documentPath]: json(paddedDocument(kMaxDocument + 1)), '/ads/picture.svg': picture() } },
  { name: 'a document one byte over, undeclared', routes: { [documentPath]: json(paddedDocument(kMaxDocument + 1), { length: false }), '/ads/picture.svg': picture() } },
  { name: 'an image one byte over', routes: { [documentPath]: json(fine()), '/ads/picture.svg': picture(svg(kMaxImage + 1 - svg().length)) } },
  {
    name: 'a 5 MB document that says so',
    routes: { [documentPath]: stream(5e6, { type: 'application/json', declared: true }) },
    // Dropped on its header, before a count of the bytes read could have: the chunks
    // sent meanwhile depend on the machine's load.
    dropsBy: kMaxDocument,
  },
  {
    name: 'a 5 MB document that does not say so',
    routes: { [documentPath]: stream(5e6, { type: 'application/json' }) },
    dropsBy: 1024 * 1024,
  },
  {
    name: 'a 5 MB image that does not say so',
    routes: { [documentPath]: json(fine()), '/ads/picture.svg': stream(5e6, { type: 'image/svg+xml', chunkMs: 5 }) },
    dropsBy: kMaxImage + 1024 * 1024,
  },
  {
    name: 'a redirect to http on another origin',
    routes: {
      [documentPath]: (request, response) => {
        response.writeHead(302, { Location: `${otherOrigin}/ads/elsewhere.json` });
        response.end();
      },
      '/ads/elsewhere.json': json(fine()),
      '/ads/picture.svg': picture(),
    },
    fetches: [documentPath],
    policyRefuses: true,
  },
];

test('every creative it should not show is refused, and the game goes on', async () => {
  const game = await openGame(site, {
    allowFailedLoads: /\/ads\//,
    beforeLoad: (page) => page.addInitScript(() => {
      window.policyViolations = [];
      document.addEventListener('securitypolicyviolation', (event) => {
        window.policyViolations.push(event.blockedURI);
      });
    }),
  });
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  const wrong = [];
  for (const { name, shows = false, routes: caseRoutes, dropsBy, fetches, policyRefuses = false } of cases(site.url.replace('127.0.0.1', 'localhost').replace(/\/$/, ''))) {
    routes = caseRoutes;
    if (await adAfterPoint(page) !== shows) wrong.push(`${name}: ${shows ? 'not shown' : 'shown'}`);
    const records = [...seen];
    if (dropsBy !== undefined) {
      const dropped = records.find((record) => record.gone);
      if (!dropped || dropped.sent > dropsBy) {
        wrong.push(`${name}: read on (${records.map((record) => `${record.path}: ${record.sent} B, ${record.gone ? 'dropped' : 'whole'}`).join(', ')})`);
      }
    }
    if (fetches && JSON.stringify(records.map((record) => record.path)) !== JSON.stringify(fetches)) {
      wrong.push(`${name}: fetched ${records.map((record) => record.path).join(', ')}`);
    }
    const violations = await page.evaluate(() => window.policyViolations.splice(0));
    if ((violations.length > 0) !== policyRefuses) wrong.push(`${name}: policy violations ${JSON.stringify(violations)}`);
  }
  // The policy's refusal is reported on the console, as the browser does.
  game.errors.splice(0, game.errors.length, ...game.errors.filter((error) => !/Content Security Policy/.test(error)));
  assert.deepEqual(wrong, []);
  await game.close();
});

test('a creative whose body trickles in does not hold up the game', async () => {
  routes = {
    [documentPath]: (request, response) => {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      const body = JSON.stringify(fine());
      let at = 0;
      const timer = setInterval(() => {
        if (response.destroyed || at >= body.length) { clearInterval(timer); response.end(); return; }
        response.write(body[at]);
        at += 1;
      }, 200);
    },
    '/ads/picture.svg': picture(),
  };
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  for (let turn = 0; turn < 4; turn += 1) {
    await startTurn(page);
    assert.equal(await text(page, 'time_text'), '179');
    await op(page, 'dogru').tap();
    assert.equal(await adOverlay(page).isVisible(), false, 'nothing to show yet');
  }
  await game.close();
});
