// Parses SVG text strictly; returns the root <svg> element's attributes and
// the ids it defines and references, or throws on malformed XML.
import { XMLParser, XMLValidator } from 'fast-xml-parser';

const parser = new XMLParser({ ignoreAttributes: false, attributeNamePrefix: '' });

export function readSvg(text) {
  const valid = XMLValidator.validate(text);
  if (valid !== true) throw new Error(`bad XML: ${valid.err.msg} at line ${valid.err.line}`);
  const doc = parser.parse(text);
  const roots = Object.keys(doc).filter((k) => !k.startsWith('?'));
  const ids = [...text.matchAll(/\sid="([^"]+)"/g)].map((m) => m[1]);
  const refs = [...text.matchAll(/url\(#([^)]+)\)|href="#([^"]+)"/g)].map((m) => m[1] ?? m[2]);
  return { roots, attrs: doc.svg ?? {}, ids, refs, hasText: /<text[\s>]/.test(text) };
}
