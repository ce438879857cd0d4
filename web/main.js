//# allFunctionsCalledOnLoad
// (The start runs nearly all of this: compiled whole as it downloads, where read.)
// Starts the game: its style sheet, script and WebAssembly module, under the addresses
// the page preloads them by (each with the revision of its content, which the build
// writes into the page). The game clears aria-busy on <body> once its menu is usable;
// until then the page's own start script (in index.html) says how the start goes, and a
// start that fails is told to it, which offers a retry.
const preloaded = (as) => document.querySelector(`link[rel="preload"][as="${as}"]`).href;
const gameScript = document.querySelector('link[rel="modulepreload"]').href;

function reportFailedStart(error) {
  console.error('Film Tahmin could not start:', error);
  document.dispatchEvent(new Event('game-start-failed'));
}

// The whole style sheet, preloaded while the page showed its first screen's own styles:
// every screen has its style before the menu answers a tap.
function applyStyleSheet() {
  const sheet = document.createElement('link');
  sheet.rel = 'stylesheet';
  sheet.href = preloaded('style');
  const applied = new Promise((resolve, reject) => {
    sheet.addEventListener('load', resolve, { once: true });
    sheet.addEventListener('error', () => reject(new Error(`${sheet.href}: not loaded`)), { once: true });
  });
  document.head.append(sheet);
  return applied;
}

// The module from the network or the worker's cache, compiled as it arrives. The
// runtime's own lines are warnings (some Emscripten versions make them errors; the page
// reports a failed start itself, once).
function runtimeOptions() {
  return {
    printErr: (text) => console.warn(text),
    instantiateWasm(imports, receive) {
      const address = preloaded('fetch');
      fetch(address, { credentials: 'same-origin' }).then((response) => {
        if (!response.ok) throw new Error(`${address}: ${response.status}`);
        return WebAssembly.instantiateStreaming(response, imports);
      }).then(({ instance, module }) => receive(instance, module)).catch(reportFailedStart);
      return {};
    },
  };
}

// Imported here rather than at the top, so that a script that fails to load is reported too.
Promise.all([import(gameScript), applyStyleSheet()])
  .then(([{ default: createGame }]) => createGame(runtimeOptions()))
  .catch(reportFailedStart);

// A page the worker does not serve (a first visit) asks it to, once it holds the game,
// naming the module it started with: the worker takes over a page of its own build only
// (sw.js). Asked while the page is on show: a page in the back-forward cache asks when
// it is back.
async function askWorkerToTakeOver() {
  const registration = await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) registration.active.postMessage({ takeOver: preloaded('fetch') });
}

// Once the menu is usable (the game clears aria-busy, which the page may have set to
// false meanwhile): the web font (the page is drawn in the system's font until then)
// and the service worker, whose download of the whole game would otherwise share the
// network and the thread with the start.
const watch = new MutationObserver(() => {
  if (document.body.hasAttribute('aria-busy')) return;
  watch.disconnect();
  const font = document.createElement('link');
  font.rel = 'stylesheet';
  font.href = 'assets/fonts/font.css';
  // Every face at once, not when a text first needs it: a network lost later then costs
  // no letter, where no worker serves the page (a plain LAN address) or where one does
  // not serve its fonts (WebKit, for a page it took over).
  font.addEventListener('load', () => {
    for (const face of document.fonts) face.load().catch(() => {});
  });
  document.head.append(font);
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').then(askWorkerToTakeOver).catch(() => {});
  }
});
watch.observe(document.body, { attributes: true, attributeFilter: ['aria-busy'] });
