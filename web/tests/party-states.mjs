// What a party meets on the game's screens, checked in Chromium at one size: each state
// on screen, reached and over nothing, read against what is painted behind it, with the
// page never scrolling (everyState); the sizes, from a small phone at 200 % zoom to a
// tablet, and the same phones with a larger text size. party-phone.test.mjs and
// text-size.test.mjs run them.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  adOverlay, closeAdIfShown, field, handOverMs, look, op, openGame, playUntilAd, runSeconds, saveSettings, shown,
  startTurn, text, toGame,
} from './harness.mjs';
import {
  handOverParts as handOverNeeds, layoutFaults, reachedAtCentre, turnParts as turnNeeds,
} from './scenario/probes.mjs';
import { longestStrip, longestTitle, showTitle, teams } from './most-room.mjs';

export const sizes = [
  { name: 'tiny phone', width: 240, height: 320 },
  { name: 'small phone', width: 320, height: 568 },
  { name: 'phone', width: 360, height: 740 },
  { name: 'tall phone', width: 390, height: 844 },
  { name: 'phone sideways', width: 640, height: 360 },
  { name: 'small phone sideways', width: 667, height: 375 },
  { name: 'tall phone sideways', width: 844, height: 390 },
  { name: 'tiny phone sideways', width: 568, height: 320 },
  { name: 'tablet', width: 768, height: 1024 },
  { name: 'phone at 200 %', width: 195, height: 422, zoomed: true },
  { name: 'phone sideways at 200 %', width: 422, height: 195, zoomed: true },
];
// The phones whose text size is set larger, from a small phone to a tablet.
export const largerText = sizes.filter((size) => !size.zoomed && size.width >= 320 && size.height >= 320)
  .flatMap((size) => [1.5, 2].map((textSize) => ({ ...size, textSize })));
const shownTeams = { a: 'İSTANBUL KURTLARI', b: 'ÇILGIN GÖLGELER VE ÖĞRETMENLER TAKIMI' };

export async function openAt(site, size, options = {}) {
  const game = await openGame(site, {
    ...options,
    contextOptions: { viewport: { width: size.width, height: size.height }, deviceScaleFactor: 1 },
    beforeLoad: async (page, context) => {
      if (size.textSize) await largerDefaultFont(page, size.textSize);
      await options.beforeLoad?.(page, context);
    },
  });
  if (!options.withoutFont) await fontArrived(game.page);
  return game;
}

// The browser's default font size (16 px unless the player sets it): the same preference
// as Chromium's settings (webkit.webprefs.default_font_size), for this page.
async function largerDefaultFont(page, scale) {
  const session = await page.context().newCDPSession(page);
  await session.send('Page.setFontSizes', { fontSizes: { standard: 16 * scale, fixed: Math.round(13 * scale) } });
}

// The web font comes after the menu is usable: the layouts are checked in the font the
// party sees from then on (and the menu's, in a test of its own, before it).
async function fontArrived(page) {
  for (let poll = 0; poll < 200; poll += 1) {
    const faces = await page.evaluate(() => [...document.fonts].filter((face) => face.family.includes('Nunito')).map((face) => face.status));
    if (faces.includes('loaded') && !faces.includes('loading')) return;
    await sleep(25);
  }
  assert.fail('the web font arrived');
}

// Whether the page scrolls, by how much each way.
const pageScroll = (page) => page.evaluate(() => ({
  down: document.scrollingElement.scrollHeight - innerHeight,
  across: document.scrollingElement.scrollWidth - innerWidth,
}));

export async function assertNoScroll(page, where) {
  assert.deepEqual(await pageScroll(page), { down: 0, across: 0 }, `${where}: the page does not scroll`);
}

async function assertReached(page, selectors, where) {
  const result = await page.evaluate(reachedAtCentre, selectors);
  const expected = Object.fromEntries(selectors.map((selector) => [selector, 'reached']));
  assert.deepEqual(result, expected, `${where}: each part on screen and uncovered`);
}

export async function assertLayout(page, where) {
  assert.deepEqual(await page.evaluate(layoutFaults), [], `${where}: every part on screen, reached, overlapping nothing`);
}

// The about text shows four lines or more (the rest scrolls).
async function assertAboutReadable(page, where) {
  const { shown, line } = await page.locator('[data-field="hakkinda"] .about-text').evaluate((text) => {
    const box = text.getBoundingClientRect();
    const card = text.parentElement.getBoundingClientRect();
    return {
      shown: Math.min(box.bottom, card.bottom, innerHeight) - Math.max(box.top, card.top, 0),
      line: parseFloat(getComputedStyle(text).lineHeight),
    };
  });
  assert.ok(shown >= 4 * line, `${where}: ${(shown / line).toFixed(1)} lines of the text show`);
}

