// `make bench`: prints the web build's figures (sizes, load times against a plain page,
// tap latency, clock drift, Lighthouse). It asserts nothing: each figure is printed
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
  const shell = ['index.html', 'style.css', 'main.js', 'charades.js', 'charades.wasm', 'manifest.webmanifest'];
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
// (it writes the stored settings) and its play button is on show. The console, because
// waiting on the page with the test tool would run the tool's own scripts on the
// page's (slowed) thread while it loads.
const menuUsable = 'menu usable at ';
function watchForMenu(mark) {
  localStorage.clear();
  const check = () => {
    const play = document.querySelector('[data-op="oyun"]');
    if (localStorage.getItem('sure') === '180' && play && play.offsetParent !== null) {
      console.debug(mark + performance.now());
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

async function timeToMenu(page, url) {
  const usable = page.waitForEvent('console', {
    predicate: (message) => message.text().startsWith(menuUsable), timeout: 60000,
  });
  await page.goto(url);
  return Number((await usable).text().slice(menuUsable.length));
}

// What one cold load transferred (encoded bytes, so gzip where the server gzips), by kind.
function transferTally(cdp) {
  const requests = new Map();
  cdp.on('Network.responseReceived', (event) =>
    requests.set(event.requestId, { type: event.type, url: event.response.url, bytes: 0 }));
  cdp.on('Network.loadingFinished', (event) => {
    const request = requests.get(event.requestId);
    if (request) request.bytes = event.encodedDataLength;
  });
  return () => {
    const kinds = { shell: 0, font: 0, sounds: 0, pictures: 0, other: 0 };
    for (const { type, url, bytes } of requests.values()) {
      if (type === 'Font' || url.endsWith('/font.css')) kinds.font += bytes;
      else if (url.endsWith('.mp3')) kinds.sounds += bytes;
      else if (type === 'Image') kinds.pictures += bytes;
      else if (['Document', 'Stylesheet', 'Script', 'Manifest'].includes(type) || url.endsWith('.wasm')) kinds.shell += bytes;
      else kinds.other += bytes;
    }
    return kinds;
  };
}

// The median time to a usable menu over `runs` cold first visits, and what the first
// one transferred.
async function coldLoads(browser, url, runs) {
  const results = [];
  let bytes = null;
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext({ ...phone, serviceWorkers: 'allow' });
    await context.addInitScript(watchForMenu, menuUsable);
    const page = await context.newPage();
    const cdp = await throttle(page);
    const tally = transferTally(cdp);
    results.push(await timeToMenu(page, url));
    await page.waitForLoadState('networkidle');
    bytes ??= tally();
    await context.close();
  }
  return { cold: median(results), bytes };
}

async function warmLoads(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'allow' });
  await context.addInitScript(watchForMenu, menuUsable);
  const page = await context.newPage();
  await throttle(page);
  await timeToMenu(page, url);
  // The service worker precaches the game; warm loads come from it.
  await page.waitForFunction(async () => (await caches.keys()).length > 0 &&
    (await navigator.serviceWorker.ready).active.state === 'activated', null, { timeout: 120000 });
  const warmTimes = [];
  for (let run = 0; run < 5; run += 1) warmTimes.push(await timeToMenu(page, url));
  await context.close();
  return median(warmTimes);
}

async function measureLoads(browser, url, plainUrl) {
  const { cold, bytes } = await coldLoads(browser, url, 3);
  const { cold: plain } = await coldLoads(browser, plainUrl, 3);
  const warm = await warmLoads(browser, url);
  console.log('Bytes a cold load of the menu transferred (as the play server sends them: Brotli copies, else gzip)');
  figure('shell (HTML, CSS, JS, wasm, manifest)', bytes.shell, kb, { atMost: 64 * 1024 });
  figure('shell with font', bytes.shell + bytes.font, kb, { atMost: 100 * 1024 });
  console.log(`  font ${kb(bytes.font)}, sounds ${kb(bytes.sounds)}, pictures ${kb(bytes.pictures)}, other ${kb(bytes.other)}`);
  console.log('Navigation to a usable menu (CPU 4x slower, 1.6 Mbit/s, 150 ms), median of 3');
  figure('cold, the game', cold, ms, { atMost: 1000 });
  console.log(`  cold, a plain page with the same menu       ${ms(plain).padStart(10)}   (no WebAssembly)`);
  figure('cold, the game against the plain page', cold / plain, times, { atMost: 1.3 });
  figure('warm, from the service worker (median of 5)', warm, ms, { atMost: 300 });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

// From the touch that starts a tap to the next animation frame after its click ran.
function watchTaps() {
  window.__taps = [];
  let touched = 0;
  window.addEventListener('touchstart', (event) => { touched = event.timeStamp; }, true);
  window.addEventListener('click', (event) => {
    if (!event.target.closest('[data-op="pas"], [data-op="dogru"]')) return;
    requestAnimationFrame(() => window.__taps.push(performance.now() - touched));
  });
}

// Taps as a quick player makes them, a quarter of a second after the last one's frame,
// straight on the button (no test-tool checks on the page's thread in between).
async function measureTaps(browser, url) {
  const tapCount = 200;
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
  await page.evaluate(() => { window.__taps = []; });
  let measured = 0;
  const tap = async ({ x, y }) => {
    await page.touchscreen.tap(x, y);
    measured += 1;
    await page.waitForFunction((count) => window.__taps.length >= count, measured);
    await sleep(250);
  };
  while (measured < tapCount) {
    await page.touchscreen.tap(start.x, start.y);
    await page.locator('[data-op="pas"]').waitFor();
    await sleep(250);
    for (let passes = 0; passes < 6 && measured < tapCount; passes += 1) await tap(pass);
    if (measured < tapCount) await tap(correct);
  }
  const taps = await page.evaluate(() => window.__taps);
  await context.close();
  console.log(`Tap on correct or pass to the next frame (CPU 4x slower, ${taps.length} taps)`);
  console.log(`  median ${ms(median(taps))}`);
  figure('tap to next frame, p95', percentile(taps, 0.95), ms, { atMost: 40 });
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
  await measureLoads(browser, url, `http://localhost:${plainServer.address().port}/`);
  await measureTaps(browser, url);
  await measureDrift(browser, url);
  await measureLighthouse(url);
} finally {
  await browser.close();
  server.close();
  plainServer.close();
  plain.remove();
}
console.log(missed.length === 0 ? 'Every aim met.' : `Aims missed (${missed.length}):\n  ${missed.join('\n  ')}`);
