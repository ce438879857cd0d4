// Puts the style of the page's first screen into the page itself, so that the first
// paint waits for no style sheet: the rules of style.css that can apply to an element
// the page shows before the game has started, in a <style> in place of the sheet's
// <link>, which becomes a preload of the whole sheet (main.js applies it before the menu
// answers a tap). Which elements those are comes from the page: all of it but the
// screens and dialogs it keeps hidden (another screen, an ad). A rule can apply when
// each part of its selector names a tag, classes and id that one of those elements has;
// attributes and pseudo-classes (states that change as the page runs) never rule one
// out. So a rule added to style.css for the menu is there from the first paint.
//   node tools/first-screen-style.mjs <dist dir>
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const voidTags = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr']);

function attributesOf(text) {
  const attributes = new Map();
  for (const [, name, , double, single, bare] of text.matchAll(/([^\s=/>]+)(\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))?/g)) {
    attributes.set(name.toLowerCase(), double ?? single ?? bare ?? '');
  }
  return attributes;
}

// Each element the page shows before it has started: { tag, classes, id }.
export function firstScreenElements(page) {
  const elements = [];
  const open = [];  // { tag, left }: whether the element and its contents are left out
  const leftOut = () => open.some((element) => element.left);
  const markup = page.replace(/<!--[\s\S]*?-->/g, '').replace(/<(script|style)\b[^>]*>[\s\S]*?<\/\1>/gi, '');
  for (const [, closing, name, rest] of markup.matchAll(/<(\/?)([A-Za-z][\w-]*)([^>]*)>/g)) {
    const tag = name.toLowerCase();
    if (closing) {
      const at = open.findLastIndex((element) => element.tag === tag);
      if (at >= 0) open.length = at;
      continue;
    }
    const attributes = attributesOf(rest);
    const left = attributes.has('hidden') && (attributes.has('data-screen') || attributes.has('data-modal'));
    if (!left && !leftOut()) {
      const classes = new Set((attributes.get('class') ?? '').split(/\s+/).filter(Boolean));
      elements.push({ tag, classes, id: attributes.get('id') });
    }
    if (!voidTags.has(tag) && !rest.trimEnd().endsWith('/')) open.push({ tag, left });
  }
  return elements;
}

// The characters of a style sheet's text outside its strings, each with its index.
function* unquoted(text) {
  let quote = null;
  for (let i = 0; i < text.length; i += 1) {
    const character = text[i];
    if (quote) {
      if (character === '\\') i += 1;
      else if (character === quote) quote = null;
    } else if (character === '"' || character === '\'') {
      quote = character;
    } else {
      yield [i, character];
    }
  }
}

