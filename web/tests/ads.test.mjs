// The interstitial: shown after team B's correct answer once its creative has loaded,
// closable, its texts as text and its link https only; silent when it cannot load.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  adOverlay as overlay, openGame, playUntilAd, screenshot, shown, startSite, tapArmed, toGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

test('the test ad shows after team B\'s correct answer and closes', async () => {
  const game = await openGame(site);
  const { page } = game;
  await toGame(page);
  assert.equal(await playUntilAd(page, 5), true);
  assert.match(await page.locator('[data-ad="text"]').textContent(), /TEST/);
  const image = page.locator('[data-ad="image"]');
  assert.ok(await image.evaluate((element) => element.complete && element.naturalWidth > 0));
  const link = page.locator('[data-ad="link"]');
  assert.match(await link.getAttribute('href'), /^https:\/\//);
  assert.equal(await link.getAttribute('target'), '_blank');
  assert.equal(await link.getAttribute('rel'), 'noopener noreferrer');
  await screenshot(page, 'ad');
  await tapArmed(page, page.locator('[data-ad="close"]'));
  assert.equal(await overlay(page).isVisible(), false);
  assert.equal(await shown(page, 'basla'), true, 'the game goes on');
  await game.close();
});

test('nothing is shown when the ad server cannot be reached', async () => {
  const game = await openGame(site, {
    allowFailedLoads: /\/ads\//,
    beforeLoad: (page) => page.route('**/ads/**', (route) => route.abort()),
  });
  const { page } = game;
  await toGame(page);
  assert.equal(await playUntilAd(page, 2), false);
  assert.equal(await shown(page, 'basla'), true);
  await game.close();
});

test('a creative\'s markup stays text and a link that is not https is not offered', async () => {
  const creative = {
    image: 'test-interstitial.svg',
    alt: '"><script>window.__pwned=1</script>',
    text: '<img src=x onerror=window.__pwned=1>',
    link: 'javascript:window.__pwned=1',
  };
  const game = await openGame(site, {
    beforeLoad: (page) => page.route('**/ads/**', (route) => (route.request().url().endsWith('.json')
      ? route.fulfill({ json: creative }) : route.continue())),
  });
  const { page } = game;
  await toGame(page);
  assert.equal(await playUntilAd(page, 5), true);
  assert.equal(await page.locator('[data-ad="text"]').textContent(), creative.text);
  assert.equal(await overlay(page).locator('img[src="x"], script').count(), 0);
  assert.equal(await page.locator('[data-ad="link"]').isVisible(), false);
  assert.equal(await page.locator('[data-ad="link"]').getAttribute('href'), null);
  assert.equal(await page.locator('[data-ad="link"]').getAttribute('target'), null, 'a placeholder, not a link');
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
  await game.close();
});
