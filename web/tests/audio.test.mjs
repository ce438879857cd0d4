// Sound through Web Audio: clips overlap, a screen's stop silences what it plays, the
// first tap unlocks the audio, and a clip asked for before it has decoded is skipped.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { op, openGame, startSite, startTurn, text, toGame } from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// Records every buffer source the page starts and whether it was stopped, the audio
// contexts it made, and how many clips have decoded.
function recordAudio() {
  window.__audio = { nodes: [], contexts: [], decoded: 0 };
  const { start, stop } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.__audio.nodes.push({ node: this, stopped: false });
    return start.apply(this, args);
  };
  AudioBufferSourceNode.prototype.stop = function (...args) {
    const entry = window.__audio.nodes.find((candidate) => candidate.node === this);
    if (entry) entry.stopped = true;
    return stop.apply(this, args);
  };
  const { decodeAudioData } = BaseAudioContext.prototype;
  BaseAudioContext.prototype.decodeAudioData = function (...args) {
    return decodeAudioData.apply(this, args).then((buffer) => {
      window.__audio.decoded += 1;
      return buffer;
    });
  };
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...args) {
      super(...args);
      window.__audio.contexts.push(this);
    }
  };
}

const played = (page) => page.evaluate(() => window.__audio.nodes.map((entry) => entry.stopped));

// Waits (in real time: decoding and resuming are the browser's) for a page condition.
async function until(page, condition, argument, what) {
  for (let attempt = 0; attempt < 100; attempt += 1) {
    if (await page.evaluate(condition, argument)) return;
    await sleep(50);
  }
  assert.fail(`waited in vain: ${what}`);
}

const untilDecoded = (page, count) =>
  until(page, (least) => window.__audio.decoded >= least, count, `${count} clips decoded`);

test('menu sound: skipped before decoding, overlapping clips, stop silences them all', async () => {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(recordAudio) });
  const { page } = game;
  await untilDecoded(page, 3);
  assert.deepEqual(await played(page), [], 'the music asked for at load had not decoded');

  await op(page, 'ses_kapat').tap();
  assert.deepEqual(await played(page), [true], 'the click started, then the stop silenced it');
  await until(page, () => window.__audio.contexts[0].state === 'running', null,
    'the first tap resumes the audio');

  await op(page, 'ses_ac').tap();
  assert.deepEqual(await played(page), [true, false, false], 'click and music play together');

  await toGame(page);
  assert.deepEqual(await played(page), [true, true, true, false],
    'the play button stopped the menu and started its own clip');
  await untilDecoded(page, 5);
  await startTurn(page);
  await op(page, 'dogru').tap();
  assert.deepEqual(await played(page), [true, true, true, false, false],
    'the correct-answer clip plays over the start clip');
  await game.close();
});

test('a browser without Web Audio plays the game silently', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => { delete window.AudioContext; }),
  });
  const { page } = game;
  await op(page, 'ses_kapat').tap();
  await op(page, 'ses_ac').tap();
  await toGame(page);
  await startTurn(page);
  await op(page, 'dogru').tap();
  assert.equal(await page.evaluate(() => typeof AudioContext), 'undefined');
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  await game.close();  // a clip the layout lacked would have been reported as an error
});
