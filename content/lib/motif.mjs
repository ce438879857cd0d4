// Resolves a motif token of films.tsv to the SVG it draws. A token is a
// Twemoji character, the name of one of our own shapes (shapes/<name>.svg,
// drawn on Twemoji's 36 x 36 grid in its flat style) or the name of a scene
// (scenes.json: several motifs placed together on that grid).
import { existsSync, readFileSync } from 'node:fs';
import { emojiFile } from './emoji.mjs';

const BOX = 36;
const shapesDir = new URL('../shapes/', import.meta.url);
export const scenesPath = new URL('../scenes.json', import.meta.url);
const scenes = JSON.parse(readFileSync(scenesPath, 'utf8'));

const isName = (token) => /^[a-z][a-z0-9-]*$/.test(token);
const shapeFile = (name) => new URL(`${name}.svg`, shapesDir);

function inner(svg) {
  return svg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
}

function fileOf(token) {
  if (!isName(token)) return emojiFile(token);
  const file = shapeFile(token);
  if (!existsSync(file)) throw new Error(`no shape or scene named ${token}`);
  return file;
}

// [token, x, y, size] or [token, x, y, size, "flip"]: a mirrored part faces the other way.
function part([token, x, y, size, flip], text) {
  const k = +(size / BOX).toFixed(4);
  const at = flip === 'flip' ? `translate(${x + size} ${y}) scale(${-k} ${k})` : `translate(${x} ${y}) scale(${k})`;
  return `<g transform="${at}">${inner(text)}</g>`;
}

// The SVG text of one token; read(file, partIndex) lets the caller keep each
// part's ids apart (partIndex is null outside scenes).
export function motifSvg(token, read = (file) => readFileSync(file, 'utf8')) {
  const scene = isName(token) ? scenes[token] : undefined;
  if (!scene) return read(fileOf(token), null);
  const parts = scene.map((p, i) => part(p, read(fileOf(p[0]), i)));
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${BOX} ${BOX}">${parts.join('')}</svg>`;
}

// The Twemoji characters and own shapes a token is drawn from.
export function motifAtoms(token) {
  const scene = isName(token) ? scenes[token] : undefined;
  return scene ? scene.map(([t]) => t) : [token];
}

// Throws unless the token resolves to something drawable.
export function checkMotif(token) {
  motifAtoms(token).forEach(fileOf);
}
