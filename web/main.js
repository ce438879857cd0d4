// Starts the game's WebAssembly module and, on a secure origin, the offline cache.
// Until the game has started, the page says so (aria-busy on <body>, which the game
// clears) and its controls do nothing; a start that fails, or has not finished after a
// few seconds, says so and offers a retry.

// A start on a slow line takes a second or two; past this it has failed or stalled.
const startPatienceMs = 6000;

// The game's script and module, under the addresses the page preloads them by (each
// with the revision of its content, which the build writes into the page). The module
// comes in two parts: the functions the start-up runs, preloaded, and the rest, fetched
// once the first part has arrived, so that the menu does not wait for it.
const preloaded = (rel) => document.querySelector(`link[rel="${rel}"]`);
const gameScript = preloaded('modulepreload').href;
const gameModule = preloaded('preload').href;
const gameModuleRest = new URL(preloaded('preload').dataset.rest, document.baseURI).href;

// Started: the game has cleared aria-busy (its menu is usable) and the rest has arrived.
let menuUsable = false;
let restArrived = false;
const started = () => menuUsable && restArrived;

// The game's own files fetched past every cache (the worker's and the browser's), so
// the next start gets fresh copies; then the page starts again. Meanwhile the message
// looks busy, as a second tap does nothing.
async function retryStart(event) {
  event.currentTarget.closest('[data-start-failure]').setAttribute('aria-busy', 'true');
  const signal = AbortSignal.timeout(startPatienceMs);
  await Promise.allSettled([gameScript, gameModule, gameModuleRest].map(
    async (file) => (await fetch(file, { cache: 'reload', signal })).arrayBuffer()));
  location.reload();
}

// No longer busy, so screen readers take the message; the game may still start late,
// which takes the message away.
function showStartFailure() {
  const message = document.querySelector('[data-start-failure]');
  if (started() || !message.hidden) return;
  document.body.setAttribute('aria-busy', 'false');
  message.hidden = false;
  const retry = message.querySelector('button');
  retry.addEventListener('click', retryStart, { once: true });
  retry.focus();
}

function hideStartFailureOnceStarted() {
  if (!started()) return;
  document.querySelector('[data-start-failure]').hidden = true;
  document.body.removeAttribute('aria-busy');
}

function reportFailedStart(error) {
  console.error('Film Tahmin could not start:', error);
  showStartFailure();
}

setTimeout(showStartFailure, startPatienceMs);

// A module part from the network or the worker's cache, compiled as it arrives.
async function instantiate(address, imports) {
  const response = await fetch(address, { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${address}: ${response.status}`);
  return WebAssembly.instantiateStreaming(response, imports);
}

// Between a usable menu and the rest's arrival, what would run in the game waits, in
// order, and runs once the rest is there: events are stopped before any listener hears
// them and dispatched again (so that each listener still decides on them as they
// happen), and other callbacks (timers, promises) are calls of the module's one entry
// point for them.
const heldEvents = ['pointerdown', 'pointerup', 'pointercancel', 'click', 'keydown', 'keyup', 'change', 'input', 'focusin'];
let held = null;

function holdEvent(event) {
  if (!event.isTrusted || event.target.closest?.('[data-start-failure]')) return;
  event.stopImmediatePropagation();
  // A key's press still activates its button; the click it makes waits too.
  if (event.type !== 'keydown' && event.cancelable) event.preventDefault();
  const { target, type } = event;
  held.push(() => target.dispatchEvent(new event.constructor(type, event)));
}

function holdUntilRestArrives() {
  if (restArrived) return;
  held = [];
  for (const type of heldEvents) window.addEventListener(type, holdEvent, true);
}

function runHeld() {
  if (!held) return;
  for (const type of heldEvents) window.removeEventListener(type, holdEvent, true);
  const waiting = held;
  held = null;
  for (const run of waiting) {
    try {
      run();
    } catch (error) {
      setTimeout(() => { throw error; });  // reported as its own task would have been
    }
  }
}

// Should the start-up reach a function of the rest before it arrived (a path no test
// takes), the rest is fetched there and then, synchronously: slower, never wrong.
function restNow(primary) {
  // For the game's developers: the build's list of what the start-up runs is behind.
  console.error('Film Tahmin: the start-up needed the rest of the module before it arrived; '
    + 'run web/tools/start-up-profile.mjs');
  const request = new XMLHttpRequest();
  request.open('GET', gameModuleRest, false);
  request.overrideMimeType('text/plain; charset=x-user-defined');
  request.send();
  if (request.status !== 200) throw new Error(`${gameModuleRest}: ${request.status}`);
  const bytes = Uint8Array.from(request.responseText, (character) => character.charCodeAt(0) & 0xff);
  new WebAssembly.Instance(new WebAssembly.Module(bytes), { primary });
}

// The runtime's options: its own lines are warnings (some Emscripten versions make them
// errors; the page reports a failed start itself, once); the first part is
// instantiated here, with a stand-in for each function of the rest, which the rest
// replaces in the table when it arrives.
function runtimeOptions() {
  let primary = null;
  let table = null;
  const standIn = (slot) => (...args) => {
    if (!restArrived) restNow(primary);
    restArrived = true;
    return table.get(slot)(...args);
  };
  const arrived = () => {
    restArrived = true;
    runHeld();
    hideStartFailureOnceStarted();
  };
  const options = {
    printErr: (text) => console.warn(text),
    instantiateWasm(imports, receive) {
      const placeholder = new Proxy({}, { get: (_, slot) => standIn(Number(slot)) });
      instantiate(gameModule, { ...imports, placeholder }).then(({ instance, module }) => {
        primary = instance.exports;
        table = Object.values(primary).find((value) => value instanceof WebAssembly.Table);
        instantiate(gameModuleRest, { primary }).then(arrived, reportFailedStart);
        receive(instance, module);
      }).catch(reportFailedStart);
      return {};
    },
    // The callbacks' entry point, wrapped before the start-up makes any callback.
    onRuntimeInitialized() {
      const dispatch = options.dispatchCallback;
      options.dispatchCallback = (id, argument) => (held
        ? held.push(() => dispatch(id, argument))
        : dispatch(id, argument));
    },
  };
  return options;
}

// Imported here rather than at the top, so that a module that fails to load is reported too.
import(gameScript).then(({ default: createGame }) => createGame(runtimeOptions())).catch(reportFailedStart);

// A page the worker does not serve (a first visit) asks it to, once it holds the game,
// naming the module it started with: the worker takes over a page of its own build only
// (sw.js). Asked while the page is on show: a page in the back-forward cache asks when
// it is back.
async function askWorkerToTakeOver() {
  const registration = await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) registration.active.postMessage({ takeOver: gameModule });
}

// Once the menu is usable (the game clears aria-busy, which the page may have set to
// false meanwhile): the web font (the page is drawn in the system's font until
// then) and the service worker, whose download of the whole game would otherwise
// share the network and the thread with the start.
function whenMenuUsable(then) {
  const body = document.body;
  const watch = new MutationObserver(() => {
    if (body.hasAttribute('aria-busy')) return;
    watch.disconnect();
    menuUsable = true;
    then();
  });
  watch.observe(body, { attributes: true, attributeFilter: ['aria-busy'] });
}

whenMenuUsable(() => {
  holdUntilRestArrives();
  hideStartFailureOnceStarted();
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
