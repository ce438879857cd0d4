// Lets the page's policy run exactly what the page holds inline: the SHA-256 of each
// inline <script> and <style> of index.html goes into the policy's script-src and
// style-src (any hash there before is replaced), so that nothing else inline runs.
// Run after every change to the page.
//   node tools/inline-hashes.mjs <dist dir>
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const hashOf = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The hashes of the page's inline elements of a kind (those without a src).
function inlineHashes(page, element) {
  const inline = new RegExp(`<${element}\\b(?![^>]*\\ssrc=)[^>]*>([\\s\\S]*?)</${element}>`, 'g');
  return [...page.matchAll(inline)].map(([, text]) => hashOf(text));
}

function withHashes(policy, directive, hashes) {
  const pattern = new RegExp(`(^|; )${directive} ([^;]*)`);
  const found = policy.match(pattern);
  if (!found) throw new Error(`the page's policy has no ${directive}`);
  const sources = found[2].split(' ').filter((source) => !source.startsWith('\'sha256-'));
  return policy.replace(pattern, `$1${directive} ${[...sources, ...hashes].join(' ')}`);
}

export function addInlineHashes(distDir) {
  const pageFile = path.join(distDir, 'index.html');
  const page = fs.readFileSync(pageFile, 'utf8');
  const meta = /(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(">)/;
  if (!meta.test(page)) throw new Error('index.html carries no policy');
  const [scripts, styles] = [inlineHashes(page, 'script'), inlineHashes(page, 'style')];
  fs.writeFileSync(pageFile, page.replace(meta, (whole, start, policy, end) =>
    start + withHashes(withHashes(policy, 'script-src', scripts), 'style-src', styles) + end));
  return { scripts: scripts.length, styles: styles.length };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { scripts, styles } = addInlineHashes(process.argv[2]);
  console.log(`the page's policy runs its ${scripts} inline script(s) and ${styles} style(s), by their hashes`);
}
