// The menu screen as a player uses it: defaults, settings, about panel, sound toggle.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  field, look, op, openGame, repoRoot, runSeconds, screenshot, shown, startSite, startTurn, storage,
  text, toGame, toNewGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

const defaults = { sure: '180', pas: '1', atakimi: 'A', btakimi: 'B' };

test('every menu load writes the default settings over what was stored', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      Object.entries({ sure: '999', pas: '5', atakimi: 'old', btakimi: 'older' })
        .forEach(([key, value]) => localStorage.setItem(key, value));
    }),
  });
  assert.deepEqual(await storage(game.page), defaults);
  assert.equal(await shown(game.page, 'butonlar'), true);
  assert.equal(await shown(game.page, 'ayarlar'), false);
  assert.equal(await shown(game.page, 'hakkinda'), false);
  assert.equal(await shown(game.page, 'seskapat'), true);
  assert.equal(await shown(game.page, 'sesac'), false);
  await screenshot(game.page, 'menu');
  await game.close();
});

test('saved settings reach the game and are gone after a return to the menu', async () => {
  const game = await openGame(site);
  const { page } = game;
  await op(page, 'ayar').tap();
  assert.equal(await shown(page, 'ayarlar'), true);
  assert.equal(await shown(page, 'butonlar'), false);
  await look(page);
  assert.deepEqual(await field(page, 'dropdown').locator('option').allTextContents(),
    ['3 dakika', '3,5 dakika', '4 dakika', '4,5 dakika', '5 dakika', '5,5 dakika', '6 dakika']);
  assert.deepEqual(await field(page, 'dropdown2').locator('option').allTextContents(),
    ['0', '1', '2', '3', '4', '5', '6']);
  await field(page, 'dropdown').selectOption({ index: 4 });
  await field(page, 'dropdown2').selectOption({ index: 0 });
  await field(page, 'atakimi').fill('kurt');
  await field(page, 'btakimi').fill('aslan');
  await screenshot(page, 'settings');
  await op(page, 'kaydet').tap();
  assert.deepEqual(await storage(page), { sure: '300', pas: '0', atakimi: 'kurt', btakimi: 'aslan' });
  assert.equal(await shown(page, 'butonlar'), true);
  assert.equal(await shown(page, 'ayarlar'), false);

  await toGame(page);
  assert.equal(await text(page, 'team_name'), 'KURT');
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 0');
  assert.equal(await text(page, 'Apuan'), 'KURT = 0');
  assert.equal(await text(page, 'Bpuan'), 'ASLAN = 0');
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '299');

  await op(page, 'mainMenu').tap();
  await op(page, 'oyun').waitFor();
  assert.deepEqual(await storage(page), defaults);
  await toNewGame(page);
  assert.equal(await text(page, 'team_name'), 'A');
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '179');
  await game.close();
});

test('the about panel shows the about text as text and goes back', async () => {
  const game = await openGame(site);
  const { page } = game;
  await op(page, 'bilgi').tap();
  assert.equal(await shown(page, 'hakkinda'), true);
  assert.equal(await shown(page, 'butonlar'), false);
  const about = path.join(repoRoot, 'web/assets/about.txt');
  if (fs.existsSync(about)) {
    const paragraphs = fs.readFileSync(about, 'utf8').replace(/\r\n/g, '\n').trim()
      .split(/\n[ \t]*\n\s*/).map((paragraph) => paragraph.replace(/\s+/g, ' '));
    const shownParagraphs = (await field(page, 'hakkinda').locator('.about-text p').allTextContents())
      .map((paragraph) => paragraph.replace(/\s+/g, ' '));
    assert.deepEqual(shownParagraphs, paragraphs);
  }
  await screenshot(page, 'about');
  await op(page, 'ana_menu').tap();
  assert.equal(await shown(page, 'hakkinda'), false);
  assert.equal(await shown(page, 'butonlar'), true);
  await game.close();
});

test('the sound buttons swap: off offers on, on offers off', async () => {
  const game = await openGame(site);
  const { page } = game;
  await op(page, 'ses_kapat').tap();
  assert.equal(await shown(page, 'sesac'), true);
  assert.equal(await shown(page, 'seskapat'), false);
  await look(page);
  await op(page, 'ses_ac').tap();
  assert.equal(await shown(page, 'sesac'), false);
  assert.equal(await shown(page, 'seskapat'), true);
  await runSeconds(page, 1);
  await game.close();
});

test('the first load keeps the page\'s own menu, so what was painted stays; a later load brings a fresh copy', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => {
      window.__paints = [];
      new PerformanceObserver((list) => window.__paints.push(...list.getEntries()))
        .observe({ type: 'largest-contentful-paint', buffered: true });
      // The logo as the parser made it, before the module could run.
      new MutationObserver((records, observer) => {
        window.__logo = document.querySelector('h1.logo');
        if (window.__logo) observer.disconnect();
      }).observe(document, { childList: true, subtree: true });
    }),
  });
  const { page } = game;
  await page.waitForFunction(() => window.__paints.length > 0);
  assert.deepEqual(await page.evaluate(() => ({
    same: document.querySelector('h1.logo') === window.__logo,
    painted: window.__paints.map((entry) => entry.element === window.__logo && entry.element.isConnected),
  })), { same: true, painted: [true] }, 'the largest paint was the logo, once, and it is still the page\'s');
  await toGame(page);
  await op(page, 'mainMenu').tap();
  await op(page, 'oyun').waitFor();
  assert.deepEqual(await page.evaluate(() => ({
    fresh: document.querySelector('h1.logo') !== window.__logo,
    gone: !window.__logo.isConnected,
  })), { fresh: true, gone: true });
  await game.close();
});
