// A start that fails or stalls, in Chromium: the message, the retry, and the service
// worker's copy of the module never kept wrong and repaired when it goes bad.
// (start-failures-firefox.test.mjs runs the same checks in Firefox.)
import { test } from 'node:test';
import { launchChromium } from './scenario/PlaywrightDriver.mjs';
import { checkFailedStart, checkPortalNotKept, checkSpoiledCopyRepaired, faults } from './failing-starts.mjs';

for (const [name, answer] of Object.entries(faults)) {
  test(`a start whose module gets ${name} says so, and its retry starts the game`, () => checkFailedStart(launchChromium, answer));
}

test('a start whose script gets a server error says so, and its retry starts the game',
  () => checkFailedStart(launchChromium, faults['a server error'], { file: '/charades.js' }));

test('a captive portal\'s page is never kept for offline play', () => checkPortalNotKept(launchChromium));

test('a kept module gone bad is replaced on the next visit', () => checkSpoiledCopyRepaired(launchChromium, { portal: false }));

test('a kept module gone bad behind a captive portal: the start says so, and the retry repairs it',
  () => checkSpoiledCopyRepaired(launchChromium, { portal: true }));
