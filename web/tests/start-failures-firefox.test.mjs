// The checks of start-failures.test.mjs in Firefox ESR (WebDriver BiDi): a start that
// fails or stalls says so and its retry starts the game; the service worker never keeps
// a wrong copy of the module and repairs one gone bad.
import { launchFirefox } from './scenario/PuppeteerDriver.mjs';
import { testFailingStarts } from './failing-starts.mjs';

testFailingStarts(launchFirefox);