// A name longer than its lines has most of the screen's width.
async function assertNameHasRoom(page, where) {
  const { cut, width, room } = await page.evaluate(() => {
    const screen = document.querySelector('[data-screen="oyun"]');
    const name = screen.querySelector('[data-field="team_name"]');
    const style = getComputedStyle(screen);
    return {
      cut: name.scrollHeight > name.clientHeight + 1,
      width: name.getBoundingClientRect().width,
      room: screen.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
    };
  });
  if (cut) assert.ok(width >= (2 / 3) * room, `${where}: the cut name has ${Math.round(width)} px of the screen's ${Math.round(room)} px`);
}

// The creative's picture large enough to make out.
async function assertAdPicture(page, where) {
  const box = await page.locator('[data-ad="image"]').boundingBox();
  assert.ok(box.width >= 64 && box.height >= 64, `${where}: the picture ${Math.round(box.width)}x${Math.round(box.height)} px`);
}

// Every visible text on top at its place: its box (the glyphs' lines), its colour with
// the opacity it is painted with, and whether it is large (WCAG: 24 px, or 18.66 px bold).
function visibleTexts() {
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const seen = new Set();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || seen.has(element) || !element.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
    seen.add(element);
    const range = document.createRange();
    range.selectNodeContents(element);
    const box = range.getBoundingClientRect();
    let [left, top, right, bottom] = [Math.max(0, box.left), Math.max(0, box.top), Math.min(innerWidth, box.right), Math.min(innerHeight, box.bottom)];
    for (let up = element; up; up = up.parentElement) {  // what a clamped or scrolling box shows of it
      if (getComputedStyle(up).overflowY === 'visible') continue;
      const clip = up.getBoundingClientRect();
      [left, top, right, bottom] = [Math.max(left, clip.left), Math.max(top, clip.top), Math.min(right, clip.right), Math.min(bottom, clip.bottom)];
    }
    if (right - left < 2 || bottom - top < 2) continue;
    const hit = document.elementFromPoint((left + right) / 2, (top + bottom) / 2);
    if (!hit || !(element.contains(hit) || hit.contains(element))) continue;  // under something else
    const style = getComputedStyle(element);
    const [r, g, b, a = 1] = style.color.match(/[\d.]+/g).map(Number);
    let opacity = a;
    for (let up = element; up; up = up.parentElement) opacity *= Number(getComputedStyle(up).opacity);
    const size = parseFloat(style.fontSize);
    const weight = Number(style.fontWeight);
    texts.push({
      text: element.textContent.trim().slice(0, 40), box: { left, top, right, bottom },
      color: [r, g, b], opacity, large: size >= 24 || (size >= 18.66 && weight >= 700),
    });
  }
  return texts;
}

const hideText = '*, *::before, *::after { color: transparent !important; -webkit-text-fill-color: transparent !important; '
  + 'text-shadow: none !important; caret-color: transparent !important; text-decoration-color: transparent !important; }';

// In a blank page: each text's lowest contrast against the pixels painted behind it (the
// page's screenshot with its texts made transparent), leaving out the 3 % of the pixels
// it contrasts least with (the edges of a rounded box, anti-aliasing).
async function contrastOf(scratch, png, texts) {
  return scratch.evaluate(async ({ base64, texts }) => {
    const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const luminance = ([r, g, b]) => {
      const linear = (c) => { const s = c / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; };
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    return texts.map((item) => {
      const { left, top, right, bottom } = item.box;
      const data = context.getImageData(Math.floor(left), Math.floor(top),
        Math.max(1, Math.floor(right - left)), Math.max(1, Math.floor(bottom - top))).data;
      const ratios = [];
      for (let i = 0; i < data.length; i += 4 * 3) {
        const background = [data[i], data[i + 1], data[i + 2]];
        const painted = item.color.map((c, k) => c * item.opacity + background[k] * (1 - item.opacity));
        const [light, dark] = [luminance(painted), luminance(background)].sort((x, y) => y - x);
        ratios.push((light + 0.05) / (dark + 0.05));
      }
      ratios.sort((x, y) => x - y);
      return { ...item, ratio: ratios[Math.floor(ratios.length * 0.03)] };
    });
  }, { base64: png.toString('base64'), texts });
}

// Once what came on show has armed (it fades in meanwhile), as a player reads it.
async function assertContrast(page, scratch, where) {
  for (let waits = 0; waits < 20 && await page.locator('[data-arming]').count() > 0; waits += 1) {
    await page.clock.runFor(50);
  }
  const texts = await page.evaluate(visibleTexts);
  assert.ok(texts.length > 0, `${where}: texts to measure`);
  // A constructed sheet: the page's policy takes no inline style.
  await page.evaluate((css) => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(css);
    document.adoptedStyleSheets = [sheet];
  }, hideText);
  const png = await page.screenshot({ animations: 'disabled' });
  await page.evaluate(() => { document.adoptedStyleSheets = []; });
  const low = (await contrastOf(scratch, png, texts))
    .filter((item) => item.ratio < (item.large ? 3 : 4.5))
    .map((item) => `"${item.text}" ${item.ratio.toFixed(2)}:1${item.large ? ' (large)' : ''}`);
  assert.deepEqual(low, [], `${where}: every text contrasts enough with what is behind it`);
}

