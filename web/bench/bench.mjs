// `make bench`: prints the web build's figures (sizes; load times, taps and pictures
// beside a plain page with the same screens, measured in turn in one run; clock drift;
// Lighthouse). It asserts nothing: each figure is printed
// beside its aim, a missed aim is marked, and the missed ones are listed at the end.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../tools/StaticServer.mjs';
import { chromiumArgs, phone } from '../tests/harness.mjs';
import { plainPage } from './plainPage.mjs';
import { runLighthouse } from './lighthouse.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = process.env.DIST_DIR ?? path.resolve(here, '../../build/web/dist');
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const times = (value) => `${value.toFixed(2)}x`;
const count = (value) => String(value);

// Prints a figure beside its aim ({ atMost } or { atLeast }, in the figure's unit).
const missed = [];
function figure(label, value, format, aim) {
  const met = aim.atMost !== undefined ? value <= aim.atMost : value >= aim.atLeast;
  const wanted = aim.atMost !== undefined ? `<= ${format(aim.atMost)}` : `>= ${format(aim.atLeast)}`;
  if (!met) missed.push(`${label}: ${format(value)}, aim ${wanted}`);
  console.log(`  ${label.padEnd(44)} ${format(value).padStart(10)}   aim ${wanted.padEnd(12)}${met ? '' : ' MISSED'}`);
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(path.join(dist, file))).length;  // the server's level
}

function printSizes() {
  const shell = ['index.html', 'style.css', 'main.js', 'charades.js', 'charades.wasm', 'charades.rest.wasm', 'manifest.webmanifest'];
  const fonts = fs.readdirSync(path.join(dist, 'assets/fonts'))
    .filter((name) => /\.(css|woff2)$/.test(name)).map((name) => `assets/fonts/${name}`);
  const shellBytes = shell.reduce((sum, file) => sum + gzipSize(file), 0);
  const fontBytes = fonts.reduce((sum, file) => sum + gzipSize(file), 0);
  const films = fs.readdirSync(path.join(dist, 'assets/films')).filter((name) => name.endsWith('.svg')).map((name) => `assets/films/${name}`);
  const filmBytes = films.map(gzipSize);
  console.log('Files of the build, gzip');
  for (const file of shell) console.log(`  ${file.padEnd(22)} ${kb(gzipSize(file))}`);
  console.log(`  shell                    ${kb(shellBytes)}`);
  console.log(`  fonts (css, every face)  ${kb(fontBytes)}`);
  console.log(`  pictures: ${films.length}, ${kb(filmBytes.reduce((a, b) => a + b, 0))} in all, ` +
    `${kb(Math.max(...filmBytes))} the largest, ${kb(filmBytes.reduce((a, b) => a + b, 0) / films.length)} on average`);
}

// Says on the console when the menu became usable: the module ran the menu's start-up
// (it writes the stored settings, cleared before the page starts, so a warm load has
// really run the module) and its play button is on show; with it, how many requests
// the page had made and what they transferred. The console, because waiting on the
// page with the test tool would run the tool's own scripts on the page's (slowed)
// thread while it loads.
const menuUsable = 'menu usable at ';
function watchForMenu(mark) {
  localStorage.clear();
  const check = () => {
    const play = document.querySelector('[data-op="oyun"]');
    if (localStorage.getItem('sure') === '180' && play && play.offsetParent !== null) {
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      const bytes = entries.reduce((sum, entry) => sum + entry.transferSize, 0);
      console.debug(`${mark}${performance.now()} ${entries.length} ${bytes}`);
    } else {
      requestAnimationFrame(check);
    }
  };
  requestAnimationFrame(check);
}

async function throttle(page, { cpu = 4, network = true } = {}) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', slowNetwork);
  }
  return cdp;
}

// The time to a usable menu, and the requests and bytes before it.
async function timeToMenu(page, url) {
  const usable = page.waitForEvent('console', {
    predicate: (message) => message.text().startsWith(menuUsable), timeout: 60000,
  });
  await page.goto(url);
  const [at, requests, bytes] = (await usable).text().slice(menuUsable.length).split(' ').map(Number);
  return { at, requests, bytes };
}

