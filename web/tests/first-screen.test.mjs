// The page's first screen needs no style sheet: what it can show before the game has
// started (the menu, its panels, the sound button, the offer of a kept game, what the
// start says) looks the same, at every size, with its own style alone as with the whole
// sheet too; and the build takes a rule into the page by what it can apply to, so that
// a rule added for the menu is there and one for another screen is not.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { distDir, openGameModuleHeld, startSite } from './harness.mjs';
import { firstScreenStyle } from '../tools/first-screen-style.mjs';

const sizes = [[390, 844], [844, 390], [360, 300], [844, 250], [250, 600]];

// What the first screen can come to show, each made by hand (the game has not started).
const states = {
  'the menu': () => {},
  'the settings': () => {
    document.querySelector('[data-field="butonlar"]').hidden = true;
    document.querySelector('[data-field="ayarlar"]').hidden = false;
  },
  'the about text': () => {
    document.querySelector('[data-field="butonlar"]').hidden = true;
    document.querySelector('[data-field="hakkinda"]').hidden = false;
  },
  'the sound off, a kept game offered': () => {
    document.querySelector('[data-field="seskapat"]').hidden = true;
    document.querySelector('[data-field="sesac"]').hidden = false;
    document.querySelector('[data-field="kayitli_oyun"]').hidden = false;
  },
  'the game coming': () => { document.querySelector('[data-start-coming]').hidden = false; },
  'the start failed': () => {
    document.body.setAttribute('aria-busy', 'false');
    document.querySelector('[data-start-failure]').hidden = false;
  },
};

test('what the first screen shows looks the same with its own style alone', async () => {
  const site = await startSite();
  const game = await openGameModuleHeld(site);
  const { page } = game;
  // Closed whatever happens, so that a failure ends the test rather than hang it.
  try {
    const sheet = page.locator('link[rel="stylesheet"][href*="style.css"]');
    await sheet.evaluate((link) => link.sheet ?? new Promise((resolve) => link.addEventListener('load', resolve)));
    const looks = async (disabled) => {
      await sheet.evaluate((link, off) => { link.disabled = off; }, disabled);
      return page.screenshot({ animations: 'disabled', caret: 'hide' });
    };
    for (const [name, show] of Object.entries(states)) {
      await page.evaluate(show);
      for (const [width, height] of sizes) {
        await page.setViewportSize({ width, height });
        assert.ok((await looks(true)).equals(await looks(false)), `${name} at ${width}x${height}`);
      }
    }
  } finally {
    game.release();
    await game.close();
    await site.close();
  }
});

test('a rule comes into the page by what it can apply to on the first screen', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-screen-'));
  try {
    const page = fs.readFileSync(path.join(distDir, 'index.html'), 'utf8')
      .replace(/<style>[\s\S]*?<\/style>\s*<link rel="preload" href="style\.css[^"]*" as="style">/,
        '<link rel="stylesheet" href="style.css">');
    fs.writeFileSync(path.join(folder, 'index.html'), page);
    const added = {
      '.menu .logo span:last-child{letter-spacing:0.31em}': true,
      '@media (min-width:9999px){.sound .button{outline-offset:31px}}': true,
      '[data-op]:focus-visible{outline-width:31px}': true,
      '.game .clock::after{content:"31"}': false,
      '.ad-box > .ad-tag{letter-spacing:0.31em}': false,
      '@media (min-width:9999px){.turn .answers{gap:31px}}': false,
    };
    const sheet = fs.readFileSync(path.join(distDir, 'style.css'), 'utf8');
    fs.writeFileSync(path.join(folder, 'style.css'), `${sheet}\n${Object.keys(added).join('\n')}\n`);
    firstScreenStyle(folder);
    const inline = fs.readFileSync(path.join(folder, 'index.html'), 'utf8').match(/<style>([\s\S]*?)<\/style>/)[1];
    assert.deepEqual(Object.fromEntries(Object.keys(added).map((rule) => [rule, inline.includes(rule)])), added);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
