// The play-through's driver for Firefox: Debian's Firefox ESR over WebDriver BiDi
// through puppeteer-core (which never downloads a browser), as a phone-sized,
// Turkish-speaking touch screen. `prefs` switch browser features off for a test.
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';

export async function launchFirefox({ prefs = {} } = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    // A phone's scrollbars lie over the page instead of taking room from it.
    extraPrefsFirefox: { 'intl.accept_languages': 'tr-TR', 'ui.useOverlayScrollbars': 1, ...prefs },
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const errors = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  return {
    goto: (url, options) => page.goto(url, options),
    reload: () => page.reload(),
    // A page back from the back-forward cache fires no load for goBack to wait for.
    back: () => page.evaluate(() => history.back()),
    tap: async (selector) => (await page.waitForSelector(selector, { visible: true })).tap(),
    doubleTap: async (selector, gapMs = 0) => {
      const box = await (await page.waitForSelector(selector, { visible: true })).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await sleep(gapMs);
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    },
    // A <select>'s options carry no value, so each one's value is its text.
    select: async (selector, index) => {
      await page.select(selector, await page.$eval(selector, (element, at) => element.options[at].value, index));
    },
    fill: (selector, text) => page.locator(selector).fill(text),
    shown: async (selector) => (await page.$(selector))?.isVisible() ?? false,
    evaluate: (fn, argument) => page.evaluate(fn, argument),
    screenshot: (file) => page.screenshot({ path: file }),
    resize: (width, height) => page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true }),
    errors: () => errors,
    close: () => browser.close(),
  };
}
