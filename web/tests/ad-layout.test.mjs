// Whatever an interstitial's creative holds (a long text, one without a break, marks
// stacked high, an image far taller, wider or larger than the screen), on every
// screen from a small phone to a tablet, upright or sideways: its close control
// "Kapat" stays on screen, uncovered and big enough, takes the keyboard's focus, and a
// tap or Enter on it closes the overlay, after which the game goes on.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  adOverlay, field, look, op, openGame, playUntilAd, screenshot, startSite, startTurn, text, toGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

const screens = [
  { name: 'small phone', width: 320, height: 568 },
  { name: 'phone', width: 390, height: 844 },
  { name: 'small phone sideways', width: 568, height: 320 },
  { name: 'phone sideways', width: 844, height: 390 },
  { name: 'tablet', width: 768, height: 1024, deviceScaleFactor: 2 },
  { name: 'tablet sideways', width: 1024, height: 768, deviceScaleFactor: 2 },
  { name: 'large tablet sideways', width: 1366, height: 1024, deviceScaleFactor: 2 },
];

const svg = (width, height) => `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
  `viewBox="0 0 ${width} ${height}"><rect width="${width}" height="${height}" fill="#3aa0ff"/>` +
  `<circle cx="${width / 2}" cy="${height / 2}" r="${Math.min(width, height) / 3}" fill="#ffc83d"/></svg>`;
// The largest a picture may be is 4096x4096 pixels (ad-pictures.test.mjs): far larger
// than any screen.
const images = { 'tall.svg': svg(100, 4000), 'wide.svg': svg(4000, 100), 'huge.svg': svg(4096, 4096) };

const words = 'Bu reklamın metni gerçekten çok uzun ve hiç bitmiyor; ';
const creatives = [
  { name: 'test creative' },
  { name: '300 characters of words', text: words.repeat(6).slice(0, 300) },
  { name: '300 characters without a break', text: 'W'.repeat(300) },
  { name: 'stacked marks', text: `A${'\u0301'.repeat(299)}` },
  { name: 'tall image', image: 'tall.svg', text: words },
  { name: 'wide image', image: 'wide.svg' },
  { name: 'huge image and long text', image: 'huge.svg', text: 'W'.repeat(300) },
  { name: 'no text and no link', image: 'huge.svg', text: '', link: '' },
];

const base = {
  image: 'test-interstitial.svg', alt: 'Test reklamı', text: 'TEST REKLAMI: bir deneme.', link: 'https://example.org/',
};

// Serves the creative of the moment and the test's images; the rest as built.
async function serveCreatives(page, current) {
  await page.route('**/ads/test-interstitial.json', (route) => route.fulfill({ json: { ...base, ...current() } }));
  await page.route(/\/ads\/(tall|wide|huge)\.svg$/, (route) => route.fulfill({
    contentType: 'image/svg+xml', body: images[new URL(route.request().url()).pathname.split('/').pop()],
  }));
}

// Where the overlay's parts are, and what a finger at the close control's centre hits.
function overlayLayout() {
  const box = (selector) => {
    const rect = document.querySelector(selector).getBoundingClientRect();
    return { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom, height: rect.height };
  };
  const close = box('[data-ad="close"]');
  const hit = document.elementFromPoint((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  const textElement = document.querySelector('[data-ad="text"]');
  return {
    viewport: { width: window.innerWidth, height: window.innerHeight },
    close,
    image: box('[data-ad="image"]'),
    text: box('[data-ad="text"]'),
    lineHeight: parseFloat(getComputedStyle(textElement).lineHeight),
    hitsClose: hit?.closest('[data-ad="close"]') !== null,
    focused: document.activeElement?.dataset.ad ?? null,
    scrolls: document.querySelector('[data-ad="interstitial"]').scrollHeight >
      document.querySelector('[data-ad="interstitial"]').clientHeight,
  };
}

function layoutFaults({ viewport, close, image, text: textBox, lineHeight, hitsClose, focused, scrolls }) {
  const inside = (rect) => rect.left >= -0.5 && rect.top >= -0.5 &&
    rect.right <= viewport.width + 0.5 && rect.bottom <= viewport.height + 0.5;
  const faults = [];
  if (!inside(close)) faults.push('Kapat is not inside the screen');
  if (close.height < 47.9) faults.push('Kapat is too small to hit');
  if (!hitsClose) faults.push('something covers Kapat');
  if (focused !== 'close') faults.push(`the focus is on ${focused}, not Kapat`);
  if (!inside(image)) faults.push('the image leaves the screen');
  if (image.bottom > close.top + 0.5 && image.top < close.bottom - 0.5 &&
      image.right > close.left + 0.5 && image.left < close.right - 0.5) faults.push('the image overlaps Kapat');
  if (textBox.height > 3 * lineHeight + 1) faults.push(`the text is ${textBox.height} px tall, over three lines`);
  if (scrolls) faults.push('the overlay scrolls');
  return faults;
}

// Each screen plays on a page of its own, all side by side: the waits for each creative
// to load, on the real clock, overlap.
describe('the ad on every screen', { concurrency: true }, () => {
  for (const screen of screens) {
    test(`Kapat stays on screen and closes the ad, whatever the creative: ${screen.name} ${screen.width}x${screen.height}`,
      async () => {
        let creative = creatives[0];
        const game = await openGame(site, {
          contextOptions: { viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: screen.deviceScaleFactor ?? 3 },
          beforeLoad: (page) => serveCreatives(page, () => creative),
        });
        const { page } = game;
        await toGame(page);
        const faults = [];
        for (const [index, next] of creatives.entries()) {
          creative = next;
          assert.equal(await playUntilAd(page, 3), true, `${next.name}: the ad shows`);
          const layout = await page.evaluate(overlayLayout);
          faults.push(...layoutFaults(layout).map((fault) => `${next.name}: ${fault} ${JSON.stringify(layout)}`));
          if (index % 3 === 0) await screenshot(page, `ad-${screen.width}x${screen.height}-${next.name.replaceAll(' ', '-')}`);
          // A finger closes some, the keyboard the others, once the ad has been seen.
          await look(page);
          if (index % 2 === 0) {
            const box = await page.locator('[data-ad="close"]').boundingBox();
            await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
          } else {
            await page.keyboard.press('Enter');
          }
          assert.equal(await adOverlay(page).isVisible(), false, `${next.name}: not closed; ${faults.join('; ')}`);
        }
        await startTurn(page);
        assert.equal(await text(page, 'time_text'), '179', 'the game goes on');
        assert.equal(await field(page, 'start_time').isVisible(), true);
        await op(page, 'dogru').tap();
        assert.deepEqual(faults, []);
        await game.close();
      });
  }
});
