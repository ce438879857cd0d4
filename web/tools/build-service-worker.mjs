// Writes the site's service worker: web/sw.js bundled with the Workbox modules it
// imports (nothing loads from elsewhere) and Workbox's manifest of every file of the
// site with the revision of its content and its SHA-256, which the worker checks each
// copy against before it keeps or serves it.
//   node tools/build-service-worker.mjs <dist dir>
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { nodeResolve } from '@rollup/plugin-node-resolve';
import replace from '@rollup/plugin-replace';
import terser from '@rollup/plugin-terser';
import { rollup } from 'rollup';
import { getManifest } from 'workbox-build';

const source = fileURLToPath(new URL('../sw.js', import.meta.url));
// The worker ships Workbox's code, so it carries Workbox's licence (kept by the minifier).
const licence = fs.readFileSync(createRequire(import.meta.url).resolve('workbox-precaching/LICENSE'), 'utf8');
const banner = `/*! Workbox (workbox-core, workbox-precaching and the modules they use)\n${licence.trim()}\n*/`;

// In the form of subresource integrity, as Workbox's manifest takes it (and with it
// Workbox fetches again, and keeps, a copy the worker dropped).
function integrity(file) {
  return `sha256-${crypto.createHash('sha256').update(fs.readFileSync(file)).digest('base64')}`;
}

export async function buildServiceWorker(distDir) {
  const { manifestEntries, count, size, warnings } = await getManifest({
    globDirectory: distDir,
    globPatterns: ['**/*'],
    // The ad server's; the worker itself; the Brotli copies a host may send instead.
    globIgnores: ['ads/**', 'sw.js', '**/*.br'],
    manifestTransforms: [(entries) => ({
      manifest: entries.map((entry) => ({ ...entry, integrity: integrity(path.join(distDir, entry.url)) })),
    })],
  });
  if (warnings.length > 0) throw new Error(warnings.join('\n'));
  const bundle = await rollup({
    input: source,
    plugins: [
      nodeResolve(),
      replace({
        preventAssignment: true,
        values: { 'process.env.NODE_ENV': '"production"', 'self.__WB_MANIFEST': JSON.stringify(manifestEntries) },
      }),
      terser(),
    ],
  });
  await bundle.write({ file: path.join(distDir, 'sw.js'), format: 'iife', banner });
  await bundle.close();
  return { count, size };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { count, size } = await buildServiceWorker(process.argv[2]);
  console.log(`sw.js precaches ${count} files, ${(size / 1024).toFixed(0)} KB`);
}
