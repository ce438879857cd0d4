// Visits of a page, measured from the page itself (on the console, so that the test
// tool runs nothing on the page's slowed thread while it loads): its first contentful
// paint, the frame that shows its menu usable with the menu's start-up run (the stored
// settings written), and, for a first visit, "Oyna" tapped that moment and the frame
// that shows the game screen with its style in place: the first tap answered. Each
// with the bytes that had arrived by then.
import { phone } from '../tests/harness.mjs';
import { throttle } from './throttle.mjs';

const mark = 'bench: ';

// Runs in the page before its own scripts.
function watchStart(prefix) {
  localStorage.clear();  // so that the menu's start-up is seen to write it
  const report = (what, values) => console.debug(`${prefix}${JSON.stringify({ what, ...values })}`);
  const bytesBy = (at) => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .filter((entry) => entry.responseEnd <= at).reduce((sum, entry) => sum + entry.transferSize, 0);
  // The task after the next frame's callbacks runs once that frame is rendered.
  const afterFrame = (then) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => then(performance.now());
    channel.port2.postMessage(null);
  });
  const shown = (element) => element !== null && element.closest('[hidden]') === null;
  const styled = () => [...document.querySelectorAll('link[rel="stylesheet"]')]
    .every((link) => link.sheet !== null && matchMedia(link.media || 'all').matches);
  const whenFrameShows = (check, then) => {
    const look = () => (check() ? afterFrame(then) : requestAnimationFrame(look));
    requestAnimationFrame(look);
  };
  new PerformanceObserver((list) => {
    const paint = list.getEntriesByName('first-contentful-paint')[0];
    if (paint) report('paint', { at: paint.startTime });
  }).observe({ type: 'paint', buffered: true });
  whenFrameShows(() => {
    const play = document.querySelector('[data-op="oyun"]');
    return !document.body?.hasAttribute('aria-busy') && shown(play) && localStorage.getItem('sure') === '180';
  }, (at) => {
    const box = document.querySelector('[data-op="oyun"]').getBoundingClientRect();
    report('menu', { at, bytes: bytesBy(at), x: box.x + box.width / 2, y: box.y + box.height / 2 });
    whenFrameShows(() => shown(document.querySelector('[data-field="basla"]')) && styled(),
      (answered) => report('answered', { at: answered, bytes: bytesBy(answered) }));
  });
}

// The page's reports, by what they report, once `last` has come; each also to
// `onReport` as it comes.
function reports(page, last, onReport = () => {}) {
  const seen = {};
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${last} within a minute`)), 60_000);
    page.on('console', (message) => {
      if (!message.text().startsWith(mark)) return;
      const report = JSON.parse(message.text().slice(mark.length));
      seen[report.what] = report;
      onReport(report);
      if (report.what === last) {
        clearTimeout(timer);
        resolve(seen);
      }
    });
  });
}

// A first visit (a fresh context, nothing cached), "Oyna" tapped the moment its menu
// shows; then, once the page has settled (the worker, where there is one, has kept the
// game), a new tab of the same browser: the same caches and worker.
export async function visit(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'allow' });
  await context.addInitScript(watchStart, mark);
  const page = await context.newPage();
  await throttle(page);
  const first = reports(page, 'answered', (report) => {
    if (report.what === 'menu') page.touchscreen.tap(report.x, report.y).catch(() => {});
  });
  await page.goto(url);
  const cold = await first;
  await page.waitForLoadState('networkidle');
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker?.getRegistration();
    const worker = registration?.installing ?? registration?.waiting;
    if (!worker) return;
    await new Promise((resolve) => worker.addEventListener('statechange', () => {
      if (['activated', 'redundant'].includes(worker.state)) resolve();
    }));
  });
  const tab = await context.newPage();
  await throttle(tab);
  const later = reports(tab, 'menu');
  await tab.goto(url);
  const newTab = await later;
  await context.close();
  return {
    paint: cold.paint.at,
    menu: cold.menu.at,
    answered: cold.answered.at,
    bytes: cold.answered.bytes,
    newTab: newTab.menu.at,
  };
}
