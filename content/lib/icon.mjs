// The app icon: the clapperboard emoji on the game's pink-to-violet gradient.
// Coordinates are in a 100 x 100 square; Twemoji art is 36 x 36.
import { readFileSync } from 'node:fs';
import { emojiFile } from './emoji.mjs';

const clapper = readFileSync(emojiFile('🎬'), 'utf8')
  .replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');

// maskable: full-bleed square with the art inside the central 80% safe zone.
// square: no rounded corners, for a launcher that rounds them itself (iOS).
export function iconSvg({ maskable, square = maskable }) {
  const art = maskable ? 52 : 68;
  const at = (100 - art) / 2;
  const corner = square ? 0 : 22;
  return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">' +
    '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">' +
    '<stop offset="0" stop-color="#f72585"/><stop offset="1" stop-color="#7209b7"/></linearGradient></defs>' +
    `<rect width="100" height="100" rx="${corner}" fill="url(#g)"/>` +
    `<g transform="translate(${at} ${at + 2}) scale(${art / 36})">${clapper}</g></svg>`;
}