// A first visit (cold: a fresh context, nothing cached) and a reload at once as its
// menu became usable (warm: what the first visit cached, its storage cleared).
async function visit(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'allow' });
  await context.addInitScript(watchForMenu, menuUsable);
  const page = await context.newPage();
  await throttle(page);
  const cold = await timeToMenu(page, url);
  const warm = await timeToMenu(page, url);
  await page.waitForLoadState('networkidle');
  await context.close();
  return { cold, warm };
}

// Both pages visited in turn, so that the machine's load weighs on both alike.
async function measureLoads(browser, url, plainUrl) {
  const runs = 5;
  const visits = { game: [], plain: [] };
  for (let run = 0; run < runs; run += 1) {
    visits.game.push(await visit(browser, url));
    visits.plain.push(await visit(browser, plainUrl));
  }
  const [gameFirst, plainFirst] = [visits.game[0].cold, visits.plain[0].cold];
  console.log('Before the menu is usable, a cold load (as the play server sends them: Brotli copies, else gzip)');
  console.log(`  the game: ${gameFirst.requests} requests, ${kb(gameFirst.bytes)}; ` +
    `the plain page: ${plainFirst.requests} requests, ${kb(plainFirst.bytes)}`);
  console.log(`Navigation to a usable menu (CPU 4x slower, 1.6 Mbit/s, 150 ms), median of ${runs}, taken in turn`);
  const at = (loads, kind) => median(loads.map((load) => load[kind].at));
  const [coldGame, coldPlain] = [at(visits.game, 'cold'), at(visits.plain, 'cold')];
  const [warmGame, warmPlain] = [at(visits.game, 'warm'), at(visits.plain, 'warm')];
  console.log(`  cold: the game ${ms(coldGame)}, the plain page ${ms(coldPlain)}`);
  figure('cold, the game against the plain page', coldGame / coldPlain, times, { atMost: 1.3 });
  console.log(`  warm (reloaded at once, storage cleared): the game ${ms(warmGame)}, the plain page ${ms(warmPlain)}`);
  figure('warm, the game against the plain page', warmGame / warmPlain, times, { atMost: 1.0 });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

// From the touch that starts a tap on correct or pass to the frame presented after
// its click ran: the task after the next animation frame's callbacks runs once that
// frame's rendering is done. For a pass, also to the frame that shows the new picture
// decoded.
function watchTaps() {
  window.__taps = [];
  window.__pictures = [];
  let touched = 0;
  const presented = (since, record) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => record.push(performance.now() - since);
    channel.port2.postMessage(null);
  });
  window.addEventListener('touchstart', (event) => { touched = event.timeStamp; }, true);
  window.addEventListener('click', (event) => {
    const control = event.target.closest?.('[data-op="pas"], [data-op="dogru"]');
    if (!control) return;
    const since = touched;
    presented(since, window.__taps);
    if (control.dataset.op !== 'pas') return;
    const picture = document.querySelector('[data-field="randomImage"]');
    picture.decode().catch(() => {}).then(() => presented(since, window.__pictures));
  });
}

