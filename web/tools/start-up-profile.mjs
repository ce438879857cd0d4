// Writes web/rest-functions.txt: the functions no start of the game runs, which the
// build moves to the module's second part. The whole module (the build's own, with
// names) is instrumented, started in Chromium in each way a start can go (tests/
// starts.mjs, with a kept game to offer, with a faulty layout), and what none ran is
// listed. Run it after a change to what the start-up does (the page says so on its
// console, which fails the browser tests):
//   make web && node web/tools/start-up-profile.mjs
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { startStaticServer } from './StaticServer.mjs';
import { armedMs, faultyStart, scorePoint, starts } from '../tests/starts.mjs';

// The browser tests' Playwright (make test-deps installs it).
const { chromium } = createRequire(new URL('../tests/package.json', import.meta.url))('playwright-core');

const here = path.dirname(fileURLToPath(import.meta.url));
const build = path.resolve(here, '../../build/web');
const wholeModule = path.join(build, 'web/charades.wasm');
const listFile = path.resolve(here, '../rest-functions.txt');
const features = ['--enable-mutable-globals', '--enable-sign-ext', '--enable-bulk-memory'];
const split = (...args) => execFileSync('wasm-split', [...features, ...args], { encoding: 'utf8' });

// The site with the instrumented whole module as its first part and an empty second.
function profilingSite(folder) {
  const root = path.join(folder, 'site');
  fs.cpSync(path.join(build, 'dist'), root, { recursive: true, filter: (file) => !file.endsWith('.br') });
  split('--instrument', wholeModule, '-o', path.join(root, 'charades.wasm'));
  fs.writeFileSync(path.join(root, 'charades.rest.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  return root;
}

// The instrumented module's profile, read from its memory once the menu is usable.
async function profileOf(page) {
  await page.waitForFunction(() => !document.body.hasAttribute('aria-busy') && window.profiled);
  return Buffer.from(await page.evaluate(() => {
    const exports = window.profiled.exports;
    const memory = Object.values(exports).find((value) => value instanceof WebAssembly.Memory);
    const at = memory.buffer.byteLength - 65536;  // above the heap, which the start-up leaves low
    return Array.from(new Uint8Array(memory.buffer, at, exports.__write_profile(at, 65536)));
  }));
}

function keepInstance() {
  const instantiate = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = async (...args) => {
    const result = await instantiate(...args);
    if (WebAssembly.Module.exports(result.module).some((entry) => entry.name === '__write_profile')) {
      window.profiled = result.instance;
    }
    return result;
  };
}

async function profileStarts(url, folder) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  const profiles = [];
  const save = (bytes) => {
    const file = path.join(folder, `start-${profiles.length}.prof`);
    fs.writeFileSync(file, bytes);
    profiles.push(file);
  };
  try {
    for (const [name, script] of Object.entries({ ...starts, 'a faulty layout': faultyStart })) {
      const context = await browser.newContext({ serviceWorkers: 'block' });
      await context.addInitScript(keepInstance);
      await context.addInitScript(script);
      const page = await context.newPage();
      await page.goto(url);
      save(await profileOf(page));
      if (name === 'fresh') {
        // Then reloaded after a point: the menu offers the kept game.
        for (const operation of scorePoint) {
          await page.locator(`[data-op="${operation}"]`).click();
          await page.waitForTimeout(armedMs);
        }
        await page.reload();
        await page.locator('[data-field="kayitli_oyun"]:not([hidden])').waitFor();
        save(await profileOf(page));
      }
      await context.close();
    }
  } finally {
    await browser.close();
  }
  return profiles;
}

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'start-up-profile-'));
try {
  const server = await startStaticServer({ root: profilingSite(folder), host: '127.0.0.1', port: 0 });
  const profiles = await profileStarts(`http://localhost:${server.address().port}/`, folder);
  server.close();
  const merged = path.join(folder, 'merged.prof');
  split('--merge-profiles', ...profiles, '-o', merged);
  const report = split(wholeModule, `--profile=${merged}`, '-v', '-o1', path.join(folder, 'first.wasm'), '-o2', path.join(folder, 'rest.wasm'));
  const rest = report.match(/^Splitting out functions: (.*)$/m)?.[1].split(', ') ?? [];
  fs.writeFileSync(listFile, `${rest.sort().join('\n')}\n`);
  console.log(`${rest.length} functions in the module's second part, listed in ${path.relative(process.cwd(), listFile)}`);
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
