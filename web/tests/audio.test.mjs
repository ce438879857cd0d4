// Sound through Web Audio: the audio is made at the first touch, and runs from the first
// tap; each clip is fetched when it is needed (the menu's clicks once it
// is usable, its music at a first tap that keeps the menu on show, the others once the
// game's first picture has arrived), so that none shares the line with the start or
// that picture. The music the menu asks for before the first tap starts at it (unless
// that tap left the menu or switched the sound off), clips overlap, a screen's stop
// silences what it plays, a clip asked for before it has decoded is skipped, and audio
// the system suspended comes back at the next tap.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { field, look, op, openGame, runSeconds, startSite, startTurn, text, toGame } from './harness.mjs';
import { recordAudio } from './audio-recorder.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });


// What played, as "clip" or "clip (stopped)".
const played = (page) => page.evaluate(() => window.__audio.played.map(
  ({ clip, stopped }) => (stopped ? `${clip} (stopped)` : clip)));

// Waits (in real time: fetching, decoding and resuming are the browser's) for a page
// condition.
async function until(page, condition, argument, what) {
  for (let attempt = 0; attempt < 100; attempt += 1) {
    if (await page.evaluate(condition, argument)) return;
    await sleep(50);
  }
  assert.fail(`waited in vain: ${what}`);
}

const untilDecoded = (page, count) =>
  until(page, (least) => window.__audio.decoded >= least, count, `${count} clips decoded`);

// A menu whose clicks have loaded (its music waits for the first tap).
async function menuWithClicksLoaded() {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(recordAudio) });
  await game.page.clock.runFor(1000);  // the page is idle: the menu's clips load
  await untilDecoded(game.page, 2);
  return game;
}

// Each clip the page fetches, in order, and whether the game had started by then.
function recordSoundsFetched() {
  window.__soundsFetched = [];
  const { fetch } = window;
  window.fetch = function (resource, ...args) {
    const url = String(resource);
    if (url.endsWith('.mp3')) {
      window.__soundsFetched.push({ clip: url.split('/').pop(), started: !document.body.hasAttribute('aria-busy') });
    }
    return fetch.call(this, resource, ...args);
  };
}

const soundsFetched = (page) => page.evaluate(() => window.__soundsFetched.map(({ clip }) => clip).sort());

// Each clip is fetched once it is needed, whether or not the page was ever idle (where it
// was, the menu's clicks come then; the rest, at the latest, once the first picture has
// arrived), and nothing sounds before a gesture.
const fetchOrders = [
  { start: 'an idle menu', idle: true, beforeTap: ['ayar_ses.mp3', 'basla_ses.mp3'] },
  { start: 'a menu never idle', idle: false, beforeTap: [] },
];

for (const { start, idle, beforeTap } of fetchOrders) {
  test(`each clip is fetched once it is needed: ${start}`, async () => {
    const game = await openGame(site, {
      beforeLoad: async (page) => {
        if (!idle) await page.addInitScript(() => { window.requestIdleCallback = () => 0; });
        await page.addInitScript(recordSoundsFetched);
        await page.addInitScript(recordAudio);
      },
    });
    const { page } = game;
    await page.clock.runFor(1000);
    await untilDecoded(page, beforeTap.length);
    assert.deepEqual(await soundsFetched(page), beforeTap,
      'while the menu waits: its clicks, if idle; its music waits for the first tap, the game\'s clips for its picture');
    assert.ok((await page.evaluate(() => window.__soundsFetched)).every(({ started }) => started),
      'none before the menu was usable');
    assert.equal(await page.evaluate(() => window.__audio.contexts.length), 0, 'no gesture yet, no audio');
    assert.deepEqual(await played(page), [], 'the music waits for the first tap');
    await toGame(page);
    await startTurn(page);
    await field(page, 'randomImage').evaluate((picture) => picture.decode());
    await untilDecoded(page, 5);
    assert.deepEqual(await soundsFetched(page),
      ['ana_ses.mp3', 'ayar_ses.mp3', 'basla_ses.mp3', 'dogru_ses.mp3', 'timeout.mp3'],
      'the rest once the first picture has arrived, each once');
    assert.equal(await page.evaluate(() => window.__audio.contexts.length), 1, 'one audio throughout');
    await game.close();
  });
}

