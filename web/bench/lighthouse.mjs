// Lighthouse with its mobile defaults against Debian's Chromium, a fresh browser for
// each run. The browser gets the tests' flags, the sandbox off only for root (where
// Chromium refuses to start with it), and a proxy that leads nowhere: Chromium never
// sends loopback through a proxy, so the site on loopback is all it can reach.
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { computeMedianRun } from 'lighthouse/core/lib/median-run.js';
import { chromiumArgs } from '../tests/harness.mjs';

const flags = [...chromiumArgs, '--headless=new', '--proxy-server=http://127.0.0.1:9'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');

// Every run's report and the median run, as Lighthouse picks it.
export async function runLighthouse(url, count) {
  const runs = [];
  for (let run = 0; run < count; run += 1) {
    const chrome = await chromeLauncher.launch({ chromePath: '/usr/bin/chromium', chromeFlags: flags });
    try {
      const { lhr } = await lighthouse(url, { port: chrome.port, logLevel: 'error', output: 'json' });
      if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
      runs.push(lhr);
    } finally {
      await chrome.kill();
    }
  }
  return { runs, median: computeMedianRun(runs) };
}
