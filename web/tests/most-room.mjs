// What takes the most of the game screen's room, for the tests that lay it out: the
// longest film title with its strip of words and syllables (its own, the longest of any
// film: seven words), and the long team names (two lines each, more in the score panel);
// and, in the real-clock engines (scenario/'s drivers), a turn long enough to look at.
import { setTimeout as sleep } from 'node:timers/promises';

export const longestTitle = 'Celal Tan ve Ailesinin Aşırı Acıklı Hikayesi';
export const longestStrip = '7 kelime\u00a0· 2\u00a0· 1\u00a0· 1\u00a0· 5\u00a0· 3\u00a0· 3\u00a0· 4';
export const teams = { a: 'istanbul kurtları', b: 'çılgın gölgeler ve öğretmenler takımı' };

// In the page: the title and the strip under it, as the game would show them.
export function showTitle([title, strip]) {
  document.querySelector('[data-field="film_isim"]').textContent = title;
  document.querySelector('[data-field="film_ipucu"]').textContent = strip;
}

// A player's tap, and the moment they take to see what it brought: the game takes no tap,
// for a moment, on a control that came where the last one landed.
export function tapper(driver) {
  return async (name) => {
    await driver.tap(`[data-op="${name}"]`);
    await sleep(500);
  };
}

// Opens the settings and sets six minutes a turn (longer than any test looks at one) and
// the long names; the panel stays open.
export async function setLongTurn(driver, tap) {
  await tap('ayar');
  await driver.select('[data-field="dropdown"]', 6);
  await driver.fill('[data-field="atakimi"]', teams.a);
  await driver.fill('[data-field="btakimi"]', teams.b);
}
