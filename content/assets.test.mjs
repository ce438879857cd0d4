// Checks the committed game assets for faults that would not show until a
// player meets them: missing or stale pictures, broken files, clips of the
// wrong length or clipping, fonts without Turkish letters, missing credits.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openSync } from 'fontkit';
import { readFilms } from './lib/table.mjs';
import { checkMotif } from './lib/motif.mjs';
import { renderFilm } from './lib/render-film.mjs';
import { readSvg } from './lib/check/svg.mjs';
import { genreClashes, sameMotifPairs } from './lib/check/motifs.mjs';
import { decodeMp3 } from './lib/check/mp3.mjs';
import { pngSize } from './lib/check/png.mjs';
import { covers, fontFaces } from './lib/check/css.mjs';

const assets = new URL('../web/assets/', import.meta.url);
const asset = (path) => new URL(path, assets);
const SLOTS = 349;
const MAX_PICTURE = 24 * 1024;
const MAX_PICTURES = 3 * 1024 * 1024;

const GENRES = ['comedy', 'gangster', 'love', 'prison', 'war', 'western'];

test('the table has one row per slot with a real title, 1-3 existing motifs, two colours and known genres', () => {
  const films = readFilms();
  assert.deepEqual(films.map((f) => f.slot), [...Array(SLOTS).keys()]);
  assert.equal(new Set(films.map((f) => f.title)).size, SLOTS, 'titles must be distinct');
  for (const { slot, title, motifs, colours, genres } of films) {
    assert.ok(title.length > 0 && title === title.trim() && title === title.normalize('NFC'), `title of ${slot}`);
    assert.ok(motifs.length >= 1 && motifs.length <= 3, `motif count of ${slot}`);
    motifs.forEach((m) => assert.doesNotThrow(() => checkMotif(m), `motif ${m} of ${slot}`));
    colours.forEach((c) => assert.match(c, /^#[0-9a-f]{6}$/, `colour of ${slot}`));
    genres.forEach((g) => assert.ok(GENRES.includes(g), `genre ${g} of ${slot}`));
  }
});

test('no two films are drawn from the same set of motifs', () => {
  assert.deepEqual(sameMotifPairs(readFilms()), []);
});

test('within each genre every film has a motif no other film of the genre uses', () => {
  assert.deepEqual(genreClashes(readFilms()), []);
});

test('no picture uses the pistol, which Twemoji draws as a toy water gun', () => {
  assert.deepEqual(readFilms().filter((f) => f.motifs.some((m) => m.includes('🔫'))).map((f) => f.slot), []);
});

test('the motif checks see through scenes and catch shared sets and genre-wide motifs', () => {
  const film = (slot, motifs, genres = ['war']) => ({ slot, motifs, genres });
  const cases = [
    { films: [film(1, ['🪖', '🎖️']), film(2, ['🎖️', '🪖'])], pairs: [[1, 2]], clashes: [['war', 1], ['war', 2]] },
    { films: [film(1, ['🪖', '🎖️']), film(2, ['🪖', '🌴']), film(3, ['🎖️', '🌴'])], pairs: [], clashes: [['war', 1], ['war', 2], ['war', 3]] },
    { films: [film(1, ['🪖', '🎖️']), film(2, ['🪖', '🎖️'], ['love'])], pairs: [[1, 2]], clashes: [] },
    { films: [film(1, ['🪖', '🐜']), film(2, ['🪖', '🎖️'])], pairs: [], clashes: [] },
    { films: [film(1, ['helmet-peace']), film(2, ['peace-pin', '🪖'])], pairs: [[1, 2]], clashes: [['war', 1], ['war', 2]] },
    { films: [film(1, ['helmet-peace', '🪒']), film(2, ['🪖', '🌴'])], pairs: [], clashes: [] },
  ];
  for (const { films, pairs, clashes } of cases) {
    assert.deepEqual(sameMotifPairs(films), pairs, JSON.stringify(films));
    assert.deepEqual(genreClashes(films), clashes, JSON.stringify(films));
  }
});

test('there is exactly one picture per slot, each a square SVG within the size bounds', () => {
  const files = readdirSync(asset('films/')).sort();
  const expected = Array.from({ length: SLOTS }, (_, i) => `s${i}.svg`).sort();
  assert.deepEqual(files, expected);
  let total = 0;
  for (const file of files) {
    const text = readFileSync(asset(`films/${file}`), 'utf8');
    total += Buffer.byteLength(text);
    assert.ok(Buffer.byteLength(text) <= MAX_PICTURE, `${file} is too large`);
    const svg = readSvg(text);
    assert.deepEqual(svg.roots, ['svg'], file);
    const [x, y, w, h] = String(svg.attrs.viewBox).split(/[\s,]+/).map(Number);
    assert.ok(w > 0 && w === h && x === 0 && y === 0, `${file} viewBox`);
    assert.equal(svg.hasText, false, `${file} must hold no text`);
    assert.equal(new Set(svg.ids).size, svg.ids.length, `${file} repeats an id`);
    svg.refs.forEach((r) => assert.ok(svg.ids.includes(r), `${file} refers to missing #${r}`));
  }
  assert.ok(total < MAX_PICTURES, `pictures take ${total} bytes`);
});

test('the committed pictures are what the generator makes from the table now', () => {
  const stale = readFilms().filter((f) => readFileSync(asset(`films/s${f.slot}.svg`), 'utf8') !== renderFilm(f));
  assert.deepEqual(stale.map((f) => f.slot), [], 'run npm run films');
});

const CLIPS = {
  ana_ses: [15, 30],
  basla_ses: [0.3, 3],
  ayar_ses: [0.02, 0.5],
  dogru_ses: [0.3, 2.5],
  timeout: [4, 7],
};

test('the five clips decode as mono MP3 of the right length, loud but not clipping', async () => {
  let bytes = 0;
  for (const [name, [shortest, longest]] of Object.entries(CLIPS)) {
    const path = asset(`sounds/${name}.mp3`);
    bytes += statSync(path).size;
    const clip = await decodeMp3(path);
    assert.deepEqual(clip.errors, [], name);
    assert.ok(clip.mono, `${name} must be mono`);
    assert.ok(clip.seconds >= shortest && clip.seconds <= longest, `${name} lasts ${clip.seconds} s`);
    assert.ok(clip.peak < 1 && clip.peak > 0.5, `${name} peaks at ${clip.peak}`);
  }
  assert.ok(bytes < 400 * 1024, `clips take ${bytes} bytes`);
});

test('font.css names its family and every Turkish letter reaches a woff2 file holding it, in each weight', () => {
  const css = readFileSync(asset('fonts/font.css'), 'utf8');
  const family = css.match(/^\/\*\s*font-family:\s*'([^']+)'/)?.[1];
  assert.ok(family, 'family comment at the top');
  const faces = fontFaces(css);
  const weights = [...new Set(faces.map((f) => f.weight))];
  assert.ok(weights.length >= 1 && weights.length <= 2, `weights ${weights}`);
  for (const face of faces) {
    assert.equal(face.family, family);
    assert.match(face.url, /^\.\/[^/]+\.woff2$/);
    assert.equal(readFileSync(asset(`fonts/${face.url}`)).toString('latin1', 0, 4), 'wOF2', face.url);
  }
  // A browser tries overlapping faces last-declared first, so that face must hold the glyph.
  const fonts = new Map(faces.map((f) => [f, openSync(fileURLToPath(asset(`fonts/${f.url}`)))]));
  for (const weight of weights) {
    for (const char of 'abcçdefgğhıijklmnoöprsştuüvyzABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ0123456789') {
      const face = faces.findLast((f) => f.weight === weight && covers(f, char));
      assert.ok(face && fonts.get(face).hasGlyphForCodePoint(char.codePointAt(0)), `${char} at ${weight}`);
    }
  }
});

test('the icons are PNGs of their stated sizes and the favicon is an SVG', () => {
  for (const [file, size] of [
    ['icon-192.png', 192], ['icon-512.png', 512], ['icon-maskable-512.png', 512], ['apple-touch-icon.png', 180],
  ]) {
    assert.deepEqual(pngSize(readFileSync(asset(`icons/${file}`))), { width: size, height: size }, file);
  }
  assert.deepEqual(readSvg(readFileSync(asset('icons/favicon.svg'), 'utf8')).roots, ['svg']);
});

test('the about text is plain UTF-8 paragraphs and credits what the notices credit', () => {
  const about = new TextDecoder('utf-8', { fatal: true }).decode(readFileSync(asset('about.txt')));
  const notices = readFileSync(new URL('../THIRD_PARTY_NOTICES.md', import.meta.url), 'utf8');
  assert.doesNotMatch(about, /[<>]/, 'no markup');
  assert.ok(about.trim().split(/\n\s*\n/).length >= 3, 'paragraphs split by blank lines');
  for (const credit of ['Twemoji', 'CC BY 4.0', 'Nunito', 'SIL Open Font License 1.1']) {
    assert.ok(about.includes(credit) && notices.includes(credit), credit);
  }
});
