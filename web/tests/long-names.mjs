// The tests of team names beyond what a name needs, for every engine: each name field
// takes its first 40 characters as a player counts them, however they come in, and says
// how many it holds; a name of 2,000,000 characters, by every road a name reaches the
// game, leaves the game playing and its main menu working.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { startStaticServer } from '../tools/StaticServer.mjs';
import { distDir } from './harness.mjs';
import { tapAfterLook, until, untilShown } from './scenario/playthrough.mjs';

const op = (name) => `[data-op="${name}"]`;
const field = (name) => `[data-field="${name}"]`;
const mostCharacters = 40;
const family = '👨‍👩‍👧‍👦';
const longName = 2_000_000;
const keptGameKey = 'film-tahmin-kept-game';

// In the page: the A field's value, the count its description shows, and what the last
// save stored.
function nameField() {
  const input = document.querySelector('[data-field="atakimi"]');
  return {
    value: input.value,
    count: document.getElementById(input.getAttribute('aria-describedby'))?.textContent ?? null,
    stored: localStorage.getItem('atakimi'),
  };
}

// In the page, into the A field, emptied first: `text` pasted at once, typed a piece at
// a time (each an input of its own, as a keyboard makes them), or set by a script
// (which tells nobody). `repeat` times `text`, made in the page: a long text does not
// cross the driver's wire.
function putIntoNameField({ how, text, repeat }) {
  const input = document.querySelector('[data-field="atakimi"]');
  input.focus();
  input.select();
  document.execCommand('delete');
  if (how === 'script') {
    input.value = text.repeat(repeat);
  } else if (how === 'paste') {
    document.execCommand('insertText', false, text.repeat(repeat));
  } else {
    for (let piece = 0; piece < repeat; piece += 1) document.execCommand('insertText', false, text);
  }
}

// What the field holds and shows, then what Kaydet stores: `kept` either way.
const fieldCases = [
  { what: '45 family emoji pasted', how: 'paste', text: family, repeat: 45, kept: family.repeat(40) },
  { what: '50 accented letters pasted (a letter and its accent)', how: 'paste', text: 'e\u0301', repeat: 50, kept: 'e\u0301'.repeat(40) },
  { what: '41 flags typed one by one', how: 'type', text: '🇹🇷', repeat: 41, kept: '🇹🇷'.repeat(40) },
  { what: '41 Turkish letters typed one by one', how: 'type', text: 'ğ', repeat: 41, kept: 'ğ'.repeat(40) },
  { what: 'a name of 12 letters typed', how: 'type', text: 'kurtlar ışık', repeat: 1, kept: 'kurtlar ışık' },
  { what: `${longName} letters pasted`, how: 'paste', text: 'x', repeat: longName, kept: 'x'.repeat(40) },
];

// The game from the menu: a turn started and scored, then back to the menu.
async function playOnAndLeave(driver) {
  await untilShown(driver, field('basla'));
  await tapAfterLook(driver, op('GameStart'));
  await untilShown(driver, field('start_time'));
  await tapAfterLook(driver, op('dogru'));
  await untilShown(driver, field('basla'));
  await tapAfterLook(driver, op('mainMenu'));
  await untilShown(driver, op('oyun'));
}

// "Oyna", and over a kept game "Yeni oyun" too.
async function toNewGame(driver) {
  await tapAfterLook(driver, op('oyun'));
  await until(async () => await driver.shown(field('basla')) || driver.shown(field('yeni_oyun_sor')),
    'the game, or the question before a new one', { timeout: 30_000 });
  if (await driver.shown(field('yeni_oyun_sor'))) await tapAfterLook(driver, op('yeniOyun'));
}

async function saveName(driver, put) {
  await tapAfterLook(driver, op('ayar'));
  await untilShown(driver, field('atakimi'));
  await driver.evaluate(putIntoNameField, put);
  const shown = await driver.evaluate(nameField);
  await tapAfterLook(driver, op('kaydet'));
  await untilShown(driver, op('oyun'));
  return shown;
}

// Each road a name of 2,000,000 characters takes to the game; `arrive` leaves the game
// screen on show. Written into the stored settings while the menu is open, it meets the
// menu's own copy of them, which the game reads. A game the tab kept with such a name
// may be offered back or dropped as unreadable; either way the game plays on.
const roads = {
  'pasted into the A field and saved': async (driver) => {
    await saveName(driver, { how: 'paste', text: 'x', repeat: longName });
    await toNewGame(driver);
  },
  'put into the A field by a script and saved': async (driver) => {
    await saveName(driver, { how: 'script', text: 'x', repeat: longName });
    await toNewGame(driver);
  },
  'written into the stored settings while the menu is open': async (driver) => {
    await driver.evaluate((length) => localStorage.setItem('atakimi', 'x'.repeat(length)), longName);
    await toNewGame(driver);
  },
  'kept by the tab for its next start': async (driver) => {
    await driver.evaluate(([key, length]) => sessionStorage.setItem(key, [
      'kept game 3', 'turnSeconds 180', 'passes 1', `teamA ${'x'.repeat(length)}`, 'teamB B', 'target 0',
      'pointsA 2', 'pointsB 2', 'turns 4', 'film 1 1 10 0', 'film 2 1 10 0', 'film 3 1 10 0', 'film 4 1 10 0', '',
    ].join('\n')), [keptGameKey, longName]);
    await driver.reload();
    await untilShown(driver, op('oyun'));
    await sleep(500);
    if (await driver.shown(field('kayitli_oyun'))) {
      await tapAfterLook(driver, op('oyunaDon'));
    } else {
      await toNewGame(driver);
    }
  },
};

// `launch()` gives a driver (scenario/PlaywrightDriver.mjs and the others).
export function testLongNames(engine, launch) {
  async function withGame(play) {
    const server = await startStaticServer({ root: distDir, host: '127.0.0.1', port: 0 });
    const driver = await launch();
    try {
      await driver.goto(`http://127.0.0.1:${server.address().port}/`);
      await untilShown(driver, op('oyun'));
      await play(driver);
      assert.deepEqual(driver.errors(), []);
    } finally {
      await driver.close();
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    }
  }

  test(`${engine}: a name field takes its first 40 characters, however they come in, and counts them`, () => withGame(async (driver) => {
    const wrong = [];
    for (const { what, kept, ...put } of fieldCases) {
      const shown = await saveName(driver, put);
      const count = [...new Intl.Segmenter('tr', { granularity: 'grapheme' }).segment(kept)].length;
      const expected = { value: kept, count: `${count}/${mostCharacters}` };
      const got = { value: shown.value, count: shown.count };
      if (JSON.stringify(got) !== JSON.stringify(expected)) wrong.push(`${what}: the field ${JSON.stringify(got).slice(0, 200)}`);
      const { stored } = await driver.evaluate(nameField);
      if (stored !== kept) wrong.push(`${what}: stored ${JSON.stringify(stored).slice(0, 200)}`);
    }
    assert.deepEqual(wrong, []);
  }));

  test(`${engine}: a name of ${longName} characters, by every road, leaves the game playing and Ana Menü working`, () => withGame(async (driver) => {
    for (const [road, arrive] of Object.entries(roads)) {
      await arrive(driver);
      await playOnAndLeave(driver).catch((error) => assert.fail(`${road}: ${error.message}`));
      assert.deepEqual(driver.errors(), [], road);
    }
  }));
}
