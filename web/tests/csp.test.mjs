// The page's own Content-Security-Policy (a <meta> the build writes from the
// AD_SERVER_URL setting): in force from the first byte (what it forbids does not run
// or load, and each refusal is reported), and the whole game plays under it without a
// single report. The play-through checks the same in Firefox and WebKit.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  distDir, field, look, op, openGame, playUntilAd, runSeconds, saveSettings, startSite, startTurn, tapArmed, text, toGame,
  toNewGame,
} from './harness.mjs';
import { policyInForce } from './scenario/probes.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// The hashes of what the built page holds inline, each of a kind: its start script and
// its first screen's style, which run by their hashes alone.
function inlineHashes(element) {
  const page = fs.readFileSync(path.join(distDir, 'index.html'), 'utf8');
  const inline = [...page.matchAll(new RegExp(`<${element}>([\\s\\S]*?)</${element}>`, 'g'))];
  assert.equal(inline.length, 1, `the page holds one inline ${element}`);
  return inline.map(([, content]) => `'sha256-${crypto.createHash('sha256').update(content).digest('base64')}'`).join(' ');
}

// The default build's ad server is the site's own ads/ folder, which 'self' covers.
const policy = `default-src 'self'; script-src 'self' 'wasm-unsafe-eval' ${inlineHashes('script')}; `
  + `style-src 'self' ${inlineHashes('style')}; img-src 'self' blob:; connect-src 'self' https:; `
  + "worker-src 'self'; object-src 'none'; base-uri 'self'; form-action 'none'";

// Every report from before the page's first script on.
function recordViolations() {
  window.policyViolations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.policyViolations.push(`${event.effectiveDirective}: ${event.blockedURI}`);
  });
}
const violations = (page) => page.evaluate(() => window.policyViolations.splice(0));

// Tries one more thing the policy forbids; resolves with the directive the browser
// reported (the test's own timeout stands for no report).
async function refused(page, attempt, otherOrigin) {
  return page.evaluate(async ([source, other]) => {
    const reported = new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (event) => resolve(event.effectiveDirective), { once: true });
    });
    const tried = {
      'a fetch from an http origin of another name': () => fetch(`${other}/index.html`).catch(() => {}),
      'a plugin': () => {
        const object = document.createElement('object');
        object.data = 'index.html';
        document.body.append(object);
      },
      'another base address': () => {
        const base = document.createElement('base');
        base.href = 'https://example.org/';
        document.head.append(base);
      },
      'a form sent': () => {
        const form = document.createElement('form');
        form.action = '/';
        document.body.append(form);
        form.submit();
      },
      'a style sheet inline': () => {
        const style = document.createElement('style');
        style.textContent = 'body { color: red; }';
        document.head.append(style);
      },
      'an inline event handler': () => {
        const button = document.createElement('button');
        button.setAttribute('onclick', 'window.__handlerRan = true');
        document.body.append(button);
        button.click();
      },
    }[source];
    tried();
    return reported;
  }, [attempt, otherOrigin]);
}

test('the page carries its policy and the browser holds to it', async () => {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(recordViolations) });
  const { page } = game;
  const probed = await page.evaluate(policyInForce);
  assert.equal(probed.policy, policy);
  assert.deepEqual(probed.took, { script: false, style: false, picture: false, eval: false });
  assert.deepEqual(probed.cited, ['img-src', 'script-src', 'style-src']);
  const otherOrigin = site.url.replace('127.0.0.1', 'localhost').replace(/\/$/, '');
  const directives = {
    'a fetch from an http origin of another name': 'connect-src',
    'a plugin': 'object-src',
    'another base address': 'base-uri',
    'a form sent': 'form-action',
    'a style sheet inline': 'style-src-elem',
    'an inline event handler': 'script-src-attr',
  };
  for (const [attempt, directive] of Object.entries(directives)) {
    assert.equal(await refused(page, attempt, otherOrigin), directive, attempt);
  }
  assert.equal(await page.evaluate(() => window.__handlerRan), undefined);
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).color === 'rgb(255, 0, 0)'), false);
  // What the browser reported on its console is the point here.
  game.errors.splice(0);
  await game.close();
});

test('a whole game plays under the policy without one report', async () => {
  const game = await openGame(site, { beforeLoad: (page) => page.addInitScript(recordViolations) });
  const { page } = game;
  await op(page, 'ses_kapat').tap();
  await look(page);
  await op(page, 'ses_ac').tap();
  await op(page, 'bilgi').tap();
  await op(page, 'ana_menu').tap();
  await saveSettings(page, { time: 1, passes: 2, a: 'kurt', b: 'aslan' });
  await toGame(page);
  assert.equal(await playUntilAd(page, 5), true, 'the test ad shows');
  assert.ok(await page.locator('[data-ad="image"]').evaluate((image) => image.complete && image.naturalWidth > 0));
  await tapArmed(page, page.locator('[data-ad="close"]'));
  await startTurn(page);
  await op(page, 'pas').tap();
  await op(page, 'stop').tap();
  await op(page, 'againPlay').tap();
  await op(page, 'skor').tap();
  await runSeconds(page, 210);
  assert.equal(await field(page, 'dialog_panel').isVisible(), true, 'the time-up');
  await op(page, 'devam_et').tap();
  await op(page, 'mainMenu').tap();
  await op(page, 'oyun').waitFor();
  await page.reload();
  await page.locator('body:not([aria-busy])').waitFor({ state: 'attached' });
  await toNewGame(page);
  assert.equal(await text(page, 'team_name'), 'A');
  assert.deepEqual(await violations(page), []);
  await game.close();
});