// The first tap of a visit, and what the menu plays through it.
const firstTaps = [
  { tap: 'ayar', heard: ['ayar_ses', 'ana_ses'], why: 'the settings click, then the music asked for at load' },
  { tap: 'bilgi', heard: ['ayar_ses', 'ana_ses'], why: 'the about click, then the music' },
  { tap: 'ses_kapat', heard: ['ayar_ses (stopped)'], why: 'sound off: the click, stopped, and no music' },
  { tap: 'oyun', heard: ['basla_ses'], why: 'the menu left: its start clip and no music' },
];

for (const { tap, heard, why } of firstTaps) {
  test(`first tap on ${tap}: ${why}`, async () => {
    const game = await menuWithClicksLoaded();
    const { page } = game;
    await op(page, tap).tap();
    await until(page, (count) => window.__audio.played.length >= count, heard.length, 'what the tap plays');
    await sleep(300);  // a music that wrongly waited would have started by now
    assert.deepEqual(await played(page), heard);
    await until(page, () => window.__audio.contexts[0]?.state === 'running', null,
      'the first gesture made the audio and it runs');
    await game.close();
  });
}

test('the music asked for before the clips have loaded starts once it decodes; a click meanwhile is skipped', async () => {
  const game = await openGame(site, {
    beforeLoad: async (page) => {
      await page.addInitScript(() => { window.requestIdleCallback = () => 0; });  // never idle
      await page.addInitScript(recordAudio);
    },
  });
  const { page } = game;
  await op(page, 'ayar').tap();  // the first gesture loads the clips
  await until(page, () => window.__audio.played.length > 0, null, 'the music started');
  assert.deepEqual(await played(page), ['ana_ses'], 'the click had not decoded');
  await game.close();
});

test('menu and game sounds overlap, and the screen\'s stop silences them all', async () => {
  const game = await menuWithClicksLoaded();
  const { page } = game;
  await op(page, 'ses_kapat').tap();
  await untilDecoded(page, 3);  // the first tap kept the menu: its music comes
  await look(page);
  await op(page, 'ses_ac').tap();
  assert.deepEqual(await played(page), ['ayar_ses (stopped)', 'ayar_ses', 'ana_ses'],
    'sound on: click and music play together');
  await toGame(page);
  assert.deepEqual(await played(page),
    ['ayar_ses (stopped)', 'ayar_ses (stopped)', 'ana_ses (stopped)', 'basla_ses'],
    'the play button stopped the menu and started its own clip');
  await startTurn(page);
  await untilDecoded(page, 5);  // the game's clips come with its first picture
  await op(page, 'dogru').tap();
  assert.deepEqual((await played(page)).slice(3), ['basla_ses', 'dogru_ses'],
    'the correct-answer clip plays over the start clip');
  await game.close();
});

// As iOS does for a call or an alarm; the next tap must bring the sound back, each time.
test('audio the system suspended mid-game comes back at the next tap, every time', async () => {
  const game = await menuWithClicksLoaded();
  const { page } = game;
  await toGame(page);
  const context = () => window.__audio.contexts[0].state;
  const warningsHeard = () => window.__audio.played
    .filter(({ clip, running }) => clip === 'timeout' && running).length;
  for (let round = 1; round <= 2; round += 1) {
    await startTurn(page);
    await untilDecoded(page, 5);  // the game's clips come with its first picture
    await runSeconds(page, 10);
    await page.evaluate(() => window.__audio.contexts[0].suspend());
    assert.equal(await page.evaluate(context), 'suspended', `round ${round}: the system took the audio`);
    await op(page, 'pas').tap();
    await until(page, () => window.__audio.contexts[0].state === 'running', null,
      `round ${round}: the tap resumed the audio`);
    await runSeconds(page, 180);  // the rest of the turn, its five-second warning included
    assert.equal(await page.evaluate(warningsHeard), round, `round ${round}: the warning was heard`);
    await op(page, 'devam_et').tap();
  }
  assert.equal(await page.evaluate(() => window.__audio.contexts.length), 1, 'one audio throughout');
  await game.close();
});

test('a browser without Web Audio plays the game silently', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => { delete window.AudioContext; }),
  });
  const { page } = game;
  await page.clock.runFor(1000);
  await op(page, 'ses_kapat').tap();
  await look(page);
  await op(page, 'ses_ac').tap();
  await toGame(page);
  await startTurn(page);
  await op(page, 'dogru').tap();
  assert.equal(await page.evaluate(() => typeof AudioContext), 'undefined');
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  await game.close();  // a clip the layout lacked would have been reported as an error
});
