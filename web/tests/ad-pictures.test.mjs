// The checks of ad-pictures.mjs in Chromium (Playwright), Firefox ESR (WebDriver BiDi)
// and WebKitGTK (WebKitWebDriver), side by side.
import { describe } from 'node:test';
import { testAdPictures } from './ad-pictures.mjs';
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import { launchChromium } from './scenario/PlaywrightDriver.mjs';
import { launchWebKit } from './scenario/SeleniumDriver.mjs';

describe('ad pictures in every engine', { concurrency: 3 }, () => {
  testAdPictures('chromium', launchChromium);
  testAdPictures('firefox', launchFirefox);
  testAdPictures('webkit', () => launchWebKit({ locale: 'tr_TR.UTF-8' }));
});
