// The record of a kept game, and records this version cannot read, each of which is
// dropped (interruptions.test.mjs) and makes a start of its own here.
export const keptKey = 'film-tahmin-kept-game';
export const readableKeptGame = { version: 1, turnSeconds: 240, passes: 2, teamA: 'kurt', teamB: 'aslan', pointsA: 1, pointsB: 0, turns: 1 };
export const unreadableKeptGames = [
  { what: 'a later version', record: JSON.stringify({ ...readableKeptGame, version: 2 }) },
  { what: 'no version', record: JSON.stringify({ ...readableKeptGame, version: undefined }) },
  { what: 'a score that is text', record: JSON.stringify({ ...readableKeptGame, pointsA: '1' }) },
  { what: 'a score out of range', record: JSON.stringify({ ...readableKeptGame, pointsB: 2 ** 31 }) },
  { what: 'a missing name', record: JSON.stringify({ ...readableKeptGame, teamB: undefined }) },
  { what: 'not JSON', record: '{"version":1,' },
  { what: 'not an object', record: '1' },
];
const keeping = (record) => `sessionStorage.setItem(${JSON.stringify(keptKey)}, ${JSON.stringify(record)});`;

// The ways a start of the game can go, each as a script a page runs before its own
// (a function, or its text): the start-up takes another path in each. tools/start-up-profile.mjs records what
// each start runs; module-parts.test.mjs checks that none needs the module's rest.
// (A start with a kept game to offer is made by playing, in both.)
export const starts = {
  fresh: () => {},
  'storage refused': () => {
    for (const name of ['localStorage', 'sessionStorage']) {
      Object.defineProperty(window, name, { get() { throw new DOMException('refused', 'SecurityError'); } });
    }
  },
  'storage full': () => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  },
  'no audio, no wake lock': () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
    Object.defineProperty(Navigator.prototype, 'wakeLock', { get: () => undefined });
  },
  'a hidden tab': () => {
    Object.defineProperty(Document.prototype, 'hidden', { get: () => true });
    Object.defineProperty(Document.prototype, 'visibilityState', { get: () => 'hidden' });
  },
  ...Object.fromEntries(unreadableKeptGames.map(({ what, record }) => [`a kept game of ${what}`, keeping(record)])),
};

// A start whose menu does not fit its layout contract, which the start-up reports
// (faults.test.mjs checks the report and that play goes on).
export const faultyStart = () => {
  document.addEventListener('readystatechange', () => {
    const entry = document.querySelector('input[data-field="atakimi"]');
    const paragraph = document.createElement('p');
    paragraph.dataset.field = 'atakimi';
    entry?.replaceWith(paragraph);
  }, { once: true });
};

// A point scored, so that the next start offers the kept game.
export const scorePoint = ['oyun', 'GameStart', 'dogru'];