// One page on its game screen, throttled, with six passes a turn, ready to tap.
async function gameScreen(browser, url) {
  const context = await browser.newContext(phone);
  await context.route('**/ads/**', (route) => route.abort());  // no overlay over the buttons
  await context.addInitScript(watchTaps);
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  await page.locator('[data-op="ayar"]').tap();
  await page.locator('[data-field="dropdown2"]').selectOption({ index: 6 });
  await page.locator('[data-op="kaydet"]').tap();
  await page.locator('[data-op="oyun"]').tap();
  await page.locator('[data-op="GameStart"]').tap();
  const centre = async (operation) => {
    const box = await page.locator(`[data-op="${operation}"]`).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  const [pass, correct] = [await centre('pas'), await centre('dogru')];
  await page.locator('[data-op="dogru"]').tap();
  const start = await centre('GameStart');
  await throttle(page, { network: false });
  await page.evaluate(() => { window.__taps = []; window.__pictures = []; });
  let taps = 0;
  let passes = 0;
  let passesThisTurn = 0;
  let running = false;
  // Taps as a quick player makes them, a quarter of a second after the last one's
  // frame, straight on the button (no test-tool checks on the page's thread between).
  const tap = async ({ x, y }, isPass) => {
    await page.touchscreen.tap(x, y);
    taps += 1;
    passes += isPass ? 1 : 0;
    await page.waitForFunction(([t, p]) => window.__taps.length >= t && window.__pictures.length >= p, [taps, passes]);
    await sleep(250);
  };
  return {
    // The next tap of a turn (started first when none runs): six passes, then correct.
    async next() {
      if (!running) {
        await page.touchscreen.tap(start.x, start.y);
        await page.locator('[data-op="pas"]').waitFor();
        await sleep(250);
        [running, passesThisTurn] = [true, 6];
      }
      if (passesThisTurn > 0) {
        passesThisTurn -= 1;
        await tap(pass, true);
      } else {
        running = false;
        await tap(correct, false);
      }
    },
    results: () => page.evaluate(() => ({ taps: window.__taps, pictures: window.__pictures })),
    close: () => context.close(),
  };
}

// Both pages tapped in turn, one tap each, so that the machine's load weighs on both.
async function measureTaps(browser, url, plainUrl) {
  const tapCount = 210;
  const game = await gameScreen(browser, url);
  const plain = await gameScreen(browser, plainUrl);
  for (let tap = 0; tap < tapCount; tap += 1) {
    await game.next();
    await plain.next();
  }
  const [ours, theirs] = [await game.results(), await plain.results()];
  await game.close();
  await plain.close();
  const line = (label, values) => `${label} median ${ms(median(values))}, p95 ${ms(percentile(values, 0.95))}`;
  console.log(`Tap on correct or pass to the next presented frame (CPU 4x slower, ${ours.taps.length} and ${theirs.taps.length} taps, in turn)`);
  console.log(`  ${line('the game', ours.taps)}; ${line('the plain page', theirs.taps)}`);
  console.log(`  median against the plain page ${times(median(ours.taps) / median(theirs.taps))}`);
  figure('tap to next frame, p95, against the plain page',
    percentile(ours.taps, 0.95) / percentile(theirs.taps, 0.95), times, { atMost: 1.1 });
  console.log(`Tap on pass to its new picture on screen (${ours.pictures.length} and ${theirs.pictures.length} passes)`);
  console.log(`  ${line('the game', ours.pictures)}; ${line('the plain page', theirs.pictures)}`);
  console.log(`  p95 against the plain page ${times(percentile(ours.pictures, 0.95) / percentile(theirs.pictures, 0.95))}`);
  figure('tap to new picture, median, against the plain page',
    median(ours.pictures) / median(theirs.pictures), times, { atMost: 1.0 });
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
  const context = await browser.newContext(phone);
  await context.route('**/ads/**', (route) => route.abort());
  await context.addInitScript(watchTicks);
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  await page.locator('[data-op="oyun"]').tap();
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
  figure('performance', score('performance'), count, { atLeast: 95 });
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

printSizes();
const server = await startStaticServer({ root: dist, host: '127.0.0.1', port: 0 });
const plain = plainPage(dist);
const plainServer = await startStaticServer({ root: plain.root, host: '127.0.0.1', port: 0 });
const url = `http://localhost:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
try {
  const plainUrl = `http://localhost:${plainServer.address().port}/`;
  await measureLoads(browser, url, plainUrl);
  await measureTaps(browser, url, plainUrl);
  await measureDrift(browser, url);
  await measureLighthouse(url);
} finally {
  await browser.close();
  server.close();
  plainServer.close();
  plain.remove();
}
console.log(missed.length === 0 ? 'Every aim met.' : `Aims missed (${missed.length}):\n  ${missed.join('\n  ')}`);
