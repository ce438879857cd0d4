// The game as a party meets it on real phones, at every size from a small phone at
// 200 % zoom to a tablet, upright and sideways: a quick double tap never falls through
// to the control that comes in the tapped one's place, the score panel covers nothing
// a turn needs, every text reads against what is really painted behind it, a spent
// "Pas" looks and says so, the hand-over shows whose turn it is, and no state scrolls
// the page.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  adOverlay, field, handOverMs, look, op, runSeconds, saveSettings, shown, startSite, startTurn, text, toGame,
} from './harness.mjs';
import {
  assertLayout, assertNoScroll, everyState, openAt, sizes, teamBToTheAd,
} from './party-states.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// A few sizes at a time.
describe('every state at every size', { concurrency: 4 }, () => {
  for (const size of sizes) {
    test(`${size.name} (${size.width}x${size.height}): every state fits, reads and covers nothing a turn needs`, () => everyState(site, size));
  }
});

// Before the web font arrives (a first visit's first moments, or a font that fails), the
// menu's texts are in a wider fallback font: still no state of the menu scrolls the page
// or covers a control, at any size.
describe('the menu before its font, at every size', { concurrency: 4 }, () => {
  for (const size of sizes) {
    test(`${size.name} (${size.width}x${size.height}): menu, panels and the kept game fit in the fallback font`, async () => {
      const game = await openAt(site, size, {
        withoutFont: true, allowFailedLoads: /\/fonts\//,
        beforeLoad: (page) => page.route(/\/fonts\/.*\.woff2/, (route) => route.abort()),
      });
      const { page } = game;
      const where = (state) => `${size.width}x${size.height} ${state}, fallback font`;
      const check = async (state) => { await assertNoScroll(page, where(state)); await assertLayout(page, where(state)); };
      await check('menu');
      for (const [opens, closes, state] of [['ayar', 'kaydet', 'settings'], ['bilgi', 'ana_menu', 'about']]) {
        await op(page, opens).tap();
        await check(state);
        await look(page);
        await op(page, closes).tap();
        await look(page);
      }
      await toGame(page);
      await startTurn(page);
      await look(page);
      await op(page, 'dogru').tap();
      await startTurn(page);
      await page.reload();
      await field(page, 'kayitli_oyun').waitFor();
      await check('menu with the kept game');
      await op(page, 'oyun').tap();
      await look(page);
      await check('new game?');
      assert.equal(await page.evaluate(() => [...document.fonts].some((face) => face.status === 'loaded')), false,
        'no web font reached the page');
      await game.close();
    });
  }
});

// Quick taps 150 ms apart by the page's clock (which stamps the page's events): the
// later ones land where the next control comes.
async function tapsAt(page, locator, count = 2) {
  const box = await locator.boundingBox();
  for (let tap = 0; tap < count; tap += 1) {
    if (tap > 0) await page.clock.runFor(150);
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  }
}

// What the menu and the game show after a quick double tap, each an undo of the other
// panel's opening: the panel open, or the menu back with the music still on.
const menuNow = async (page) => ({
  menu: await shown(page, 'butonlar'), settings: await shown(page, 'ayarlar'), about: await shown(page, 'hakkinda'),
  music: await shown(page, 'seskapat'),
});
const turnNow = async (page) => ({
  handOver: await field(page, 'basla').isVisible(), turn: await field(page, 'start_time').isVisible(),
  passes: await text(page, 'pas_isim'), scores: `${await text(page, 'Apuan')} ${await text(page, 'Bpuan')}`,
});

