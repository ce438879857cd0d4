// Starts the game's WebAssembly module and, on a secure origin, the offline cache.
// Until the game has started, the page says so (aria-busy on <body>, which the game
// clears) and its controls do nothing; a start that fails, or has not finished after a
// few seconds, says so and offers a retry.

// A start on a slow line takes a second or two; past this it has failed or stalled.
const startPatienceMs = 6000;

// The game's script and module, under the addresses the page preloads them by (each
// with the revision of its content, which the build writes into the page).
const preloaded = (rel) => document.querySelector(`link[rel="${rel}"]`).href;
const gameScript = preloaded('modulepreload');
const gameModule = preloaded('preload');

// The game's own files fetched past every cache (the worker's and the browser's), so
// the next start gets fresh copies; then the page starts again. Meanwhile the message
// looks busy, as a second tap does nothing.
async function retryStart(event) {
  event.currentTarget.closest('[data-start-failure]').setAttribute('aria-busy', 'true');
  const signal = AbortSignal.timeout(startPatienceMs);
  await Promise.allSettled([gameScript, gameModule].map(
    async (file) => (await fetch(file, { cache: 'reload', signal })).arrayBuffer()));
  location.reload();
}

// No longer busy, so screen readers take the message; the game may still start late,
// which takes the message away.
function showStartFailure() {
  const message = document.querySelector('[data-start-failure]');
  if (!document.body.hasAttribute('aria-busy') || !message.hidden) return;
  document.body.setAttribute('aria-busy', 'false');
  message.hidden = false;
  const retry = message.querySelector('button');
  retry.addEventListener('click', retryStart, { once: true });
  retry.focus();
  new MutationObserver((changes, observer) => {
    if (document.body.hasAttribute('aria-busy')) return;
    message.hidden = true;
    observer.disconnect();
  }).observe(document.body, { attributes: true, attributeFilter: ['aria-busy'] });
}

setTimeout(showStartFailure, startPatienceMs);
// Imported here rather than at the top, so that a module that fails to load is reported too.
// The runtime's own lines are warnings (some Emscripten versions make them errors): the
// page reports a failed start itself, once. The module is fetched by its preloaded
// address, so the preload's copy is the one used.
const runtimeOptions = { printErr: (text) => console.warn(text), locateFile: () => gameModule };
import(gameScript).then(({ default: createGame }) => createGame(runtimeOptions)).catch((error) => {
  console.error('Film Tahmin could not start:', error);
  showStartFailure();
});

// Once the menu is usable: the web font (the page is drawn in the system's font until
// then) and the service worker, whose download of the whole game would otherwise
// share the network and the thread with the start.
function whenMenuUsable(then) {
  const body = document.body;
  const watch = new MutationObserver(() => {
    if (body.hasAttribute('aria-busy')) return;
    watch.disconnect();
    then();
  });
  watch.observe(body, { attributes: true, attributeFilter: ['aria-busy'] });
}

whenMenuUsable(() => {
  const font = document.createElement('link');
  font.rel = 'stylesheet';
  font.href = 'assets/fonts/font.css';
  document.head.append(font);
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
});