// The text split at `separators` found outside brackets, parentheses and strings.
function splitOutside(text, separators) {
  const parts = [];
  let depth = 0;
  let start = 0;
  for (const [i, character] of unquoted(text)) {
    if ('([{'.includes(character)) {
      depth += 1;
    } else if (')]}'.includes(character)) {
      depth -= 1;
    } else if (depth === 0 && separators.test(character)) {
      parts.push(text.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(text.slice(start));
  return parts;
}

// The compound selector without its attribute selectors and pseudo-classes and
// elements (with whatever their parentheses hold).
function withoutStates(compound) {
  let bare = '';
  for (let i = 0; i < compound.length; i += 1) {
    if (compound[i] === '[') {
      i = compound.indexOf(']', i);
      bare += ' ';
    } else if (compound[i] === ':') {
      while (/[:\w-]/.test(compound[i + 1] ?? '')) i += 1;
      if (compound[i + 1] === '(') {
        for (let depth = 0; ; ) {
          i += 1;
          depth += compound[i] === '(' ? 1 : compound[i] === ')' ? -1 : 0;
          if (depth === 0) break;
        }
      }
      bare += ' ';
    } else {
      bare += compound[i];
    }
  }
  return bare;
}

// What a compound selector requires of one element: its tag, classes and id; the rest
// (attributes, pseudo-classes and elements, with what they hold) it may or may not have.
function requirements(compound) {
  const bare = withoutStates(compound);
  return {
    tag: bare.match(/^\s*([A-Za-z][\w-]*)/)?.[1].toLowerCase(),
    classes: [...bare.matchAll(/\.([\w-]+)/g)].map((match) => match[1]),
    id: bare.match(/#([\w-]+)/)?.[1],
  };
}

function canApply(selector, elements) {
  const compounds = splitOutside(selector.trim(), /[\s>+~]/).filter((part) => part.trim() !== '');
  return compounds.every((compound) => {
    const { tag, classes, id } = requirements(compound);
    return elements.some((element) => (!tag || element.tag === tag)
      && classes.every((name) => element.classes.has(name)) && (!id || element.id === id));
  });
}

// The top-level statements of a style sheet: { prelude, block } (block null for one
// that ends in a semicolon).
function statements(sheet) {
  const found = [];
  let depth = 0;
  let start = 0;
  let open = -1;
  for (const [i, character] of unquoted(sheet)) {
    if (character === '{') {
      if (depth === 0) open = i;
      depth += 1;
    } else if (character === '}') {
      depth -= 1;
      if (depth === 0) {
        found.push({ prelude: sheet.slice(start, open).trim(), block: sheet.slice(open + 1, i) });
        start = i + 1;
      }
    } else if (character === ';' && depth === 0) {
      found.push({ prelude: sheet.slice(start, i).trim(), block: null });
      start = i + 1;
    }
  }
  return found;
}

const withoutComments = (sheet) => sheet.replace(/\/\*[\s\S]*?\*\//g, '');
// Runs of white space outside strings made one space, and none around braces,
// semicolons and commas.
function minified(css) {
  const pieces = css.split(/("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*')/);
  return pieces.map((piece, index) => (index % 2 === 1 ? piece
    : piece.replace(/\s+/g, ' ').replace(/ ?([{};,]) ?/g, '$1'))).join('').trim();
}

// The statements that can apply to the elements; at-rules that hold rules keep those
// that can, keyframes are kept when a kept rule names them, and other at-rules stay.
function firstScreenRules(sheet, elements) {
  const kept = [];
  const keyframes = [];
  for (const { prelude, block } of statements(sheet)) {
    if (block === null) {
      kept.push(`${prelude};`);
    } else if (/^@keyframes\s/i.test(prelude)) {
      keyframes.push({ name: prelude.split(/\s+/)[1], text: `${prelude}{${block}}` });
    } else if (/^@(media|supports|container|layer)\b/i.test(prelude)) {
      const inner = firstScreenRules(block, elements);
      if (inner !== '') kept.push(`${prelude}{${inner}}`);
    } else if (prelude.startsWith('@') || splitOutside(prelude, /,/).some((selector) => canApply(selector, elements))) {
      kept.push(`${prelude}{${block}}`);
    }
  }
  const text = kept.join('');
  const named = keyframes.filter(({ name }) => new RegExp(`[\\s:,]${name}\\b`).test(text));
  return text + named.map(({ text: rule }) => rule).join('');
}

export function firstScreenStyle(distDir) {
  const pageFile = path.join(distDir, 'index.html');
  const page = fs.readFileSync(pageFile, 'utf8');
  const link = /<link rel="stylesheet" href="style\.css">/;
  if (!link.test(page)) throw new Error('index.html does not link style.css');
  const sheet = withoutComments(fs.readFileSync(path.join(distDir, 'style.css'), 'utf8'));
  const style = minified(firstScreenRules(sheet, firstScreenElements(page)));
  fs.writeFileSync(pageFile, page.replace(link,
    `<style>${style}</style>\n  <link rel="preload" href="style.css" as="style">`));
  return style.length;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  console.log(`index.html holds its first screen's style: ${firstScreenStyle(process.argv[2])} characters`);
}
