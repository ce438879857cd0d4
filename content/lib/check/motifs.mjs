// Checks that pictures tell films apart by what they show: scenes count as the
// motifs they are drawn from, so rearranging the same motifs is no new picture.
import { motifAtoms } from '../motif.mjs';

export const atomsOf = (film) => new Set(film.motifs.flatMap(motifAtoms));

const key = (film) => [...atomsOf(film)].sort().join(' ');

// Pairs of slots drawn from exactly the same motifs.
export function sameMotifPairs(films) {
  const seen = new Map();
  const pairs = [];
  for (const film of films) {
    const k = key(film);
    if (seen.has(k)) pairs.push([seen.get(k), film.slot]);
    else seen.set(k, film.slot);
  }
  return pairs;
}

// [genre, slot] for each film of a genre none of whose motifs is its own
// within that genre.
export function genreClashes(films) {
  const clashes = [];
  const genres = [...new Set(films.flatMap((f) => f.genres))].sort();
  for (const genre of genres) {
    const members = films.filter((f) => f.genres.includes(genre));
    for (const film of members) {
      const others = new Set(members.filter((f) => f !== film).flatMap((f) => [...atomsOf(f)]));
      if ([...atomsOf(film)].every((m) => others.has(m))) clashes.push([genre, film.slot]);
    }
  }
  return clashes;
}

// Films other than this one that share at least one motif with it, most shared first.
export function neighbours(film, films) {
  const mine = atomsOf(film);
  return films
    .filter((f) => f !== film)
    .map((f) => ({ film: f, shared: [...atomsOf(f)].filter((m) => mine.has(m)).length }))
    .filter((n) => n.shared > 0)
    .sort((a, b) => b.shared - a.shared || a.film.slot - b.film.slot)
    .map((n) => n.film);
}
