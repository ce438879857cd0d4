// Every film's title shows whole under its picture, with the actor's strip under it, at
// every size from a small phone to a tablet, upright and sideways, and at 200 % zoom, in
// Chromium, Firefox and WebKit: each of the 349 is laid out in the title's box, which
// wraps it, or steps its size down where its lines find no room (never below 16 px on
// the phone's screen), and overlaps nothing. A turned phone fits the title on show
// anew, and so does an opened score panel.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  look, op, openGame, repoRoot, saveSettings, startSite, startTurn, toGame,
} from './harness.mjs';
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import { launchWebKit } from './scenario/SeleniumDriver.mjs';
import { startSite as startScenarioSite } from './scenario/site.mjs';
import {
  longestStrip, longestTitle, setLongTurn, tapper, teams,
} from './most-room.mjs';

// The catalogue, from the pictures' table (which a native test holds to the game's).
const titles = fs.readFileSync(path.join(repoRoot, 'content/films.tsv'), 'utf8')
  .trim().split('\n').slice(1).map((row) => row.split('\t')[1]);

// At 200 % zoom the page has half the phone's size in CSS pixels, each twice as large.
// WebKit's window keeps its toolbar's width, 305 px or more: its narrowest sizes are
// Chromium's and Firefox's alone.
const sizes = [
  { width: 320, height: 568 }, { width: 360, height: 740 }, { width: 390, height: 844 },
  { width: 768, height: 1024 }, { width: 240, height: 320 },
  { width: 568, height: 320 }, { width: 640, height: 360 }, { width: 667, height: 375 },
  { width: 740, height: 360 }, { width: 844, height: 390 }, { width: 1024, height: 768 },
  { width: 180, height: 370, zoom: 2 }, { width: 195, height: 422, zoom: 2 },
  { width: 370, height: 180, zoom: 2 }, { width: 422, height: 195, zoom: 2 },
];
const nameOf = ({ width, height, zoom = 1 }) => `${width}x${height}${zoom > 1 ? ` at ${zoom * 100} %` : ''}`;

// In the page (sent as source, so it stands alone): each title written in turn into the
// game's title label (null: the one on show), the strip under it, and what is wrong with
// it once it has fitted: text that runs out of its box, a word broken over two lines, a
// size under 16 px on the phone's screen, a box off the screen or over another part of
// the turn, the page scrolling.
async function titleFaults({ names, strip, zoom }) {
  const screen = document.querySelector('[data-screen="oyun"]');
  const title = screen.querySelector('[data-field="film_isim"]');
  const gestures = screen.querySelector('[data-field="film_ipucu"]');
  const parts = [...screen.querySelectorAll(
    '[data-field="randomImage"], .answers .button, .bar > *, .caption, [data-field="team_name"], .status > *')];
  // Its fit follows its text in the same task; the next task sees it done.
  // One channel for them all: WebKit keeps every channel a page opened.
  const channel = new MessageChannel();
  const fitted = () => new Promise((resolve) => {
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(null);
  });
  const meet = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1
    && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1;
  const onScreen = (box) => box.left >= -0.5 && box.top >= -0.5 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5;
  // One range for every word: each live range slows every change to the document.
  const range = document.createRange();
  const brokenWords = () => {
    const node = title.firstChild;
    const broken = [];
    for (const match of node.textContent.matchAll(/\S+/g)) {
      range.setStart(node, match.index);
      range.setEnd(node, match.index + match[0].length);
      if (new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size > 1) broken.push(match[0]);
    }
    return broken;
  };
  if (gestures.textContent !== strip) {
    gestures.textContent = strip;
    await fitted();
  }
  const faults = [];
  for (const name of names) {
    if (name !== null) {
      title.textContent = name;
      await fitted();
    }
    const found = [];
    if (title.scrollHeight > title.clientHeight + 1 || title.scrollWidth > title.clientWidth + 1) {
      found.push(`cut (${title.scrollWidth}x${title.scrollHeight} px of text in ${title.clientWidth}x${title.clientHeight} px)`);
    }
    const broken = brokenWords();
    if (broken.length) found.push(`${broken.join(', ')} broken over two lines`);
    const size = parseFloat(getComputedStyle(title).fontSize);
    if (size * zoom < 16 - 0.05) found.push(`${size} px`);
    const boxes = [title, gestures].map((element) => element.getBoundingClientRect());
    if (!boxes.every(onScreen)) found.push('off the screen');
    if (meet(boxes[0], boxes[1])) found.push('over its strip');
    for (const part of parts) {
      if (part.checkVisibility() && boxes.some((box) => meet(box, part.getBoundingClientRect()))) {
        found.push(`over ${part.dataset.field ?? part.dataset.op ?? part.className}`);
      }
    }
    if (document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth) {
      found.push('the page scrolls');
    }
    if (found.length) faults.push(`"${title.textContent}": ${found.join(', ')}`);
  }
  channel.port1.close();
  return faults;
}

// At each size: the title left on show from the size before (the phone turned), then all
// of them; a screenshot with the longest. `resize` and `evaluate` are the engine's.
async function everySize(engine, sizesHere, { resize, evaluate, screenshot, settle }) {
  const faults = [];
  for (const size of sizesHere) {
    await resize(size);
    await settle();
    const where = `${engine} ${nameOf(size)}`;
    faults.push(...(await evaluate(titleFaults, { names: [null], strip: longestStrip, zoom: size.zoom ?? 1 }))
      .map((fault) => `${where}, turned to it: ${fault}`));
    faults.push(...(await evaluate(titleFaults, { names: titles, strip: longestStrip, zoom: size.zoom ?? 1 }))
      .map((fault) => `${where}: ${fault}`));
    await evaluate(titleFaults, { names: [longestTitle], strip: longestStrip, zoom: size.zoom ?? 1 });
    await screenshot(`${engine}-${size.width}x${size.height}`);
  }
  return faults;
}