describe('quick taps at every size', { concurrency: 4 }, () => {
  for (const size of sizes) {
    test(`${size.name} (${size.width}x${size.height}): a double or triple tap never lands on what comes in the tapped control's place; "Pas, Pas" counts twice`, async () => {
      const game = await openAt(site, size);
      const { page } = game;
      const panel = { menu: false, music: true };
      for (const [opens, closes, open] of [['ayar', 'kaydet', 'settings'], ['bilgi', 'ana_menu', 'about']]) {
        await tapsAt(page, op(page, opens));
        assert.deepEqual(await menuNow(page), { settings: false, about: false, ...panel, [open]: true },
          `both taps on the button that opens the ${open}: the ${open} open`);
        await look(page);
        await tapsAt(page, op(page, closes));
        assert.deepEqual(await menuNow(page), { menu: true, settings: false, about: false, music: true },
          `both taps on the ${open}'s own button: the menu back, the music on`);
        await look(page);
      }

      await saveSettings(page, { passes: 3 });
      await look(page);
      await tapsAt(page, op(page, 'oyun'));
      await field(page, 'basla').waitFor();
      await look(page);
      await tapsAt(page, op(page, 'GameStart'));
      const turn = { handOver: false, turn: true, passes: 'PAS HAKKI = 3', scores: 'A = 0 B = 0' };
      assert.deepEqual(await turnNow(page), turn, 'two taps on "Başla": the turn, no pass spent');
      await look(page);
      await tapsAt(page, op(page, 'pas'));
      assert.equal(await text(page, 'pas_isim'), 'PAS HAKKI = 1', 'both quick taps on Pas count');

      await runSeconds(page, 180);
      assert.equal(await field(page, 'dialog_panel').isVisible(), true, 'the time-up');
      await tapsAt(page, op(page, 'devam_et'), 3);
      assert.deepEqual([await field(page, 'basla').isVisible(), await field(page, 'start_time').isVisible()], [true, false],
        'neither the second nor the third tap on "Devam" starts a turn');
      await page.clock.runFor(handOverMs);
      await page.clock.runFor(handOverMs);
      // The ad that comes up under a double tap on team B's "Doğru" stays, whatever of
      // it lies where Doğru was (at some sizes its "Kapat").
      const address = page.url();
      await teamBToTheAd(page, (at) => tapsAt(at, op(at, 'dogru')));
      assert.deepEqual([await adOverlay(page).isVisible(), page.url()], [true, address], 'the ad stays, and no link opened');
      await look(page);
      await tapsAt(page, page.locator('[data-ad="close"]'), 3);
      assert.equal(await adOverlay(page).isVisible(), false, 'the ad closed');
      assert.deepEqual([await field(page, 'basla').isVisible(), await field(page, 'start_time').isVisible()], [true, false],
        'neither the second nor the third tap on "Kapat" starts a turn');

      await startTurn(page);
      await look(page);
      const [a, b] = [await text(page, 'Apuan'), await text(page, 'Bpuan')].map((score) => Number(score.split('= ')[1]));
      await tapsAt(page, op(page, 'dogru'));
      assert.deepEqual(await turnNow(page), { handOver: true, turn: false, passes: 'PAS HAKKI = 3', scores: `A = ${a + 1} B = ${b}` },
        'two taps on team A\'s "Doğru": one point, and no turn starts');
      await game.close();
    });
  }
});

// The control a touch began on is the only one it may reach: a dialog that came up under
// a finger pressed on "Doğru" takes nothing from that touch, even where the engine sends
// the click to what is under the finger when it lifts (as phones' browsers may).
test('a touch that began before the time-up takes nothing from its dialog', async () => {
  const game = await openAt(site, sizes[3]);
  const { page } = game;
  await toGame(page);
  await startTurn(page);
  await runSeconds(page, 177);
  await op(page, 'dogru').dispatchEvent('pointerdown');
  await runSeconds(page, 3);
  assert.equal(await field(page, 'dialog_panel').isVisible(), true, 'the time-up came while the finger was down');
  await op(page, 'devam_et').dispatchEvent('click');
  assert.equal(await field(page, 'dialog_panel').isVisible(), true, 'the dialog stays: its "Devam" was not there when the touch began');
  await op(page, 'devam_et').tap();
  assert.equal(await field(page, 'basla').isVisible(), true, 'a tap of its own closes it');
  await game.close();
});

// High contrast: every control keeps an edge of its own.
test('in forced colours every control has a visible edge', async () => {
  const game = await openAt(site, sizes[3]);
  const { page } = game;
  await page.emulateMedia({ forcedColors: 'active' });
  await toGame(page);
  await startTurn(page);
  const edges = await page.evaluate(() => [...document.querySelectorAll('[data-screen="oyun"] button')]
    .filter((button) => button.checkVisibility())
    .map((button) => {
      const style = getComputedStyle(button);
      return [button.dataset.op, style.borderTopStyle !== 'none' && parseFloat(style.borderTopWidth) >= 1 ? 'edge' : 'none'];
    }));
  assert.deepEqual(edges.map(([name]) => name).sort(), ['dogru', 'mainMenu', 'pas', 'skor', 'stop']);
  assert.deepEqual(edges.filter(([, edge]) => edge !== 'edge'), [], 'each has a border');
  await game.close();
});
