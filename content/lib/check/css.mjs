// Pulls the @font-face rules out of a stylesheet and expands unicode-range.
export function fontFaces(css) {
  return [...css.matchAll(/@font-face\s*{([^}]*)}/g)].map(([, body]) => {
    const get = (name) => body.match(new RegExp(`${name}:\\s*([^;]+);`))?.[1].trim();
    return {
      family: get('font-family')?.replace(/['"]/g, ''),
      weight: Number(get('font-weight')),
      url: get('src')?.match(/url\(['"]?([^'")]+)['"]?\)/)?.[1],
      ranges: (get('unicode-range') ?? '').split(',').map((r) => {
        const [lo, hi = lo] = r.trim().replace(/^U\+/i, '').split('-');
        return [parseInt(lo, 16), parseInt(hi, 16)];
      }),
    };
  });
}

export const covers = (face, char) => face.ranges.some(([lo, hi]) => char.codePointAt(0) >= lo && char.codePointAt(0) <= hi);
