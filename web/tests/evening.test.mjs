// The evening around the game in the browser: no film twice over a thousand draws of
// the page's own random source (a reload and the menu between them), the players'
// choice to let films come back kept across menus, an ending that names its winner,
// and the summary shared as a picture.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  closeAdIfShown, field, look, op, openGame, saveSettings, shown, startSite, startTurn, text, toGame,
  toNewGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

const films = 349;

// A point for the team on turn, `turns` times; the interstitial a point brings up closed.
async function pointsFor(page, turns) {
  for (let turn = 0; turn < turns; turn += 1) {
    await startTurn(page);
    await look(page);
    await op(page, 'dogru').tap();
    await closeAdIfShown(page);
  }
}
// The control clicked at once, as a click with no touch: quick, and judged like a tap.
const click = (page, name) => page.evaluate((op) => {
  [...document.querySelectorAll(`[data-op="${op}"]`)].find((control) => control.checkVisibility()).click();
}, name);

test('a thousand draws show no film twice until all have been shown', async () => {
  const game = await openGame(site);
  const { page } = game;
  await saveSettings(page, { passes: 6 });
  await look(page);
  await toGame(page);
  const shownTitles = [];
  const seen = async () => shownTitles.push(await text(page, 'film_isim'));
  while (shownTitles.length < 1000) {
    await page.clock.runFor(750);
    await click(page, 'GameStart');
    await seen();
    await page.clock.runFor(750);
    for (let pass = 0; pass < 6 && shownTitles.length < 1000; pass += 1) {
      await click(page, 'pas');
      await seen();
    }
    await page.clock.runFor(750);  // a click on another control than the last, a moment on
    await click(page, 'dogru');
    await closeAdIfShown(page);
    if (shownTitles.length === 500) {
      // Midway, the page goes away and the game comes back: the deck goes on.
      await page.reload();
      await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
      await op(page, 'oyunaDon').tap();
      await field(page, 'basla').waitFor();
    }
  }
  for (let round = 0; round + films <= shownTitles.length; round += films) {
    assert.equal(new Set(shownTitles.slice(round, round + films)).size, films, `the draws from ${round} on`);
  }
  await game.close();
});

test('films that may come back, and the ending, are kept across menus; the winner is named', async () => {
  const game = await openGame(site);
  const { page } = game;
  await op(page, 'ayar').tap();
  await look(page);
  assert.deepEqual([await field(page, 'tekrar_yok').inputValue(), await field(page, 'oyun_sonu').inputValue()],
    ['Evet', 'Yok'], 'no film twice and no ending, at first');
  await field(page, 'tekrar_yok').selectOption({ index: 1 });
  await field(page, 'oyun_sonu').selectOption({ index: 1 });
  await op(page, 'kaydet').tap();
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('filmTekrar'), localStorage.getItem('oyunSonu')]),
    ['1', '3']);
  await page.reload();
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  assert.deepEqual([await field(page, 'tekrar_yok').inputValue(), await field(page, 'oyun_sonu').inputValue()],
    ['Hayır', '3 puan'], 'the choices outlast the menu');

  await toGame(page);
  await pointsFor(page, 5);
  assert.equal(await shown(page, 'kazanan'), true, 'team A reached 3');
  assert.deepEqual([await text(page, 'kazanan_adi'), await text(page, 'kazanan_skor')], ['A kazandı!', 'A 3 - 2 B']);
  assert.match(await text(page, 'kazanan_ozet'), /^1\. .+ — A · bildi · \d+ sn · pas yok\n/);
  await look(page);
  await op(page, 'yeniden').tap();
  await field(page, 'basla').waitFor();
  assert.deepEqual([await shown(page, 'kazanan'), await text(page, 'Apuan')], [false, 'A = 0'], 'a new game');
  await game.close();
});

test('the summary is shared as a PNG picture, or saved where the browser shares no files', async () => {
  const cases = [
    { how: 'shared', script: () => {
      window.__shared = [];
      navigator.canShare = (data) => Array.isArray(data.files);
      navigator.share = async (data) => {
        const file = data.files[0];
        const bytes = new Uint8Array(await file.arrayBuffer());
        const title = data.title.replace(/[\u2066-\u2069]/g, '');  // the names' isolating marks
        window.__shared.push({ title, name: file.name, type: file.type, signature: [...bytes.slice(1, 4)] });
      };
    } },
    { how: 'saved', script: () => { delete Navigator.prototype.canShare; } },
  ];
  for (const { how, script } of cases) {
    const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(script) });
    const { page } = game;
    await toGame(page);
    await startTurn(page);
    await look(page);
    await op(page, 'dogru').tap();
    await look(page);
    await op(page, 'skor').tap();
    await op(page, 'ozet').tap();
    assert.match(await text(page, 'ozet_metni'), /^1\. .+ — A · bildi/, `${how}: the summary`);
    await look(page);
    const saved = how === 'saved' ? page.waitForEvent('download') : null;
    await field(page, 'ozet_panel').locator('[data-op="paylas"]').tap();
    if (saved) {
      const download = await saved;
      assert.equal(download.suggestedFilename(), 'film-tahmin.png');
      const bytes = await (await download.createReadStream()).toArray();
      assert.equal(Buffer.concat(bytes).subarray(1, 4).toString(), 'PNG', 'a PNG file');
    } else {
      await page.waitForFunction(() => window.__shared.length > 0);
      assert.deepEqual(await page.evaluate(() => window.__shared), [{
        title: 'Film Tahmin · A 1 - 0 B', name: 'film-tahmin.png', type: 'image/png', signature: [80, 78, 71],
      }]);
    }
    await op(page, 'ozetKapat').tap();
    assert.equal(await shown(page, 'ozet_panel'), false);
    await game.close();
  }
});

test('the main menu after a win offers no game back', async () => {
  const game = await openGame(site);
  const { page } = game;
  await saveSettings(page, { passes: 1 });
  await look(page);
  await op(page, 'ayar').tap();
  await look(page);
  await field(page, 'oyun_sonu').selectOption({ index: 1 });
  await op(page, 'kaydet').tap();
  await look(page);
  await toGame(page);
  await pointsFor(page, 5);
  await look(page);
  await op(page, 'mainMenu').tap();
  assert.equal(await shown(page, 'kayitli_oyun'), false);
  await toNewGame(page);
  await game.close();
});
