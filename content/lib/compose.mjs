// Builds one film picture: gradient background, a large main motif with a soft
// glow, and up to two smaller motifs on white round badges so they read on any
// background. Coordinates are in a 100 x 100 square; Twemoji art is 36 x 36.

const EMOJI_BOX = 36;

// [x, y, size] of each motif, main first, by motif count.
const PLACES = {
  1: [[13, 13, 74]],
  2: [[5, 5, 62], [58, 58, 34]],
  3: [[19, 3, 62], [5, 64, 30], [65, 64, 30]],
};

// Odd slots mirror the two-motif layout so similar films differ at a glance.
function places(count, slot) {
  const base = PLACES[count];
  if (count !== 2 || slot % 2 === 0) return base;
  return base.map(([x, y, s]) => [100 - x - s, y, s]);
}

function inner(svg) {
  return svg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
}

function placed(svg, [x, y, size]) {
  const k = size / EMOJI_BOX;
  return `<g transform="translate(${x} ${y}) scale(${+k.toFixed(4)})">${inner(svg)}</g>`;
}

function badge([x, y, size]) {
  const r = size * 0.66;
  const cx = x + size / 2;
  const cy = y + size / 2;
  return `<circle cx="${cx}" cy="${cy + 1}" r="${r}" fill="#000" fill-opacity=".18"/>` +
    `<circle cx="${cx}" cy="${cy}" r="${r}" fill="#fff" fill-opacity=".92"/>`;
}

export function composeFilm({ slot, colours: [from, to] }, motifSvgs) {
  const spots = places(motifSvgs.length, slot);
  const [mx, my, ms] = spots[0];
  const parts = [
    '<defs>',
    `<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${from}"/><stop offset="1" stop-color="${to}"/></linearGradient>`,
    '<radialGradient id="glow"><stop offset="0" stop-color="#fff" stop-opacity=".55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
    '</defs>',
    '<rect width="100" height="100" fill="url(#bg)"/>',
    `<circle cx="${mx + ms / 2}" cy="${my + ms / 2}" r="${ms * 0.62}" fill="url(#glow)"/>`,
    placed(motifSvgs[0], spots[0]),
  ];
  spots.slice(1).forEach((spot, i) => parts.push(badge(spot), placed(motifSvgs[i + 1], spot)));
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">${parts.join('')}</svg>`;
}
