// Starts the game's WebAssembly module and, on a secure origin, the offline cache.
// Until the game has started, the page says so (aria-busy on <body>, which the game
// clears) and its controls do nothing; a start that fails is reported.
import createGame from './charades.js';

createGame().catch((error) => {
  console.error('Film Tahmin could not start:', error);
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
