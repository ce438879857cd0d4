// Maps an emoji character to its Twemoji SVG file.
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';

const require = createRequire(import.meta.url);
export const twemojiDir = dirname(require.resolve('@twemoji/svg/package.json'));

// Twemoji names files by code points; most drop the U+FE0F variation selector.
export function emojiFile(emoji) {
  const points = [...emoji].map((c) => c.codePointAt(0).toString(16));
  const names = [points.join('-'), points.filter((p) => p !== 'fe0f').join('-')];
  const found = names.map((n) => join(twemojiDir, `${n}.svg`)).find(existsSync);
  if (!found) throw new Error(`no Twemoji picture for ${emoji} (${names[0]})`);
  return found;
}
