// The record of a kept game, and records this version cannot read, each of which is
// dropped (interruptions.test.mjs) and makes a start of its own here.
export const keptKey = 'film-tahmin-kept-game';
export const readableKeptGame = 'kept game 3\nturnSeconds 240\npasses 2\nteamA kurt\nteamB aslan\ntarget 0\npointsA 1\npointsB 0\nturns 1\nfilm 17 1 12 0\n';
// A longer evening's: names of every kind of letter, turns guessed and timed out, an ending.
const longEvening = 'kept game 3\nturnSeconds 210\npasses 3\nteamA istanbul kurtları\nteamB çılgın gölgeler \\\\ ve\\nöğretmenler\ntarget 10\npointsA 1\npointsB 1\nturns 4\nfilm 17 1 12 0\nfilm 3 0 210 3\nfilm 200 0 190 1\nfilm 348 1 5 2\n';
const changed = (from, to) => readableKeptGame.replace(from, to);
export const unreadableKeptGames = [
  { what: 'a later version', record: changed('kept game 3', 'kept game 4') },
  { what: 'an older version', record: 'kept game 2\nturnSeconds 240\npasses 2\nteamA kurt\nteamB aslan\npointsA 1\npointsB 0\nturns 1\n' },
  { what: 'an earlier version', record: JSON.stringify({ version: 1, turnSeconds: 240, passes: 2, teamA: 'kurt', teamB: 'aslan', pointsA: 1, pointsB: 0, turns: 1 }) },
  { what: 'a score that is text', record: changed('pointsA 1', 'pointsA one') },
  { what: 'a score out of range', record: changed('pointsB 0', `pointsB ${2 ** 31}`) },
  { what: 'a score no game reaches', record: changed('pointsA 1', `pointsA ${2 ** 31 - 1}`) },
  { what: 'a missing name', record: changed('teamB aslan\n', '') },
  { what: 'a name too long', record: changed('teamB aslan', `teamB ${'x'.repeat(41)}`) },
  { what: 'a turn the menu does not offer', record: changed('turnSeconds 240', 'turnSeconds 1') },
  { what: 'cut short', record: readableKeptGame.slice(0, 30) },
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
  'a kept game of a long evening': keeping(longEvening),
  // The page stopped as it put the game back: the start drops it and reports it.
  'a kept game that never came back': `${keeping(readableKeptGame)} sessionStorage.setItem('film-tahmin-putting-back', '1');`,
};
// What a start reports on the console, by its name, when that is its point.
export const startReports = {
  'a kept game that never came back': /the kept game never finished being put back/,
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

// A point scored, so that the next start offers the kept game; each tap after the last
// one's screen has armed.
export const scorePoint = ['oyun', 'GameStart', 'dogru'];
export const armedMs = 750;
