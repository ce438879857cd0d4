// Copies the Nunito woff2 files the game uses (latin and latin-ext subsets,
// two weights) into web/assets/fonts and writes font.css for them.
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';

const require = createRequire(import.meta.url);
const fontDir = dirname(require.resolve('@fontsource/nunito/package.json'));
const outDir = new URL('../web/assets/fonts/', import.meta.url);

const FAMILY = 'Nunito';
const WEIGHTS = [600, 800];
// latin carries ı and the rest of ASCII; latin-ext carries ğ Ğ ş Ş İ. latin
// comes last: browsers try it first for ı, which latin-ext claims but lacks.
const SUBSETS = ['latin-ext', 'latin'];

// Reads each subset's unicode-range from Fontsource's own stylesheet.
function unicodeRange(weight, subset) {
  const css = readFileSync(join(fontDir, `${weight}.css`), 'utf8');
  const block = css.split('@font-face').find((b) => b.includes(`nunito-${subset}-${weight}-normal.woff2`));
  return block.match(/unicode-range:\s*([^;]+);/)[1].trim();
}

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const rules = [`/* font-family: '${FAMILY}', weights ${WEIGHTS.join(' and ')} (SIL Open Font License 1.1) */`];
for (const weight of WEIGHTS) {
  for (const subset of SUBSETS) {
    const file = `nunito-${subset}-${weight}-normal.woff2`;
    copyFileSync(join(fontDir, 'files', file), new URL(file, outDir));
    rules.push(`@font-face {
  font-family: '${FAMILY}';
  font-style: normal;
  font-display: swap;
  font-weight: ${weight};
  src: url('./${file}') format('woff2');
  unicode-range: ${unicodeRange(weight, subset)};
}`);
  }
}
copyFileSync(join(fontDir, 'LICENSE'), new URL('OFL.txt', outDir));
writeFileSync(new URL('font.css', outDir), `${rules.join('\n')}\n`);
console.log('wrote fonts');
