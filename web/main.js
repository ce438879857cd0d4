// Starts the game's WebAssembly module and, on a secure origin, the offline cache.
import createGame from './charades.js';
import './ad-link.js';

// C++ built without exceptions cannot catch a JavaScript throw (refused storage, a bad
// URL), so it calls such methods through this and reads the outcome.
function attempt(target, method, ...args) {
  try {
    return { ok: true, value: target[method](...args) };
  } catch {
    return { ok: false };
  }
}

createGame({ attempt });

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