// The clock on one line, its digits all inside its box.
async function assertClockOnOneLine(page, where) {
  const clock = await field(page, 'time_text').evaluate((element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return { lines: range.getClientRects().length, overflows: element.scrollWidth > element.clientWidth + 1, text: element.textContent };
  });
  assert.equal(clock.lines <= 1 && !clock.overflows, true, `${where}: the clock "${clock.text}" on one line, within its box`);
}

// Between turns: the team on turn is the largest text, under its "SIRA".
async function assertHandOver(page, where) {
  const { team, largestOther, caption } = await page.evaluate(() => {
    const screen = document.querySelector('[data-screen="oyun"]');
    const size = (element) => parseFloat(getComputedStyle(element).fontSize);
    const teamLabel = screen.querySelector('[data-field="team_name"]');
    const others = [...screen.querySelectorAll('p, h2, button, span')]
      .filter((element) => element !== teamLabel && element.checkVisibility() && element.textContent.trim());
    const clock = screen.querySelector('[data-field="time_text"]');
    return {
      team: size(teamLabel),
      largestOther: Math.max(...others.map(size), size(clock)),
      caption: screen.querySelector('.caption').checkVisibility(),
    };
  });
  assert.ok(team > largestOther, `${where}: the team's name (${team} px) is larger than any other text (${largestOther} px)`);
  assert.equal(caption, true, `${where}: "SIRA" is shown`);
}

// Upright, side by side; sideways, one above the other with room between.
async function assertAnswersApart(page, where) {
  const [pass, correct] = await Promise.all(['pas', 'dogru'].map((name) => op(page, name).boundingBox()));
  const apart = Math.max(correct.y - (pass.y + pass.height), correct.x - (pass.x + pass.width));
  assert.ok(apart >= 12, `${where}: Pas and Doğru ${apart} px apart`);
}

// The turn's film as the longest title of the list, with its strip: the most their lines
// take.
const showLongestTitle = (page) => page.evaluate(showTitle, [longestTitle, longestStrip]);

// The player's text size reached the page, and the menu's text grew with it.
async function assertTextGrew(page, scale, where) {
  const { root, button } = await page.evaluate(() => ({
    root: parseFloat(getComputedStyle(document.documentElement).fontSize),
    button: parseFloat(getComputedStyle(document.querySelector('[data-op="ayar"]')).fontSize),
  }));
  assert.equal(root, 16 * scale, `${where}: the default font is ${16 * scale} px`);
  assert.ok(button > 22, `${where}: "Ayarlar" at ${button} px, 22 px at the default size`);
}

const passLook = (page) => op(page, 'pas').evaluate((element) => ({
  spent: !element.querySelector('[data-field="pas_bitti"]').hidden,
  background: getComputedStyle(element).backgroundColor,
  described: document.getElementById(element.getAttribute('aria-describedby'))?.textContent,
}));

// With team B on turn between turns: its point may bring up the interstitial; if not,
// rounds are played until one does.
// Team B on turn; `answerB` is how its player taps "Doğru".
export async function teamBToTheAd(page, answerB = (at) => op(at, 'dogru').tap()) {
  await startTurn(page);
  await look(page);
  await answerB(page);
  await page.clock.runFor(handOverMs);
  if (!await adOverlay(page).isVisible()) assert.equal(await playUntilAd(page, 5, { answerB }), true, 'the test ad shows');
}

