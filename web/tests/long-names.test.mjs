// The checks of long-names.mjs in Chromium (Playwright), Firefox ESR (WebDriver BiDi)
// and WebKitGTK (WebKitWebDriver), side by side.
import { describe } from 'node:test';
import { testLongNames } from './long-names.mjs';
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import { launchChromium } from './scenario/PlaywrightDriver.mjs';
import { launchWebKit } from './scenario/SeleniumDriver.mjs';

describe('long names in every engine', { concurrency: 3 }, () => {
  testLongNames('chromium', launchChromium);
  testLongNames('firefox', launchFirefox);
  testLongNames('webkit', () => launchWebKit({ locale: 'tr_TR.UTF-8' }));
});
