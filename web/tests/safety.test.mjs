// What players type stays text; the layout fits long names and any orientation; the
// game plays on when storage is refused; the layout has every field the game needs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  field, op, openGame, repoRoot, saveSettings, screenshot, startSite, startTurn, storage, text,
  toGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// Every control on show is big enough and inside the viewport (the game screen's
// also within its height: nothing to scroll to in the middle of a turn).
async function assertFits(page, { vertical = false } = {}) {
  const { scrollWidth, width, height } = await page.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth, width: window.innerWidth, height: window.innerHeight,
  }));
  assert.ok(scrollWidth <= width, `no sideways scroll (${scrollWidth} > ${width})`);
  for (const control of await page.locator('[data-op]:visible').all()) {
    const box = await control.boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= width + 0.5, `control inside the screen: ${JSON.stringify(box)}`);
    assert.ok(box.height >= 47.9 && box.width >= 47.9, `big enough to hit: ${JSON.stringify(box)}`);
    if (vertical) assert.ok(box.y >= 0 && box.y + box.height <= height + 0.5, `control above the bottom: ${JSON.stringify(box)}`);
  }
}

test('a team name made of markup shows as text and runs nothing', async () => {
  const game = await openGame(site);
  const { page } = game;
  const name = '<img src=x onerror=window.__pwned=1>';
  await saveSettings(page, { a: name, b: '<b>bold</b>' });
  await toGame(page);
  const upper = name.toLocaleUpperCase('tr-TR');
  assert.equal(await text(page, 'team_name'), upper);
  assert.equal(await text(page, 'Apuan'), `${upper} = 0`);
  assert.equal(await field(page, 'team_name').locator('*').count(), 0);
  assert.equal(await page.locator('[data-screen="oyun"] b, [data-screen="oyun"] img[src="x"]').count(), 0);
  await startTurn(page);
  await op(page, 'dogru').tap();
  assert.equal(await text(page, 'team_name'), '<B>BOLD</B>');
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
  await game.close();
});

test('team names are upper-cased by the device language: istanbul becomes İSTANBUL', async () => {
  const game = await openGame(site);
  const { page } = game;
  await saveSettings(page, { a: 'istanbul', b: 'ırmak' });
  await toGame(page);
  assert.equal(await text(page, 'team_name'), 'İSTANBUL');
  assert.equal(await text(page, 'Bpuan'), 'IRMAK = 0');
  await game.close();
});

test('team names of 40+ characters neither overflow nor push controls off screen', async () => {
  const game = await openGame(site);
  const { page } = game;
  const long = 'Çok Uzun Adlı Takımımızın Kaptanı Ve Arkadaşları Gerçekten';
  await saveSettings(page, { a: long, b: `${long}${long}`, passes: 2 });
  await toGame(page);
  await startTurn(page);
  await assertFits(page, { vertical: true });
  await screenshot(page, 'long-team-names');
  await op(page, 'skor').tap();
  await assertFits(page, { vertical: true });
  await screenshot(page, 'long-team-names-scores');
  await game.close();
});

test('the game plays sideways and the controls stay on screen', async () => {
  const game = await openGame(site, { contextOptions: { viewport: { width: 844, height: 390 } } });
  const { page } = game;
  await assertFits(page);
  await screenshot(page, 'landscape-menu');
  await toGame(page);
  await startTurn(page);
  await assertFits(page, { vertical: true });
  await screenshot(page, 'landscape-running');
  await game.close();
});

test('a desktop browser plays with the mouse', async () => {
  const game = await openGame(site, {
    contextOptions: { viewport: { width: 1280, height: 800 }, hasTouch: false, isMobile: false, deviceScaleFactor: 1 },
  });
  const { page } = game;
  await screenshot(page, 'desktop-menu');
  await op(page, 'oyun').click();
  await op(page, 'GameStart').click();
  await page.clock.runFor(50);
  await assertFits(page, { vertical: true });
  await screenshot(page, 'desktop-running');
  await op(page, 'dogru').click();
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  await game.close();
});

test('with storage refused the game keeps playing on what was saved', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('refused', 'SecurityError'); },
      });
    }),
  });
  const { page } = game;
  await saveSettings(page, { a: 'kurt', passes: 4 });
  await toGame(page);
  assert.equal(await text(page, 'team_name'), 'KURT');
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 4');
  await game.close();
});

test('with storage full the game keeps playing on what was saved', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    }),
  });
  const { page } = game;
  await saveSettings(page, { time: 2, b: 'aslan' });
  await toGame(page);
  assert.equal(await text(page, 'Bpuan'), 'ASLAN = 0');
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '239');
  await game.close();
});

// A visit before this one left its settings; now every write fails. What the game
// reads back must be what it wrote this visit, never the older value still stored.
test('with storage full over older settings the game reads back what it saved', async () => {
  const game = await openGame(site, {
    beforeLoad: (page) => page.addInitScript(() => {
      Object.entries({ sure: '360', pas: '6', atakimi: 'eski', btakimi: 'daha eski' })
        .forEach(([key, value]) => localStorage.setItem(key, value));
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    }),
  });
  const { page } = game;
  await saveSettings(page, { time: 2, passes: 3, a: 'kurt', b: 'aslan' });
  await toGame(page);
  assert.equal(await text(page, 'Apuan'), 'KURT = 0');
  assert.equal(await text(page, 'Bpuan'), 'ASLAN = 0');
  assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 3');
  await startTurn(page);
  assert.equal(await text(page, 'time_text'), '239');
  assert.deepEqual(await storage(page), { sure: '360', pas: '6', atakimi: 'eski', btakimi: 'daha eski' },
    'the older settings are still what storage holds');
  await game.close();
});

// The field names of a controller's layout contract, read from its source.
function contractFields(file) {
  const source = fs.readFileSync(path.join(repoRoot, file), 'utf8');
  const fields = source.slice(source.indexOf('.fields'), source.indexOf('.operations'));
  return [...fields.matchAll(/FIELD\((\w+)\)/g)].map((match) => match[1]);
}

test('the layout has every field of both screens', async () => {
  const game = await openGame(site);
  const { page } = game;
  const inScreen = (screen, name) =>
    page.locator(`[data-screen="${screen}"] [data-field="${name}"]`).count();
  for (const name of contractFields('menu/menu_kontrol.cpp')) {
    assert.equal(await inScreen('menu', name), 1, `menu field ${name}`);
  }
  await toGame(page);
  for (const name of contractFields('game/Start_Game.cpp')) {
    assert.equal(await inScreen('oyun', name), 1, `game field ${name}`);
  }
  assert.equal(await page.locator('[data-screen="oyun"]').getAttribute('data-sprite-count'), '349');
  // A missing field is reported on the console, which would fail this test on close.
  await game.close();
});
