// `make bench`: prints the web build's figures: sizes; then, in three runs, visits
// (first paint, the menu, the first tap answered, a new tab) and taps on the game
// screen, each beside a plain page with the same screens (plainPage.mjs), the two taken
// in turn in one run, as their ratio beside its aim; where a tap's time goes; clock
// drift; Lighthouse. It asserts nothing: a missed aim is marked, and the missed ones
// are listed at the end.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../tools/StaticServer.mjs';
import { chromiumArgs, handOverMs } from '../tests/harness.mjs';
import { plainPage } from './plainPage.mjs';
import { runLighthouse } from './lighthouse.mjs';
import { gameScreen, openGameScreen } from './taps.mjs';
import { tapCost } from './tapCost.mjs';
import { conditions } from './throttle.mjs';
import { visit } from './visits.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = process.env.DIST_DIR ?? path.resolve(here, '../../build/web/dist');
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const times = (value) => `${value.toFixed(2)}x`;
const count = (value) => String(value);
const runs = 3;

// Prints a figure beside its aim ({ atMost } or { atLeast }, in the figure's unit; none:
// the figure is only shown); a missed aim is marked, and listed at the end.
const missed = [];
function figure(label, value, format, aim = {}, detail = '') {
  const line = `  ${label.padEnd(46)} ${format(value).padStart(10)}`;
  if (aim.atMost === undefined && aim.atLeast === undefined) {
    console.log(`${line}   ${''.padEnd(16)}${detail}`);
    return;
  }
  const met = aim.atMost !== undefined ? value <= aim.atMost : value >= aim.atLeast;
  const wanted = aim.atMost !== undefined ? `<= ${format(aim.atMost)}` : `>= ${format(aim.atLeast)}`;
  if (!met) missed.push(`${label}${aim.run ? ` (run ${aim.run})` : ''}: ${format(value)}, aim ${wanted}`);
  console.log(`${line}   aim ${wanted.padEnd(12)}${detail}${met ? '' : ' MISSED'}`);
}

const brotliSize = (root, file) => {
  const copy = path.join(root, `${file}.br`);
  return fs.statSync(fs.existsSync(copy) ? copy : path.join(root, file)).size;
};

