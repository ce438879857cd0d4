// The checks of start-failures.test.mjs in Firefox ESR (WebDriver BiDi): a start that
// fails or stalls says so and its retry starts the game; the service worker never keeps
// a wrong copy of the module and repairs one gone bad.
import { test } from 'node:test';
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import {
  checkFailedStart, checkPortalNotKept, checkSpoiledCopyRepaired, checkSpoiledPictureRepaired, faults,
} from './failing-starts.mjs';

for (const [name, answer] of Object.entries(faults)) {
  test(`a start whose module gets ${name} says so, and its retry starts the game`, () => checkFailedStart(launchFirefox, answer));
}

test('a start whose script gets a server error says so, and its retry starts the game',
  () => checkFailedStart(launchFirefox, faults['a server error'], { file: '/charades.js' }));

test('a captive portal\'s page is never kept for offline play', () => checkPortalNotKept(launchFirefox));

test('a kept module gone bad is replaced on the next visit', () => checkSpoiledCopyRepaired(launchFirefox, { portal: false }));

test('a kept module gone bad behind a captive portal: the start says so, and the retry repairs it',
  () => checkSpoiledCopyRepaired(launchFirefox, { portal: true }));

test('a kept picture gone bad is replaced as it is shown', () => checkSpoiledPictureRepaired(launchFirefox));
