// The play-through's driver for Chromium: Playwright with Debian's Chromium as the
// emulated phone of the other browser tests, on the real clock, its service worker on.
// `backForwardCache` keeps the cache that Playwright's own switches turn off.
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import { chromiumArgs, phone } from '../harness.mjs';

export async function launchChromium({ backForwardCache = false } = {}) {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: chromiumArgs,
    ignoreDefaultArgs: backForwardCache ? ['--disable-back-forward-cache'] : [],
  });
  const context = await browser.newContext({ ...phone, serviceWorkers: 'allow' });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  return {
    goto: (url, options) => page.goto(url, options),
    reload: () => page.reload(),
    // The one on show, on top, where a screen holds several (the winner's own "Geri al").
    tap: (selector) => page.locator(selector).filter({ visible: true }).last().tap(),
    doubleTap: async (selector, gapMs = 0) => {
      const box = await page.locator(selector).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await sleep(gapMs);
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    },
    select: (selector, index) => page.locator(selector).selectOption({ index }),
    fill: (selector, text) => page.locator(selector).fill(text),
    shown: (selector) => page.locator(selector).isVisible(),
    evaluate: (fn, argument) => page.evaluate(fn, argument),
    screenshot: (file) => page.screenshot({ path: file }),
    resize: (width, height) => page.setViewportSize({ width, height }),
    errors: () => errors,
    close: () => browser.close(),
  };
}