// What a player meets in every state, at one size.
export async function everyState(site, size) {
  const game = await openAt(site, size);
  const { page } = game;
  const scratch = await game.context.newPage();
  const where = (state) => `${size.width}x${size.height}${size.textSize ? ` text ${size.textSize}x` : ''} ${state}`;

  if (size.textSize) await assertTextGrew(page, size.textSize, where('menu'));
  await assertNoScroll(page, where('menu'));
  await assertLayout(page, where('menu'));
  await assertContrast(page, scratch, where('menu'));
  await op(page, 'bilgi').tap();
  await assertNoScroll(page, where('about'));
  await assertLayout(page, where('about'));
  await assertAboutReadable(page, where('about'));
  assert.equal(await op(page, 'ana_menu').evaluate((button) => {
    const box = button.getBoundingClientRect();
    return box.bottom <= innerHeight && box.top >= 0;
  }), true, `${where('about')}: "Geri" on screen`);
  await assertContrast(page, scratch, where('about'));
  await look(page);
  await op(page, 'ana_menu').tap();
  await look(page);
  await saveSettings(page, { passes: 1, ...teams });
  await look(page);
  await op(page, 'ayar').tap();
  await assertNoScroll(page, where('settings'));
  await assertLayout(page, where('settings'));
  await field(page, 'btakimi').focus();
  await assertLayout(page, where('settings, B field focused'));
  assert.equal(await op(page, 'kaydet').evaluate((button) => {
    const box = button.getBoundingClientRect();
    return box.bottom <= innerHeight && box.top >= 0;
  }), true, `${where('settings')}: "Kaydet" on screen`);
  await look(page);
  await op(page, 'kaydet').tap();

  await look(page);
  await toGame(page);
  await assertNoScroll(page, where('between turns'));
  await assertHandOver(page, where('between turns'));
  await assertContrast(page, scratch, where('between turns'));
  await assertReached(page, handOverNeeds, where('between turns'));
  await assertLayout(page, where('between turns'));

  await startTurn(page);
  await look(page);
  await showLongestTitle(page);
  const ready = await passLook(page);
  assert.equal(ready.spent, false, 'a pass left: Pas ready');
  await assertNoScroll(page, where('turn'));
  await assertReached(page, turnNeeds, where('turn'));
  await assertClockOnOneLine(page, where('turn'));
  await assertAnswersApart(page, where('turn'));
  await assertContrast(page, scratch, where('turn'));
  await assertLayout(page, where('turn'));

  await op(page, 'pas').tap();
  // The pass can be undone for a moment, from the bar.
  assert.equal(await shown(page, 'geri_al'), true, `${where('no passes left')}: "Geri al" offered`);
  await look(page);
  await assertNoScroll(page, where('undo of a pass'));
  await assertLayout(page, where('undo of a pass'));
  const spent = await passLook(page);
  assert.deepEqual({ spent: spent.spent, described: spent.described }, { spent: true, described: 'PAS HAKKI = 0' },
    `${where('no passes left')}: Pas says it is spent`);
  assert.notEqual(spent.background, ready.background, `${where('no passes left')}: Pas looks spent`);
  await assertContrast(page, scratch, where('no passes left'));

  // The score panel takes room from the picture first and, on the smallest screens,
  // the name (the panel names both teams), at every size.
  await showLongestTitle(page);
  await op(page, 'skor').tap();
  await assertNoScroll(page, where('turn with scores'));
  const givingWay = ['[data-field="randomImage"]', '[data-field="team_name"]'];
  await assertReached(page, turnNeeds.filter((part) => !givingWay.includes(part)), where('turn with scores'));
  await assertLayout(page, where('turn with scores'));
  await assertContrast(page, scratch, where('turn with scores'));
  await runSeconds(page, 170);
  while (await text(page, 'time_text') !== '4') await page.clock.runFor(250);
  assert.equal(await field(page, 'son_saniyeler').getAttribute('hidden'), null, 'the last seconds are marked');
  await assertClockOnOneLine(page, where('last seconds'));
  await op(page, 'skor').tap();

  await op(page, 'stop').tap();
  await assertNoScroll(page, where('paused'));
  await assertLayout(page, where('paused'));
  await assertContrast(page, scratch, where('paused'));
  await look(page);
  await op(page, 'againPlay').tap();
  await runSeconds(page, 5);
  assert.equal(await field(page, 'dialog_panel').isVisible(), true, 'the time-up');
  await assertNoScroll(page, where('time-up'));
  await assertLayout(page, where('time-up'));
  await assertContrast(page, scratch, where('time-up'));
  await assertHandOver(page, where('time-up'));
  assert.equal((await passLook(page)).spent, false, `${where('time-up')}: the passes reset, Pas ready again`);
  assert.equal((await passLook(page)).background, ready.background, `${where('time-up')}: Pas looks ready again`);
  await look(page);

  await op(page, 'devam_et').tap();
  // Team B's long name, with the room the screen has.
  await assertNoScroll(page, where('between turns, B'));
  await assertHandOver(page, where('between turns, B'));
  await assertNameHasRoom(page, where('between turns, B'));
  await assertLayout(page, where('between turns, B'));
  await assertContrast(page, scratch, where('between turns, B'));

  await op(page, 'skor').tap();
  await assertNoScroll(page, where('between turns with scores'));
  await assertReached(page, handOverNeeds, where('between turns with scores'));
  await assertLayout(page, where('between turns with scores'));
  await assertContrast(page, scratch, where('between turns with scores'));
  // The long name wraps before its "= N", never between them.
  const ends = await field(page, 'Bpuan').evaluate((label) => {
    const node = label.firstChild;
    const at = node.textContent.lastIndexOf(' = ');
    const top = (from, to) => { const range = document.createRange(); range.setStart(node, from); range.setEnd(node, to); return range.getClientRects()[0].top; };
    return { nameEnd: top(at - 1, at), score: top(node.textContent.length - 1, node.textContent.length) };
  });
  assert.equal(ends.score, ends.nameEnd, `${where('scores')}: "= N" on the line of the name's end`);
  await op(page, 'skor').tap();

  await teamBToTheAd(page);
  await assertLayout(page, where('interstitial'));
  await assertAdPicture(page, where('interstitial'));
  await assertContrast(page, scratch, where('interstitial'));

  // Team B's point beside its score once the ad is closed, with its undo.
  await look(page);
  await page.locator('[data-ad="close"]').tap();
  await page.clock.runFor(handOverMs);
  assert.equal(await shown(page, 'devir_b_arti'), true, `${where('point')}: "+1" beside team B`);
  assert.equal(await shown(page, 'geri_al'), true, `${where('point')}: "Geri al" offered`);
  await assertNoScroll(page, where('point'));
  await assertLayout(page, where('point'));
  await assertContrast(page, scratch, where('point, with its undo'));

  // The evening's summary, from the score panel where it has room for its button.
  await op(page, 'skor').tap();
  if (await op(page, 'ozet').isVisible()) {
    await op(page, 'ozet').tap();
    await look(page);
    await assertNoScroll(page, where('summary'));
    await assertLayout(page, where('summary'));
    await assertContrast(page, scratch, where('summary'));
    await op(page, 'ozetKapat').tap();
  } else {
    await op(page, 'skor').tap();
  }

  // A game the tab kept, offered back in the menu; "Oyna" asks before it drops it.
  await startTurn(page);
  await page.reload();
  await field(page, 'kayitli_oyun').waitFor();
  await fontArrived(page);
  await assertNoScroll(page, where('menu with the kept game'));
  await assertLayout(page, where('menu with the kept game'));
  await assertContrast(page, scratch, where('menu with the kept game'));
  await op(page, 'oyun').tap();
  await look(page);
  await assertNoScroll(page, where('new game?'));
  await assertLayout(page, where('new game?'));
  await assertContrast(page, scratch, where('new game?'));

  // A game to 3 points: its winner, with the summary of the evening.
  await op(page, 'vazgec').tap();
  await look(page);
  await op(page, 'ayar').tap();
  await look(page);
  await field(page, 'oyun_sonu').selectOption({ index: 1 });
  await op(page, 'kaydet').tap();
  await look(page);
  await op(page, 'oyun').tap();
  await op(page, 'yeniOyun').tap();
  await field(page, 'basla').waitFor();
  for (let turn = 0; turn < 5; turn += 1) {
    await startTurn(page);
    await look(page);
    await op(page, 'dogru').tap();
    await closeAdIfShown(page);
  }
  assert.equal(await shown(page, 'kazanan'), true, `${where('winner')}: a team reached 3`);
  await look(page);
  await assertNoScroll(page, where('winner'));
  await assertLayout(page, where('winner'));
  await assertContrast(page, scratch, where('winner'));
  await game.close();
}
