// Text between JavaScript and C++ through the game's one pair of helpers (web/bridge/JsText.h),
// here in a module of its own run by Node: a lone surrogate becomes U+FFFD and takes
// nothing with it, bytes that are not UTF-8 become U+FFFD each by the Encoding
// standard's rules, and every other string comes back exactly as it went.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { distDir } from './harness.mjs';

const createProbe = createRequire(import.meta.url)(path.resolve(distDir, '../web/js-text-probe.cjs'));
const probe = await createProbe();

const hex = (bytes) => Buffer.from(bytes).toString('hex');

test('strings reach C++ as UTF-8, a lone surrogate as U+FFFD alone', () => {
  const cases = [
    ['', ''],
    ['a\uD800b', '61efbfbd62'],
    ['\uDC00b', 'efbfbd62'],
    ['b\uD83D', '62efbfbd'],
    ['\uDE00\uD83D', 'efbfbdefbfbd'],
    ['\uD83D\uDE00', 'f09f9880'],
    ['\uFEFFa', 'efbbbf61'],
    ['a\u0000b', '610062'],
    ['ış', 'c4b1c59f'],
    ['\u{10FFFF}', 'f48fbfbf'],
  ];
  for (const [text, utf8] of cases) assert.equal(hex(probe.utf8Of(text)), utf8, JSON.stringify(text));
});

test('bytes that are not UTF-8 reach JavaScript as U+FFFD, neighbours kept', () => {
  const cases = [
    ['c3', '\uFFFD'],
    ['80', '\uFFFD'],
    ['61c362', 'a\uFFFDb'],
    ['f09f9862', '\uFFFDb'],
    ['eda080', '\uFFFD\uFFFD\uFFFD'],
    ['c0af', '\uFFFD\uFFFD'],
    ['f8', '\uFFFD'],
    ['efbbbf61', '\uFEFFa'],
    ['610062', 'a\u0000b'],
    ['f09f9880', '😀'],
  ];
  for (const [bytes, text] of cases) assert.equal(probe.textOf(Buffer.from(bytes, 'hex')), text, bytes);
});

test('every well-formed string comes back as it went', () => {
  const strings = [
    '', 'A', 'istanbul İSTANBUL ırmak IRMAK', '👨‍👩‍👧‍👦', '🇹🇷🏳️‍🌈', 'e\u0301 n\u0303 A\u030A',
    '\uFEFF', '\uFEFF uzun bir başlangıç, on altı bayttan uzun', 'a\u0000b\u0000', '\u2067\u202E\u2069',
    '\u{10FFFF}\u{1D11E}', 'Ǆ ǅ ǆ ß ﬁ', '<img src=x onerror=alert(1)>', 'x'.repeat(100_000),
  ];
  for (const text of strings) assert.equal(probe.roundTrip(text), text, JSON.stringify(text.slice(0, 40)));
});

// The segmenter's own count, for the strings the helpers count without it.
const segments = (text) => [...new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(text)];

test('characters are counted and cut as the segmenter counts them', () => {
  const units = Array.from({ length: 0x180 }, (_, unit) => String.fromCharCode(unit));
  const strings = [
    '', 'A', 'KIRMIZI KUŞLAR', 'ığüşöçİĞÜŞÖÇ', 'a\r\nb', '\r\r\n\n', 'ş\r\n', 'e\u0301', 'ı\u0307',
    '👨‍👩‍👧‍👦 ekip', 'A🇹🇷B', 'Ǆ ǅ ǆ ß ﬁ', '\uD800a', 'a\uDC00', ...units,
    ...units.flatMap((unit) => [`${unit}a`, `\r${unit}`, `${unit}\n`, `${unit}\u0301`]),
  ];
  for (const text of strings) {
    const parts = segments(text);
    assert.equal(probe.characterCount(text), parts.length, JSON.stringify(text));
    for (const count of [0, 1, 2, parts.length]) {
      const cut = parts.slice(0, count).map((part) => part.segment).join('');
      assert.equal(probe.firstCharacters(text, count), cut, `${JSON.stringify(text)} cut to ${count}`);
    }
  }
});