function screenshotFile(name) {
  const folder = path.join(repoRoot, 'screenshots', 'film-titles');
  fs.mkdirSync(folder, { recursive: true });
  return path.join(folder, `${name}.png`);
}

describe('every title whole at every size', { concurrency: 3 }, () => {
  test('in Chromium, with the score panel shut and open', async () => {
    const site = await startSite();
    try {
      const game = await openGame(site, { contextOptions: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 1 } });
      const { page } = game;
      await page.evaluate(() => document.fonts.ready.then(() => undefined));
      await saveSettings(page, { passes: 1, ...teams });
      await look(page);
      await toGame(page);
      await startTurn(page);
      const engine = {
        resize: (size) => page.setViewportSize({ width: size.width, height: size.height }),
        evaluate: (fn, argument) => page.evaluate(fn, argument),
        screenshot: (name) => page.screenshot({ path: screenshotFile(name) }),
        // The page's clock is the test's: a frame for the resize, with the layout's
        // observers, on the browser's own time.
        settle: () => sleep(100),
      };
      const shut = await everySize('chromium', sizes, engine);
      await look(page);
      await op(page, 'skor').tap();
      // Sideways at 200 % zoom on the smallest phone the panel with both long names is
      // taller than the room under the bar, whatever the title.
      const open = await everySize('chromium-scores', sizes.filter((size) => size.height > 180), engine);
      assert.deepEqual([...shut, ...open], [], 'every title whole, clear of the rest');
      await game.close();
    } finally {
      await site.close();
    }
  });

  // A strip written after its title (in a task of its own) takes room from it: the title
  // fits anew.
  test('in Chromium, a title fits anew when its strip comes after it', async () => {
    const site = await startSite();
    try {
      const faults = [];
      for (const size of sizes.filter((candidate) => ['240x320', '370x180', '422x195'].includes(`${candidate.width}x${candidate.height}`))) {
        const game = await openGame(site, { contextOptions: { viewport: { width: size.width, height: size.height }, deviceScaleFactor: 1 } });
        const { page } = game;
        await page.evaluate(() => document.fonts.ready.then(() => undefined));
        await toGame(page);
        await startTurn(page);
        await page.evaluate(titleFaults, { names: [longestTitle], strip: '', zoom: size.zoom ?? 1 });
        faults.push(...(await page.evaluate(titleFaults, { names: [null], strip: longestStrip, zoom: size.zoom ?? 1 }))
          .map((fault) => `${nameOf(size)}: ${fault}`));
        await game.close();
      }
      assert.deepEqual(faults, [], 'the title whole under its strip');
    } finally {
      await site.close();
    }
  });

  // The web font comes after the menu is usable, so a turn may start in the fallback
  // font (wider here): its title fits in that, and fits anew once the font has come,
  // taking the size the same title takes when written in the web font.
  test('in Chromium, a title fitted in the fallback font fits anew when the web font comes', async () => {
    const site = await startSite();
    try {
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      const game = await openGame(site, {
        contextOptions: { viewport: { width: 740, height: 360 }, deviceScaleFactor: 1 },
        beforeLoad: (page) => page.route(/\/fonts\/.*\.woff2/, async (route) => {
          await held;
          await route.continue();
        }),
      });
      const { page } = game;
      await toGame(page);
      await startTurn(page);
      const step = () => page.evaluate(() => document.querySelector('[data-field="film_isim"]').dataset.fitStep ?? '0');
      const faults = () => page.evaluate(titleFaults, { names: [longestTitle], strip: longestStrip, zoom: 1 });
      assert.deepEqual(await faults(), [], 'whole in the fallback font');
      const inFallback = await step();
      release();
      await page.evaluate(() => document.fonts.ready.then(() => undefined));
      await sleep(100);
      const onArrival = await step();
      assert.deepEqual(await faults(), [], 'whole in the web font');
      const written = await step();
      assert.notEqual(inFallback, written, 'the fonts take different sizes here');
      assert.equal(onArrival, written, 'the size the web font takes');
      await game.close();
    } finally {
      await site.close();
    }
  });

  async function playTurn(driver) {
    const tap = tapper(driver);
    await setLongTurn(driver, tap);
    await tap('kaydet');
    await tap('oyun');
    await tap('GameStart');
    await driver.evaluate(() => document.fonts.ready.then(() => undefined));
  }

  const driverEngine = (driver) => ({
    resize: (size) => driver.resize(size.width, size.height),
    evaluate: (fn, argument) => driver.evaluate(fn, argument),
    screenshot: (name) => driver.screenshot(screenshotFile(name)),
    settle: () => sleep(200),
  });

  test('in Firefox', async () => {
    const site = await startScenarioSite();
    const driver = await launchFirefox();
    try {
      await driver.goto(site.url);
      await playTurn(driver);
      assert.deepEqual(await everySize('firefox', sizes, driverEngine(driver)), [],
        'every title whole, clear of the rest');
      assert.deepEqual(driver.errors(), [], 'the page reported no errors');
    } finally {
      await driver.close();
      await site.close();
    }
  });

  test('in WebKit', async () => {
    const site = await startScenarioSite();
    const driver = await launchWebKit({ locale: 'tr_TR.UTF-8' });
    try {
      await driver.goto(site.url);
      await playTurn(driver);
      const wideEnough = sizes.filter((size) => size.width >= 305);
      assert.deepEqual(await everySize('webkit', wideEnough, driverEngine(driver)), [],
        'every title whole, clear of the rest');
    } finally {
      await driver.close();
      await site.close();
    }
  });
});
