// Team names as players type them: kept exactly as typed (a lone surrogate, which no
// text can carry, becoming U+FFFD and nothing else), and shown so that nothing in a
// name changes how the rest of its line reads: "A = 10" never reads "01 = A".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  closeAdIfShown, field, op, openGame, screenshot, startSite, startTurn, toNewGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// Strings cross the protocol to the page as JSON, which cannot carry a lone surrogate:
// they go as UTF-16 code units and come back the same way.
const units = (string) => Array.from({ length: string.length }, (_, i) => string.charCodeAt(i));
const fromUnits = (list) => String.fromCharCode(...list);

// Types both names into the settings as a keyboard would leave them in the fields, saves.
async function typeNames(page, a, b) {
  await op(page, 'ayar').tap();
  await page.evaluate(([unitsA, unitsB]) => {
    for (const [name, list] of [['atakimi', unitsA], ['btakimi', unitsB]]) {
      const input = document.querySelector(`[data-field="${name}"]`);
      input.value = String.fromCharCode(...list);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }, [units(a), units(b)]);
  await op(page, 'kaydet').tap();
}

async function stored(page, key) {
  return fromUnits(await page.evaluate((name) => {
    const value = localStorage.getItem(name);
    return Array.from({ length: value.length }, (_, i) => value.charCodeAt(i));
  }, key));
}

async function shownText(page, name) {
  return fromUnits(await field(page, name).evaluate((element) => {
    const value = element.textContent;
    return Array.from({ length: value.length }, (_, i) => value.charCodeAt(i));
  }));
}

// The display's isolation marks (U+2066-U+2069) are invisible; what is left is what
// the player reads.
const visible = (string) => string.replace(/[\u2066-\u2069]/g, '');

// Plays a table's cases on `lanes` pages side by side, each page its share in turn;
// gives what the cases found wrong.
async function inLanes(cases, playCase, lanes = 4) {
  const wrong = [];
  await Promise.all(Array.from({ length: lanes }, async (_, lane) => {
    const game = await openGame(site);
    for (let index = lane; index < cases.length; index += lanes) {
      wrong.push(...await playCase(game.page, cases[index]));
    }
    await game.close();
  }));
  return wrong;
}

// A name takes its first 40 characters, as a player counts them.
const firstCharacters = (text, count) => [...new Intl.Segmenter('tr', { granularity: 'grapheme' }).segment(text)]
  .slice(0, count).map(({ segment }) => segment).join('');
const mostCharacters = 40;

// Typed, kept (a lone surrogate is U+FFFD, every other string is kept as it is).
const roundTrips = [
  ['a\uD800b', 'a\uFFFDb'],
  ['\uDC00b', '\uFFFDb'],
  ['son\uD83D', 'son\uFFFD'],
  ['\uD83D\uD83Dx', '\uFFFD\uFFFDx'],
  ['\uDE00\uD83D', '\uFFFD\uFFFD'],
  ['\uD83D\uDE00 gülen', '\uD83D\uDE00 gülen'],
  ['👨‍👩‍👧‍👦 aile', '👨‍👩‍👧‍👦 aile'],
  ['🇹🇷🏳️‍🌈', '🇹🇷🏳️‍🌈'],
  ['e\u0301 n\u0303 A\u030A', 'e\u0301 n\u0303 A\u030A'],
  ['\uFEFFbaşında sıfır genişlikte boşluk', '\uFEFFbaşında sıfır genişlikte boşluk'],
  ['\uFEFF', '\uFEFF'],
  ['\u{10FFFF}\u{1D11E}', '\u{10FFFF}\u{1D11E}'],
  ['Ǆ ǅ ǆ ß ﬁ', 'Ǆ ǅ ǆ ß ﬁ'],
  ['a\u0000b', 'a\u0000b'],
];

test('names are kept as typed, up to their 40th character, and shown upper-cased, a lone surrogate as U+FFFD', async () => {
  const wrong = await inLanes(roundTrips, async (page, [typed, kept]) => {
    const faults = [];
    const expect = (actual, expected, what) => {
      if (actual !== expected) faults.push(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
    };
    const label = JSON.stringify(typed);
    await typeNames(page, typed, `${typed} ${typed}`);
    const keptTwice = firstCharacters(`${kept} ${kept}`, mostCharacters);
    expect(await stored(page, 'atakimi'), kept, `stored ${label}`);
    expect(await stored(page, 'btakimi'), keptTwice, `stored twice ${label}`);
    await toNewGame(page);
    expect(visible(await shownText(page, 'team_name')), kept.toLocaleUpperCase('tr-TR'), `shown ${label}`);
    expect(visible(await shownText(page, 'Bpuan')), `${keptTwice.toLocaleUpperCase('tr-TR')} = 0`, `score line ${label}`);
    await op(page, 'mainMenu').tap();
    await op(page, 'ayar').waitFor();
    return faults;
  });
  assert.deepEqual(wrong, []);
});

// Where the score line's "=" and digits and the name's own glyphs are drawn, in
// left-to-right order as the page reads.
function scoreLineLayout(element) {
  const node = element.firstChild;
  const text = node.data;
  const at = text.lastIndexOf(' = ');
  const rects = (from, to) => {
    const range = document.createRange();
    range.setStart(node, from);
    range.setEnd(node, to);
    return [...range.getClientRects()].filter((rect) => rect.width > 0);
  };
  const left = (from) => rects(from, from + 1)[0].left;
  const name = rects(0, at);
  return {
    nameLeft: Math.min(...name.map((rect) => rect.left)),
    nameRight: Math.max(...name.map((rect) => rect.right)),
    equals: left(at + 1),
    tens: left(at + 3),
    units: left(at + 4),
    lines: new Set(rects(0, text.length).map((rect) => Math.round(rect.top))).size,
  };
}

// Names that, shown as they are, reorder their line: overrides, embeddings and
// isolates left open, strong right-to-left marks and letters at the end, a stray
// closing isolate or a paragraph separator that would end the display's own isolation
// early.
const hostileNames = [
  ['an override', 'A\u202E'],
  ['an override amid the name', 'ab\u202Ecd'],
  ['an embedding', 'A\u202B'],
  ['a right-to-left isolate', 'A\u2067'],
  ['a first-strong isolate', '\u2068\u05D0'],
  ['a right-to-left mark', 'A\u200F'],
  ['a Hebrew letter at the end', 'KURT \u05E9'],
  ['an Arabic letter at the end', 'KURT \u0628'],
  ['a Hebrew name', '\u05E9\u05DC\u05D5\u05DD'],
  ['an Arabic name', '\u0645\u0631\u062D\u0628\u0627'],
  ['a stray closing isolate', 'A\u2069'],
  ['a stray closing isolate before an override', 'A\u2069\u202E'],
  ['a closing isolate for an isolate of its own, then an override', '\u2067x\u2069\u2069\u202E'],
  ['pop directional formatting first', '\u202C\u202E'],
  ['a paragraph separator before an override', 'A\u2029\u202E'],
  ['an information separator before an override', 'A\u001C\u202E'],
  ['zero-width joiners', 'A\u200D'],
  ['a family emoji', '👨‍👩‍👧‍👦'],
];

test('no name changes how the rest of its line reads: "=" then the tens then the units', async () => {
  const wrong = await inLanes(hostileNames, async (page, [what, name]) => {
    const faults = [];
    await typeNames(page, name, name);
    if (await stored(page, 'atakimi') !== name) faults.push(`${what}: not stored as typed`);
    await toNewGame(page);
    for (let round = 0; round < 10; round += 1) {
      for (let team = 0; team < 2; team += 1) {
        await startTurn(page);
        await op(page, 'dogru').tap();
      }
      await closeAdIfShown(page);
    }
    await op(page, 'skor').tap();
    for (const score of ['Apuan', 'Bpuan']) {
      const line = await field(page, score).evaluate(scoreLineLayout);
      const where = `${what} (${score}): ${JSON.stringify(line)}`;
      if (line.lines !== 1) faults.push(`not one line: ${where}`);
      if (!(line.nameRight <= line.equals + 0.5)) faults.push(`the name not before "=": ${where}`);
      if (!(line.equals < line.tens && line.tens < line.units)) faults.push(`"= 10" out of order: ${where}`);
    }
    if (what === 'a family emoji') await screenshot(page, 'names-emoji-scores');
    await op(page, 'mainMenu').tap();
    await op(page, 'ayar').waitFor();
    return faults;
  });
  assert.deepEqual(wrong, []);
});

// A browser without Intl.Segmenter counts code points instead: a pair of surrogates is
// one, a lone one is one, and a cut never splits a pair.
test('without Intl.Segmenter a name takes its first 40 code points, never half of a pair', async () => {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(() => { delete Intl.Segmenter; }) });
  const { page } = game;
  const cases = [
    ['😀'.repeat(41), '😀'.repeat(40)],
    ['e\u0301'.repeat(21), 'e\u0301'.repeat(20)],
    [`${'a'.repeat(39)}😀😀`, `${'a'.repeat(39)}😀`],
    [`\uD800${'b'.repeat(40)}`, `\uFFFD${'b'.repeat(39)}`],
  ];
  const wrong = [];
  for (const [typed, kept] of cases) {
    await typeNames(page, typed, 'B');
    const count = await page.locator('#atakimi-count').textContent();
    if (await stored(page, 'atakimi') !== kept || count !== '40/40') wrong.push(`${JSON.stringify(typed)}: ${count}`);
  }
  assert.deepEqual(wrong, []);
  await game.close();
});
