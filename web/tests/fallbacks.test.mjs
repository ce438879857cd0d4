// Whatever the browser reports about itself, play goes on: a language that is no valid
// tag upper-cases by the root locale (a valid one still decides), and browser calls
// that throw or refuse leave the game playing, silently where it must.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { look, op, openGame, saveSettings, shown, startSite, startTurn, text, toGame } from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

const languages = [
  { language: 'C', a: 'ISTANBUL', b: 'IRMAK' },  // WebKitGTK under LANG=C.UTF-8
  { language: 'C.UTF-8', a: 'ISTANBUL', b: 'IRMAK' },
  { language: 'tr_TR.UTF-8', a: 'ISTANBUL', b: 'IRMAK' },
  { language: '', a: 'ISTANBUL', b: 'IRMAK' },
  { language: 'tr', a: 'İSTANBUL', b: 'IRMAK' },
  { language: 'tr-TR', a: 'İSTANBUL', b: 'IRMAK' },
  { language: 'en-US', a: 'ISTANBUL', b: 'IRMAK' },
];

for (const { language, a, b } of languages) {
  test(`with the browser's language "${language}" the names read ${a} and ${b}`, async () => {
    const game = await openGame(site, {
      beforeLoad: (page) => page.addInitScript((value) => {
        Object.defineProperty(Navigator.prototype, 'language', { configurable: true, get: () => value });
      }, language),
    });
    const { page } = game;
    await saveSettings(page, { passes: 2, a: 'istanbul', b: 'ırmak' });
    await toGame(page);
    assert.equal(await text(page, 'team_name'), a);
    assert.equal(await text(page, 'Bpuan'), `${b} = 0`);
    assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 2');
    assert.equal(await shown(page, 'basla'), true);
    await startTurn(page);
    await op(page, 'dogru').tap();
    assert.equal(await text(page, 'Apuan'), `${a} = 1`);
    assert.equal(await text(page, 'team_name'), b);
    await game.close();
  });
}

// Each replaces one browser call by one that fails, and counts that it was called.
const failures = [
  {
    what: 'the audio context cannot be made',
    script: () => {
      window.AudioContext = class {
        constructor() {
          window.__failed = (window.__failed ?? 0) + 1;
          throw new DOMException('too many contexts', 'NotSupportedError');
        }
      };
    },
  },
  {
    what: 'the clips do not decode',
    script: () => {
      BaseAudioContext.prototype.decodeAudioData = function () {
        window.__failed = (window.__failed ?? 0) + 1;
        return Promise.reject(new DOMException('no decoder', 'EncodingError'));
      };
    },
  },
  {
    what: 'the audio refuses to resume',
    script: () => {
      // Suspended for good, as a browser that never lets this page play keeps it.
      Object.defineProperty(BaseAudioContext.prototype, 'state', { configurable: true, get: () => 'suspended' });
      AudioContext.prototype.resume = function () {
        window.__failed = (window.__failed ?? 0) + 1;
        return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
      };
    },
  },
  {
    what: 'the wake lock is refused',
    script: () => {
      Object.defineProperty(Navigator.prototype, 'wakeLock', {
        configurable: true,
        get: () => ({
          request: () => {
            window.__failed = (window.__failed ?? 0) + 1;
            return Promise.reject(new DOMException('low battery', 'NotAllowedError'));
          },
        }),
      });
    },
  },
  {
    what: 'the service worker is refused',
    script: () => {
      ServiceWorkerContainer.prototype.register = function () {
        window.__failed = (window.__failed ?? 0) + 1;
        return Promise.reject(new DOMException('refused', 'SecurityError'));
      };
    },
  },
];

for (const { what, script } of failures) {
  test(`when ${what}, the game plays on`, async () => {
    const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(script) });
    const { page } = game;
    await op(page, 'ses_kapat').tap();
    await look(page);
    await op(page, 'ses_ac').tap();
    await saveSettings(page, { a: 'kurt' });
    await toGame(page);
    assert.equal(await text(page, 'team_name'), 'KURT');
    await startTurn(page);
    assert.equal(await text(page, 'time_text'), '179');
    await op(page, 'dogru').tap();
    assert.equal(await text(page, 'Apuan'), 'KURT = 1');
    assert.ok(await page.evaluate(() => window.__failed) > 0, 'the failing call was made');
    await game.close();  // an uncaught throw or rejection would fail here
  });
}
