// Writes favicon.svg and rasterises the PNG app icons through Chromium. iOS shows
// transparent corners as black, so its home-screen icon is an opaque square.
import { mkdirSync, writeFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { optimize } from 'svgo';
import { iconSvg } from './lib/icon.mjs';
import { launchOptions } from './lib/browser.mjs';

const outDir = new URL('../web/assets/icons/', import.meta.url);
const ICONS = [
  { file: 'icon-192.png', size: 192, maskable: false },
  { file: 'icon-512.png', size: 512, maskable: false },
  { file: 'icon-maskable-512.png', size: 512, maskable: true },
  { file: 'apple-touch-icon.png', size: 180, maskable: false, square: true },
];

mkdirSync(outDir, { recursive: true });
writeFileSync(new URL('favicon.svg', outDir), optimize(iconSvg({ maskable: false })).data);

const browser = await chromium.launch(launchOptions);
for (const { file, size, maskable, square } of ICONS) {
  const tab = await browser.newPage({ viewport: { width: size, height: size } });
  const svg = iconSvg({ maskable, square }).replace('<svg ', `<svg width="${size}" height="${size}" `);
  await tab.setContent(`<style>body{margin:0}svg{display:block}</style>${svg}`);
  await tab.screenshot({ path: new URL(file, outDir).pathname, omitBackground: !square });
  await tab.close();
}
await browser.close();
console.log('wrote icons');
