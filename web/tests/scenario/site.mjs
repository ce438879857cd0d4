// What every engine's play-through shares: the built site on loopback, where its
// screenshots go, and the about text the menu must show.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startStaticServer } from '../../tools/StaticServer.mjs';
import { recordPolicyViolations } from './probes.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repoRoot = path.resolve(here, '../../..');
// The web build's site, as ctest passes it from the build (WEB_DIST_DIR).
const distDir = process.env.DIST_DIR;

const recorderPath = '/test-policy-recorder.js';

// The page as built with one script more right after its policy, from the site itself
// (which the policy allows): the recorder of the policy's reports, in every engine
// alike, since classic WebDriver cannot add a script of its own before the page's.
function interceptPage(request, response) {
  const { pathname } = new URL(request.url, 'http://site');
  const send = (type, body) => {
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' });
    response.end(body);
  };
  if (pathname === recorderPath) {
    send('text/javascript', `(${recordPolicyViolations})();\n`);
    return true;
  }
  if (pathname !== '/' && pathname !== '/index.html') return false;
  const page = fs.readFileSync(path.join(distDir, 'index.html'), 'utf8');
  const policy = /<meta http-equiv="Content-Security-Policy"[^>]*>/;
  assert.match(page, policy, 'the page carries its policy');
  send('text/html; charset=utf-8', page.replace(policy, (meta) => `${meta}\n  <script src="${recorderPath}"></script>`));
  return true;
}

export async function startSite() {
  assert.ok(distDir, 'DIST_DIR names no site: run the browser tests through ctest');
  assert.ok(fs.existsSync(path.join(distDir, 'index.html')), `no build in ${distDir}`);
  const server = await startStaticServer({
    root: distDir, host: '127.0.0.1', port: 0, intercept: interceptPage,
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// screenshots/<engine>/<name>.png, so the engines' pictures of one screen sit side by side.
export function screenshotFile(engine, name) {
  const folder = path.join(repoRoot, 'screenshots', engine);
  fs.mkdirSync(folder, { recursive: true });
  return path.join(folder, `${name}.png`);
}

// The about text's paragraphs, white space folded, as the page should show them.
export function aboutParagraphs() {
  const about = fs.readFileSync(path.join(repoRoot, 'web/assets/about.txt'), 'utf8');
  return about.replace(/\r\n/g, '\n').trim().split(/\n[ \t]*\n\s*/)
    .map((paragraph) => paragraph.replace(/\s+/g, ' '));
}
