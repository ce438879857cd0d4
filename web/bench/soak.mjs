// `make soak`, browser half: one long session in Chromium on the faked clock, 500
// turns and 300 trips to the menu and back (passes, pauses, scores, time-ups, settings,
// the interstitial after team B's points). The page's DOM nodes, event listeners, JS
// heap after garbage collection and WebAssembly memory are taken once the game has
// warmed up (50 turns) and again at the end, in the same state; each is printed beside
// its aim, no more than 10 % above where it started, and the heap every 100 turns
// between. It asserts nothing (a missed aim is marked and the exit code says so).
import { performance } from 'node:perf_hooks';
import {
  adOverlay, closeAdIfShown, field, op, openGame, runSeconds, saveSettings, startSite, startTurn, toGame,
} from '../tests/harness.mjs';

const turns = 500;
const menuTrips = 300;
const growthAim = 0.10;
const warmUpTurns = 50;

// Keeps a hold of every WebAssembly memory the page's module instantiates, to read its size.
function holdWasmMemories() {
  window.soakMemories = [];
  const keep = (result) => {
    const { exports } = result.instance ?? result;
    window.soakMemories.push(...Object.values(exports).filter((value) => value instanceof WebAssembly.Memory));
    return result;
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
  }
}

// What the page holds, after the collector has run.
async function sample(page, cdp) {
  for (let pass = 0; pass < 3; pass += 1) await cdp.send('HeapProfiler.collectGarbage');
  const counters = await cdp.send('Memory.getDOMCounters');
  const heap = await cdp.send('Runtime.getHeapUsage');
  return {
    'DOM nodes': counters.nodes,
    'event listeners': counters.jsEventListeners,
    'JS heap after GC (bytes)': heap.usedSize,
    'WebAssembly memory (bytes)': await page.evaluate(
      () => window.soakMemories.reduce((sum, memory) => sum + memory.buffer.byteLength, 0)),
  };
}

// One turn of team `turn % 2`: passes and pauses now and then, every tenth turn run to
// its time-up, the others ended by a correct answer (after which team B's may bring
// the interstitial, which the player closes).
async function playTurn(page, turn) {
  await startTurn(page);
  if (turn % 3 === 0) await op(page, 'pas').tap();
  if (turn % 7 === 0) {
    await op(page, 'stop').tap();
    await op(page, 'againPlay').tap();
  }
  if (turn % 5 === 0) await op(page, 'skor').tap();
  if (turn % 10 === 9) {
    await runSeconds(page, 361);  // the longest turn there is
    await op(page, 'devam_et').tap();
  } else {
    await runSeconds(page, turn % 4);
    await op(page, 'dogru').tap();
  }
  await closeAdIfShown(page);
  if (await field(page, 'skor_panel').isVisible()) await op(page, 'skor').tap();
}

// To the menu and back, now and then through the settings or the about panel.
async function menuTrip(page, trip) {
  await op(page, 'mainMenu').tap();
  if (trip % 4 === 1) await saveSettings(page, { time: trip % 7, passes: trip % 7, a: `kurt ${trip}`, b: 'aslan' });
  if (trip % 4 === 2) {
    await op(page, 'bilgi').tap();
    await op(page, 'ana_menu').tap();
  }
  if (trip % 4 === 3) {
    await op(page, 'ses_kapat').tap();
    await op(page, 'ses_ac').tap();
  }
  await toGame(page);
}

function printFigures(start, end) {
  let missed = 0;
  console.log(`\nA browser session of ${turns} turns and ${menuTrips} menu trips (Chromium, faked clock)`);
  console.log(`  ${'figure'.padEnd(28)} ${'start'.padStart(12)} ${'end'.padStart(12)} ${'change'.padStart(9)}   aim`);
  for (const name of Object.keys(start)) {
    const change = (end[name] - start[name]) / start[name];
    const met = change <= growthAim;
    if (!met) missed += 1;
    console.log(`  ${name.padEnd(28)} ${String(start[name]).padStart(12)} ${String(end[name]).padStart(12)} `
      + `${`${(change * 100).toFixed(1)} %`.padStart(9)}   <= +${growthAim * 100} %${met ? '' : ' MISSED'}`);
  }
  return missed;
}

const site = await startSite();
let missed = 1;
try {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(holdWasmMemories) });
  const { page } = game;
  const cdp = await page.context().newCDPSession(page);
  await toGame(page);
  // Warmed up as long as the browser takes to settle: its compiled code and its capped
  // buffers of performance entries grow over the first 50 turns or so (about 10 % of
  // the JS heap from a start after 10 turns), then stay.
  for (let turn = 0; turn < warmUpTurns; turn += 1) {
    await playTurn(page, turn);
    if (turn % 5 === 4) await menuTrip(page, turn);
  }
  const start = await sample(page, cdp);
  const heap = (figures) => figures['JS heap after GC (bytes)'];
  const heapAlong = [heap(start)];
  const began = performance.now();
  let trips = 1;
  let lap = performance.now();
  for (let turn = 0; turn < turns; turn += 1) {
    await playTurn(page, turn);
    for (; trips <= Math.floor(((turn + 1) * menuTrips) / turns); trips += 1) await menuTrip(page, trips);
    if ((turn + 1) % 100 === 0 && turn + 1 < turns) heapAlong.push(heap(await sample(page, cdp)));
    if ((turn + 1) % 50 === 0) {
      console.error(`  ${turn + 1} turns, ${trips - 1} menu trips (${((performance.now() - lap) / 1000).toFixed(0)} s)`);
      lap = performance.now();
    }
  }
  // The same state as at the start: the game screen between turns, no ad up.
  if (await adOverlay(page).isVisible()) await closeAdIfShown(page);
  const end = await sample(page, cdp);
  const seconds = (performance.now() - began) / 1000;
  missed = printFigures(start, end);
  console.log(`  JS heap after GC every 100 turns: ${[...heapAlong, heap(end)].join(', ')}`);
  console.log(`  (${turns} turns and ${trips - 1} menu trips in ${seconds.toFixed(0)} s, after ${warmUpTurns} turns to warm up)`);
  await game.close();
} finally {
  await site.close();
}
process.exitCode = missed === 0 ? 0 : 1;
