// Taps on the game screen, as a quick player makes them: from the touch that starts a
// tap on "Pas" or "Doğru" to the frame presented after its click ran (the task after the
// next animation frame's callbacks runs once that frame is rendered), and for a pass
// also to the frame that shows its new picture decoded.
import { setTimeout as sleep } from 'node:timers/promises';
import { handOverMs, phone } from '../tests/harness.mjs';
import { throttle } from './throttle.mjs';

function watchTaps() {
  window.__taps = [];
  window.__pictures = [];
  let touched = 0;
  // Said on the console, so that the test tool need not look on the page's thread.
  const presented = (since, record) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      if (record === window.__taps) performance.mark('bench-presented');
      record.push(performance.now() - since);
      console.debug(`bench: ${window.__taps.length} ${window.__pictures.length}`);
    };
    channel.port2.postMessage(null);
  });
  window.addEventListener('touchstart', (event) => {
    touched = event.timeStamp;
    performance.mark('bench-touch');  // for a trace of the tap (tapCost.mjs)
  }, true);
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

// A quick player's pause between taps; a control that just came on show (the game
// screen's, a turn's, the hand-over's) takes taps only once it has armed, so the player
// waits for that first, on the plain page too.
const paceMs = 250;
const armedMs = handOverMs;

// Once the page has said it has presented `taps` taps' frames and `pictures` pictures.
function presented(page, taps, pictures) {
  return page.waitForEvent('console', {
    predicate: (message) => {
      const [mark, t, p] = message.text().split(' ');
      return mark === 'bench:' && Number(t) >= taps && Number(p) >= pictures;
    },
  });
}

// A page of its own on the game screen between turns, `watch` run in it before its own
// scripts.
export async function openGameScreen(browser, url, watch) {
  const context = await browser.newContext(phone);
  await context.route('**/ads/**', (route) => route.abort());  // no overlay over the buttons
  await context.addInitScript(watch);
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  await page.locator('[data-op="oyun"]').tap();
  await page.locator('[data-op="GameStart"]').waitFor();
  return { context, page };
}

// One page on its game screen between turns, throttled, ready to tap.
export async function gameScreen(browser, url) {
  const { context, page } = await openGameScreen(browser, url, watchTaps);
  await sleep(armedMs);
  const centre = async (operation) => {
    const box = await page.locator(`[data-op="${operation}"]`).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  const start = await centre('GameStart');
  await page.touchscreen.tap(start.x, start.y);
  await page.locator('[data-op="pas"]').waitFor();
  const [pass, correct] = [await centre('pas'), await centre('dogru')];
  await sleep(armedMs);
  await page.locator('[data-op="dogru"]').tap();
  await page.locator('[data-op="GameStart"]').waitFor();
  await sleep(paceMs);
  await throttle(page, { network: false });
  await page.evaluate(() => { window.__taps = []; window.__pictures = []; });
  let taps = 0;
  let passes = 0;
  // Straight on the button, with no test-tool checks on the page's thread in between.
  const tap = async ({ x, y }, isPass) => {
    taps += 1;
    passes += isPass ? 1 : 0;
    const done = presented(page, taps, passes);
    await page.touchscreen.tap(x, y);
    await done;
    await sleep(paceMs);
  };
  return {
    page,
    // A turn: started, one pass, then correct.
    async turn() {
      await sleep(armedMs - paceMs);  // the last tap's pause was part of it
      await page.touchscreen.tap(start.x, start.y);
      await page.locator('[data-op="pas"]').waitFor();
      await sleep(armedMs);
      await tap(pass, true);
      await tap(correct, false);
    },
    results: () => page.evaluate(() => ({ taps: window.__taps, pictures: window.__pictures })),
    close: () => context.close(),
  };
}