function printSizes(plain) {
  const shell = ['index.html', 'style.css', 'main.js', 'charades.js', 'charades.wasm', 'manifest.webmanifest'];
  const films = fs.readdirSync(path.join(dist, 'assets/films')).filter((name) => name.endsWith('.svg'));
  const filmBytes = films.map((name) => brotliSize(dist, `assets/films/${name}`));
  console.log('Files of the build, as the play server sends them (Brotli)');
  for (const file of shell) console.log(`  ${file.padEnd(22)} ${kb(brotliSize(dist, file)).padStart(9)}`);
  console.log(`  pictures: ${films.length}, ${kb(filmBytes.reduce((a, b) => a + b, 0))} in all, ` +
    `${kb(Math.max(...filmBytes))} the largest, ${kb(filmBytes.reduce((a, b) => a + b, 0) / films.length)} on average`);
  console.log('The plain page (plainPage.mjs): its own files, Brotli (as written)');
  for (const { file, bytes } of plain.files) {
    console.log(`  ${file.padEnd(22)} ${kb(brotliSize(plain.root, file)).padStart(9)} (${kb(bytes)})`);
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

// A figure of the game beside the plain page's, as their ratio.
function compared(label, game, plain, format, aim = {}) {
  figure(label, game / plain, times, aim, `the game ${format(game)}, the plain page ${format(plain)}`);
}

// Both pages visited in turn, so that the machine's load weighs on both alike.
async function measureVisits(browser, url, plainUrl, run) {
  const samples = 7;
  const visits = { game: [], plain: [] };
  for (let sample = 0; sample < samples; sample += 1) {
    visits.game.push(await visit(browser, url));
    visits.plain.push(await visit(browser, plainUrl));
  }
  const of = (kind, figureName) => median(visits[kind].map((one) => one[figureName]));
  console.log(`  Visits (median of ${samples}; cold: a first visit, nothing cached)`);
  const both = (label, figureName, format, aim) => compared(label, of('game', figureName), of('plain', figureName), format, aim);
  both('menu shown, its start-up run (cold)', 'menu', ms);
  both('"Oyna" tapped then, to the game screen (cold)', 'answered', ms, { atMost: 1.3, run });
  both('first contentful paint (cold)', 'paint', ms, { atMost: 1.0, run });
  both('a new tab later (same caches, worker): menu', 'newTab', ms, { atMost: 1.0, run });
  both('bytes before the first answered tap', 'bytes', kb);
}

// Both pages tapped in turn, a turn each, so that the machine's load weighs on both.
async function measureTaps(browser, url, plainUrl, run) {
  const turns = 150;
  const game = await gameScreen(browser, url);
  const plain = await gameScreen(browser, plainUrl);
  for (let turn = 0; turn < turns; turn += 1) {
    await game.turn();
    await plain.turn();
  }
  const [ours, theirs] = [await game.results(), await plain.results()];
  await game.close();
  await plain.close();
  console.log(`  Taps on the game screen (${turns} passes and ${turns} correct answers each)`);
  compared('touch to the next frame, p50', median(ours.taps), median(theirs.taps), ms, { atMost: 1.1, run });
  compared('touch to the next frame, p95', percentile(ours.taps, 0.95), percentile(theirs.taps, 0.95), ms, { atMost: 1.1, run });
  compared('"Pas" to its new picture on screen, p50', median(ours.pictures), median(theirs.pictures), ms, { atMost: 1.0, run });
}

// Where a tap's time goes on the main thread, the game's beside the plain page's.
async function measureTapCost(browser, url, plainUrl) {
  const turns = 30;
  console.log(`Main thread per tap, "Pas" and "Doğru" (a trace of ${turns} turns each, CPU 4x slower)`);
  const costs = {};
  for (const [name, address] of [['the game', url], ['the plain page', plainUrl]]) {
    const screen = await gameScreen(browser, address);
    costs[name] = await tapCost(browser, screen.page, address, async () => {
      for (let turn = 0; turn < turns; turn += 1) await screen.turn();
      return 2 * turns;
    });
    await screen.close();
  }
  for (const kind of ['script', 'style', 'layout', 'paint', 'other']) {
    console.log(`  ${kind.padEnd(8)} the game ${ms(costs['the game'][kind]).padStart(8)}, ` +
      `the plain page ${ms(costs['the plain page'][kind]).padStart(8)}`);
  }
}

// Ticks of one real minute of a turn against the ideal one-a-second from the first.
function watchTicks() {
  window.__ticks = [];
  // The turn counts from the moment of the tap, which is the event's time stamp.
  window.addEventListener('click', (event) => { window.__tappedAt = event.timeStamp; });
  new MutationObserver(() => {
    const label = document.querySelector('[data-field="time_text"]');
    if (label) window.__ticks.push({ at: performance.now(), text: label.textContent });
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

async function measureDrift(browser, url) {
  const seconds = 60;
  const { context, page } = await openGameScreen(browser, url, watchTicks);
  await page.waitForTimeout(handOverMs);  // once the screen's controls have armed
  await page.locator('[data-op="GameStart"]').tap();
  await page.waitForTimeout(seconds * 1000 + 500);
  const { ticks: recorded, tappedAt } = await page.evaluate(() => ({ ticks: window.__ticks, tappedAt: window.__tappedAt }));
  const ticks = recorded.filter((tick, index, all) =>
    /^\d+$/.test(tick.text) && (index === 0 || all[index - 1].text !== tick.text));
  await context.close();
  // Tick k is due k seconds after the tap; tick 0 waits for the next frame by design.
  const drifts = ticks.slice(1).map((tick, k) => tick.at - (tappedAt + (k + 1) * 1000));
  const values = ticks.map((tick) => Number(tick.text));
  const lost = values.slice(1).reduce((sum, value, k) => sum + (values[k] - value - 1), 0);
  console.log(`Clock over ${seconds} s of a turn in real time (${ticks.length} ticks)`);
  console.log(`  first tick ${ms(ticks[0].at - tappedAt)} after the tap (the next frame)`);
  console.log(`  drift from the schedule at the last tick: ${ms(drifts.at(-1))}`);
  figure('worst drift from the schedule', Math.max(...drifts.map(Math.abs)), ms, { atMost: 5 });
  figure('ticks lost', lost + Math.max(0, seconds + 1 - ticks.length), count, { atMost: 0 });
}

// Lighthouse's mobile defaults (simulated slow 4G and 4x CPU), cold each time.
async function measureLighthouse(url) {
  const { runs, median: lhr } = await runLighthouse(url, 3);
  const score = (name) => Math.round(lhr.categories[name].score * 100);
  console.log(`Lighthouse ${lhr.lighthouseVersion}, mobile defaults, the median of ${runs.length} runs`);
  console.log(`  performance of each run: ${runs.map((run) => Math.round(run.categories.performance.score * 100)).join(', ')}`);
  figure('performance', score('performance'), count, { atLeast: 100 });
  figure('accessibility', score('accessibility'), count, { atLeast: 100 });
  figure('best practices', score('best-practices'), count, { atLeast: 100 });
  figure('SEO', score('seo'), count, { atLeast: 100 });
  figure('largest contentful paint', lhr.audits['largest-contentful-paint'].numericValue, ms, { atMost: 1500 });
  figure('total blocking time', lhr.audits['total-blocking-time'].numericValue, ms, { atMost: 100 });
  const failing = Object.values(lhr.categories).flatMap((category) => category.auditRefs)
    .map((ref) => lhr.audits[ref.id])
    .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === 'binary');
  for (const audit of failing) console.log(`  failing: ${audit.id} (${audit.title})`);
}

const plain = plainPage(dist);
printSizes(plain);
const server = await startStaticServer({ root: dist, host: '127.0.0.1', port: 0 });
const plainServer = await startStaticServer({ root: plain.root, host: '127.0.0.1', port: 0 });
const url = `http://localhost:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
try {
  const plainUrl = `http://localhost:${plainServer.address().port}/`;
  for (let run = 1; run <= runs; run += 1) {
    console.log(`Run ${run} of ${runs} (${conditions}): the game beside the plain page, taken in turn`);
    await measureVisits(browser, url, plainUrl, run);
    await measureTaps(browser, url, plainUrl, run);
  }
  await measureTapCost(browser, url, plainUrl);
  await measureDrift(browser, url);
  await measureLighthouse(url);
} finally {
  await browser.close();
  server.close();
  plainServer.close();
  plain.remove();
}
console.log(missed.length === 0 ? 'Every aim met.' : `Aims missed (${missed.length}):\n  ${missed.join('\n  ')}`);
