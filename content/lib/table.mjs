// Reads films.tsv: one row per picture slot, in slot order. The genres column
// names the genres whose films must be told apart by their pictures (or '-').
import { readFileSync } from 'node:fs';

export const tablePath = new URL('../films.tsv', import.meta.url);

export function readFilms(path = tablePath) {
  const [header, ...lines] = readFileSync(path, 'utf8').trimEnd().split('\n');
  const names = header.split('\t');
  return lines.map((line) => {
    const cells = Object.fromEntries(line.split('\t').map((v, i) => [names[i], v]));
    return {
      slot: Number(cells.slot),
      title: cells.title,
      motifs: cells.motifs.split(' '),
      colours: [cells.colour1, cells.colour2],
      genres: cells.genres === '-' ? [] : cells.genres.split(','),
    };
  });
}
