// Writes a Brotli copy (`<file>.br`, at the highest quality) beside each file of the site
// whose type compresses, for hosts that send a file's precompressed copy to a browser
// that takes br (`make play`'s server does). Files that compress no smaller get none.
//   node tools/precompress.mjs <dist dir>
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import compressible from 'compressible';
import mime from 'mime-types';

const quality = { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY } };

export function precompress(distDir) {
  let files = 0;
  let before = 0;
  let after = 0;
  for (const name of fs.readdirSync(distDir, { recursive: true })) {
    const file = path.join(distDir, name);
    if (name.endsWith('.br') || !fs.statSync(file).isFile() || !compressible(mime.lookup(name) || '')) continue;
    const content = fs.readFileSync(file);
    const copy = zlib.brotliCompressSync(content, quality);
    if (copy.length >= content.length) continue;
    fs.writeFileSync(`${file}.br`, copy);
    files += 1;
    before += content.length;
    after += copy.length;
  }
  return { files, before, after };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { files, before, after } = precompress(process.argv[2]);
  console.log(`Brotli copies of ${files} files: ${(before / 1024).toFixed(0)} KB to ${(after / 1024).toFixed(0)} KB`);
}
