// `make play`: serves the built game and prints where a phone can open it.
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import qrcode from 'qrcode-terminal';
import { startStaticServer } from './StaticServer.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = process.env.DIST_DIR ?? path.resolve(here, '../../build/web/dist');
const host = process.env.HOST || '0.0.0.0';
const port = Number(process.env.PORT || 8080);

function lanAddress() {
  for (const addresses of Object.values(os.networkInterfaces())) {
    for (const address of addresses ?? []) {
      if (address.family === 'IPv4' && !address.internal) return address.address;
    }
  }
  return null;
}

const server = await startStaticServer({ root, host, port });
const { port: actualPort } = server.address();
const local = `http://localhost:${actualPort}/`;
console.log(`Film Tahmin is served from ${root}`);
console.log(`  On this computer: ${local}`);
const lan = ['0.0.0.0', '::'].includes(host) ? lanAddress() : null;
if (lan) {
  const phone = `http://${lan}:${actualPort}/`;
  console.log(`  On a phone in the same network: ${phone}`);
  qrcode.generate(phone, { small: true }, (code) => console.log(code));
  console.log('  (Screen wake lock and offline play need HTTPS: see the README.)');
}
console.log('Press Ctrl+C to stop.');
