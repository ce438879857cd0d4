// One game as a party plays it, on the real clock, written once for every engine: the
// menu, its sound buttons, the about panel and the settings; then turns with passes,
// a busy main thread, a pause, correct answers for both teams, the interstitial, the
// audio suspended by the system and brought back by the next tap, a turn run to its
// time-up and timed against the wall clock, the scores, a back gesture and a reload
// mid-turn and the game offered back, leaving mid-turn for the menu (which keeps the
// game, and asks before a new one), and a reload; undos of a point and of a pass, and
// double taps quick and slower onto what a tap brought (the menu's panels, the ad's
// close, the time-up's continue, the start sideways);
// through all of it the page's policy refuses
// nothing, and last it is seen to be in force.
//
// A driver (one per client) offers: goto(url), reload(), tap(selector), doubleTap(selector)
// (two quick taps at its centre),
// select(selector, index), fill(selector, text), shown(selector), evaluate(fn, arg),
// screenshot(file), resize(width, height) (the page's viewport), errors() (what the
// client itself saw go wrong) and close().
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  armed, backgroundOf, busyFor, clockLook, decodeClips, handOverParts, installRecorders, optionsOf, paragraphsOf,
  pictureShows, policyInForce, reachedAtCentre, recorded, storedSettings, suspendAudio, textOf,
  turnParts, viewport,
} from './probes.mjs';
import { aboutParagraphs, screenshotFile } from './site.mjs';

// The names typed in the settings and how each culture upper-cases them.
export const cultures = {
  turkish: { typed: ['istanbul', 'ırmak'], shown: ['İSTANBUL', 'IRMAK'] },
  root: { typed: ['istanbul', 'ırmak'], shown: ['ISTANBUL', 'IRMAK'] },
};

const turnSeconds = 180;  // the shortest setting
const passes = 2;
const tickSlack = 200;  // ms a tick may be off its second
const defaults = { sure: '180', pas: '1', atakimi: 'A', btakimi: 'B' };
const betweenTurns = 'rgb(212, 199, 199)';
const running = 'rgb(255, 255, 255)';
// What comes on show takes no tap for 0.7 s; a player who sees it waits that long.
const armingMs = 750;
// A quick second tap, in the gap of a double tap that fell through before it armed.
const quickGapMs = 550;

const op = (name) => `[data-op="${name}"]`;
const field = (name) => `[data-field="${name}"]`;

// WebKit's driver, on a loaded machine, now and then cannot read back what a script
// returned. A check only looks, so it is asked again, as one not yet true is; the
// deadline still holds, and its failure says what the driver said.
const driverLostTheAnswer = (error) => error?.name === 'WebDriverError' && error.message === 'Could not parse script result';

export async function until(check, what, { timeout = 10_000 } = {}) {
  const deadline = Date.now() + timeout;
  let lost = '';
  while (Date.now() < deadline) {
    try {
      if (await check()) return;
    } catch (error) {
      if (!driverLostTheAnswer(error)) throw error;
      lost = ` (the driver last said: ${error.message})`;
    }
    await sleep(50);
  }
  assert.fail(`waited in vain for ${what}${lost}`);
}

// For the other tests over these drivers: a tap once the control has armed, as a player
// who looks at what the last tap brought makes it, and a wait for an element on show
// (long enough for a loaded machine).
export async function tapAfterLook(driver, selector) {
  await until(() => driver.evaluate(armed, selector), `${selector} armed`, { timeout: 30_000 });
  await driver.tap(selector);
}

export async function untilShown(driver, selector) {
  await until(() => driver.shown(selector), `${selector} on show`, { timeout: 30_000 });
}

// The steps and checks a player makes, over one driver.
class Player {
  constructor(driver, engine) {
    this.driver = driver;
    this.engine = engine;
  }

  // A player sees a control that came on show arm (it fades in), and taps it then.
  async tap(name) {
    await this.untilArmed(op(name));
    await this.driver.tap(op(name));
  }

  untilArmed(selector) {
    return until(() => this.driver.evaluate(armed, selector), `${selector} armed`);
  }

  shown(name) { return this.driver.shown(field(name)); }
  text(name) { return this.driver.evaluate(textOf, field(name)); }
  recorded() { return this.driver.evaluate(recorded); }
  screenshot(name) { return this.driver.screenshot(screenshotFile(this.engine, name)); }

  async expectShown(names, hidden) {
    for (const name of names) assert.equal(await this.shown(name), true, `${name} is shown`);
    for (const name of hidden) assert.equal(await this.shown(name), false, `${name} is hidden`);
  }

  async expectTexts(texts) {
    for (const [name, text] of Object.entries(texts)) assert.equal(await this.text(name), text, name);
  }

  async openMenu() {
    await until(() => this.driver.shown(op('oyun')), 'the menu');
    await this.driver.evaluate(installRecorders);
  }

  // The press of a control, by the page's clock.
  async tapTime(name) {
    const { taps } = await this.recorded();
    const tap = taps.findLast((candidate) => candidate.op === name);
    assert.ok(tap, `${name} was pressed`);
    return tap.t;
  }

  async startCount() {
    return (await this.recorded()).starts.length;
  }

  async ticksSince(moment) {
    return (await this.recorded()).ticks.filter((tick) => tick.t >= moment);
  }

  // Buffers started since the count-th, by the clip their length matches. (Whether the
  // audio runs is the machine's: Firefox cannot start it without a sound device.)
  async startedSince(count, lengths) {
    const { starts } = await this.recorded();
    return starts.slice(count).map((start) => ({
      clip: Object.keys(lengths).find((name) => Math.abs(lengths[name] - start.duration) < 0.01) ?? start.duration,
      stopped: start.stopped,
    }));
  }

  // Upright and sideways, every part on screen and nothing over it; a screenshot of each.
  async expectUncoveredBothWays(selectors, name) {
    for (const [width, height, suffix] of [[390, 844, ''], [844, 390, '-sideways']]) {
      await this.resize(width, height);
      assert.deepEqual(await this.driver.evaluate(reachedAtCentre, selectors),
        Object.fromEntries(selectors.map((selector) => [selector, 'reached'])),
        `${name}${suffix}: each part on screen and uncovered`);
      await this.screenshot(`${name}${suffix}`);
    }
    await this.resize(390, 844);
  }

  async resize(width, height) {
    await this.driver.resize(width, height);
    await until(async () => (await this.driver.evaluate(viewport)).width === width, `a ${width}x${height} view`);
  }

  async expectNoErrors() {
    const { errors } = await this.recorded();
    assert.deepEqual([...errors, ...this.driver.errors()], [], 'the page reported errors');
  }
}

function assertTickAt(tick, expected, what) {
  assert.ok(Math.abs(tick.t - expected) <= tickSlack,
    `${what}: "${tick.text}" came ${Math.round(tick.t - expected)} ms off its time`);
}

export async function playThrough(driver, { url, engine, culture }) {
  const party = { driver, engine, player: new Player(driver, engine), culture, teams: culture.shown };
  await driver.goto(url);
  await party.player.openMenu();
  party.lengths = await openingMenu(party);
  await soundAndAbout(party);
  await chooseSettings(party);
  await doubleTapsInTheMenu(party);
  await toTheGame(party);
  await teamATurn(party);
  await teamBTurnAndTheAd(party);
  await turnToTimeUp(party);
  await scores(party);
  await reloadMidTurn(party);
  await leaveMidTurn(party);
  await reload(party);
  await pagePolicy(party);
}

// The menu as it opens: a phone's size, defaults written, the main buttons, sound on,
// and the engine decodes every clip. Returns the clips' lengths by name.
async function openingMenu({ driver, player, engine }) {
  const { width, height } = await driver.evaluate(viewport);
  assert.deepEqual({ width, height }, { width: 390, height: 844 }, 'a phone\'s viewport');
  assert.deepEqual(await driver.evaluate(storedSettings), defaults);
  await player.expectShown(['butonlar', 'seskapat'], ['ayarlar', 'hakkinda', 'sesac']);
  await player.screenshot('menu');
  const lengths = await driver.evaluate(decodeClips);
  for (const [clip, seconds] of Object.entries(lengths)) {
    assert.equal(typeof seconds, 'number', `${engine} decodes ${clip}: ${seconds}`);
  }
  assert.deepEqual(Object.keys(lengths).sort(), ['ana_ses', 'ayar_ses', 'basla_ses', 'dogru_ses', 'timeout']);
  return lengths;
}

async function soundAndAbout({ driver, player }) {
  await player.tap('ses_kapat');
  await player.expectShown(['sesac'], ['seskapat']);
  await player.screenshot('menu-sound-off');
  await player.tap('ses_ac');
  await player.expectShown(['seskapat'], ['sesac']);

  await player.tap('bilgi');
  await player.expectShown(['hakkinda'], ['butonlar']);
  assert.deepEqual(await driver.evaluate(paragraphsOf, `${field('hakkinda')} .about-text p`), aboutParagraphs());
  await player.screenshot('about');
  await player.tap('ana_menu');
  await player.expectShown(['butonlar'], ['hakkinda']);
}

// A longer turn picked, then the shortest after all; passes and names; saved.
async function chooseSettings({ driver, player, culture }) {
  await player.tap('ayar');
  await player.expectShown(['ayarlar'], ['butonlar']);
  await player.untilArmed(field('dropdown'));
  assert.deepEqual(await driver.evaluate(optionsOf, field('dropdown')),
    ['3 dakika', '3,5 dakika', '4 dakika', '4,5 dakika', '5 dakika', '5,5 dakika', '6 dakika']);
  await driver.select(field('dropdown'), 3);
  await driver.select(field('dropdown'), 0);
  await driver.select(field('dropdown2'), passes);
  await driver.fill(field('atakimi'), culture.typed[0]);
  await driver.fill(field('btakimi'), culture.typed[1]);
  await player.screenshot('settings');
  await player.tap('kaydet');
  await player.expectShown(['butonlar'], ['ayarlar']);
  assert.deepEqual(await driver.evaluate(storedSettings),
    { sure: String(turnSeconds), pas: String(passes), atakimi: culture.typed[0], btakimi: culture.typed[1] });
}

// On a phone where the sound button comes in place of a closing panel's button, a
// double tap on that button, quick or slower, goes no further than the first tap.
async function doubleTapsInTheMenu({ driver, player }) {
  await player.resize(360, 740);
  const settings = await driver.evaluate(storedSettings);
  for (const gap of [0, quickGapMs]) {
    for (const [opens, closes, panel] of [['ayar', 'kaydet', 'ayarlar'], ['bilgi', 'ana_menu', 'hakkinda']]) {
      await player.tap(opens);
      await player.expectShown([panel], ['butonlar']);
      await player.untilArmed(op(closes));
      await driver.doubleTap(op(closes), gap);
      await player.expectShown(['butonlar', 'seskapat'], [panel, 'sesac']);
      await sleep(armingMs);
    }
  }
  assert.deepEqual(await driver.evaluate(storedSettings), settings, 'saved once more, the same settings');
  await player.resize(390, 844);
}

async function toTheGame({ driver, player, teams, lengths }) {
  const played = await player.startCount();
  await player.tap('oyun');
  await until(() => player.shown('basla'), 'the start button');
  await player.expectShown(['basla'], ['start_time', 'pause', 'dialog_panel', 'skor_panel', 'stopButton']);
  await player.expectTexts({ team_name: teams[0], pas_isim: `PAS HAKKI = ${passes}`, time_text: '' });
  assert.equal(await driver.evaluate(backgroundOf, field('arkaplan')), betweenTurns);
  assert.deepEqual(await player.startedSince(played, lengths), [{ clip: 'basla_ses', stopped: false }],
    'the play button\'s clip');
  await player.screenshot('game-between-turns');
}

// Passes run out, the main thread is busy a while, a pause, a correct answer.
async function teamATurn(party) {
  const { driver, player, teams, lengths } = party;
  await player.tap('GameStart');
  await until(async () => await player.text('time_text') === String(turnSeconds - 1), 'the first tick');
  await player.expectShown(['start_time', 'stopButton'], ['basla']);
  assert.equal(await driver.evaluate(backgroundOf, field('arkaplan')), running);
  assert.ok(await driver.evaluate(pictureShows, field('randomImage')), 'the film\'s picture shows');
  assert.notEqual(await player.text('film_isim'), '');
  await player.screenshot('game-running');
  for (let left = passes - 1; left >= 0; left -= 1) {
    await player.tap('pas');
    assert.equal(await player.text('pas_isim'), `PAS HAKKI = ${left}`);
  }
  const lastFilm = await player.text('film_isim');
  await player.tap('pas');
  await player.expectTexts({ pas_isim: 'PAS HAKKI = 0', film_isim: lastFilm });

  await busyThread(party);
  await pauseAndResume(party);

  await undoThePoint(party);
  const played = await player.startCount();
  await player.tap('dogru');
  await player.expectTexts({
    Apuan: `${teams[0]} = 1`, team_name: teams[1], time_text: String(turnSeconds), pas_isim: `PAS HAKKI = ${passes}`,
  });
  await player.expectShown(['basla'], ['start_time', 'stopButton']);
  assert.deepEqual((await player.startedSince(played, lengths)).map((start) => start.clip), ['dogru_ses']);
  await expectPointShown(party, 'a', '1');
}

// A "Doğru" tapped by mistake: "Geri al" puts the turn back as it was, paused, and the
// pause's "Devam" goes on with it (at the cost of its second).
async function undoThePoint({ player, teams }) {
  const film = await player.text('film_isim');
  const clock = Number(await player.text('time_text'));
  await player.tap('dogru');
  await player.expectTexts({ Apuan: `${teams[0]} = 1`, team_name: teams[1] });
  await player.tap('geriAl');
  await player.expectShown(['pause'], ['basla', 'geri_al']);
  await player.expectTexts({ film_isim: film, pas_isim: 'PAS HAKKI = 0', Apuan: `${teams[0]} = 0`, team_name: teams[0] });
  const paused = Number(await player.text('time_text'));
  assert.ok(paused <= clock && paused >= clock - 2, `the clock as it was at the tap: ${paused}, read ${clock} before`);
  await player.screenshot('game-point-undone');
  await player.tap('againPlay');
  await until(async () => await player.text('time_text') === String(paused - 1), 'the resume\'s second');
}

// A point shows on the hand-over beside its team's score, with a short buzz, until the
// next turn.
async function expectPointShown({ player }, team, points) {
  await player.expectShown([`devir_${team}_arti`], [`devir_${team === 'a' ? 'b' : 'a'}_arti`]);
  await player.expectTexts({ [`devir_${team}_puani`]: points });
  const { buzzes } = await player.recorded();
  assert.ok(buzzes.some((ms) => ms > 0 && ms <= 100), `a short buzz for the point, among ${buzzes}`);
}

// Just after a tick the thread is kept busy past two more: both run the moment it is
// free (after the short wait that lets held-up taps in first), and the next one comes
// on its second all the same.
async function busyThread({ driver, player }) {
  const start = await player.tapTime('GameStart');
  const before = await player.text('time_text');
  await until(async () => await player.text('time_text') !== before, 'a tick');
  const busyEnd = await driver.evaluate(busyFor, 2500);
  await sleep(1200);
  const caughtUp = (await player.ticksSince(busyEnd - 1)).slice(0, 3);
  assert.deepEqual(caughtUp.map((tick) => Number(tick.text)), [1, 2, 3].map((n) => Number(before) - 1 - n),
    'the ticks missed while the thread was busy, then the next');
  for (const tick of caughtUp.slice(0, 2)) {
    assert.ok(tick.t - busyEnd < 400, `a missed tick ran ${Math.round(tick.t - busyEnd)} ms after the thread was free`);
  }
  assertTickAt(caughtUp[2], start + (turnSeconds - 1 - Number(caughtUp[2].text)) * 1000, 'the tick after catching up');
}

async function pauseAndResume({ player }) {
  await player.tap('stop');
  await player.expectShown(['pause'], ['start_time', 'basla']);
  const paused = await player.text('time_text');
  const pausedAt = await player.tapTime('stop');
  await player.screenshot('game-paused');
  await sleep(2200);
  assert.deepEqual(await player.ticksSince(pausedAt), [], 'no tick while paused');
  await player.tap('againPlay');
  await player.expectShown(['start_time'], ['pause', 'basla']);
  await sleep(1300);
  const resumedAt = await player.tapTime('againPlay');
  const resumed = await player.ticksSince(resumedAt);
  assert.deepEqual(resumed.map((tick) => Number(tick.text)), [Number(paused) - 1, Number(paused) - 2],
    'the resume costs a second, then the clock runs on');
  assertTickAt(resumed[0], resumedAt, 'the tick at the resume');
  assertTickAt(resumed[1], resumedAt + 1000, 'the tick after it');
}

// Team B scores and the interstitial team A's answer asked for shows, then closes.
async function teamBTurnAndTheAd(party) {
  const { driver, player, teams } = party;
  await player.tap('GameStart');
  await sleep(1000);
  const film = await player.text('film_isim');
  await player.tap('pas');
  await player.expectTexts({ pas_isim: `PAS HAKKI = ${passes - 1}` });
  await player.tap('geriAl');
  await player.expectShown(['pause'], ['geri_al']);
  await player.expectTexts({ pas_isim: `PAS HAKKI = ${passes}`, film_isim: film });
  await player.tap('againPlay');
  await player.tap('dogru');
  await player.expectTexts({ Bpuan: `${teams[1]} = 1`, team_name: teams[0] });
  await expectPointShown(party, 'b', '1');
  await until(() => driver.shown('[data-ad="interstitial"]'), 'the interstitial');
  assert.match(await driver.evaluate(textOf, '[data-ad="text"]'), /TEST/);
  assert.ok(await driver.evaluate(pictureShows, '[data-ad="image"]'), 'the creative\'s picture shows');
  await player.screenshot('ad');
  await player.untilArmed('[data-ad="close"]');
  await driver.doubleTap('[data-ad="close"]', quickGapMs);
  assert.equal(await driver.shown('[data-ad="interstitial"]'), false);
  await player.expectShown(['basla'], ['start_time']);
  await sleep(armingMs);
  assert.equal(await player.shown('geri_al'), true, 'the undo, offered once the ad is closed');
  await sleep(5000);
  assert.equal(await player.shown('geri_al'), false, 'for five seconds');
}

// Team A's turn runs to its time-up: every tick on its second by the page's clock,
// and the whole turn as long as the test's own clock says. Before it the system takes
// the audio (a call); the tap that starts the turn brings it back for the warning.
async function turnToTimeUp({ driver, player, engine, teams, lengths }) {
  const audioRan = await driver.evaluate(suspendAudio);
  const { resumes } = await player.recorded();
  const played = await player.startCount();
  const wallStart = performance.now();
  await player.tap('GameStart');
  await until(() => player.shown('start_time'), 'the turn on show');
  const film = await player.text('film_isim');
  const calm = await driver.evaluate(clockLook, field('time_text'));
  await until(async () => Number(await player.text('time_text')) <= 4, 'the last seconds', { timeout: (turnSeconds + 20) * 1000 });
  const warning = await driver.evaluate(clockLook, field('time_text'));
  await until(() => player.shown('dialog_panel'), 'the time-up', { timeout: 20_000 });
  const wallSeconds = (performance.now() - wallStart) / 1000;
  assert.deepEqual([calm.warning, warning.warning], [false, true], 'the last seconds change the clock\'s look');
  assert.notEqual(warning.color, calm.color, 'the clock\'s colour in its last seconds');
  assert.equal(await player.text('sure_film'), film, 'the time-up names the film that was being acted');
  assert.equal(await player.shown('sure_film'), true);
  const turnStart = await player.tapTime('GameStart');
  const ticks = await player.ticksSince(turnStart);
  const labels = Array.from({ length: turnSeconds }, (_, index) => String(turnSeconds - 1 - index));
  assert.deepEqual(ticks.map((tick) => tick.text), [...labels, String(turnSeconds)],
    'every second once down to 0, then the clock reset for the next team');
  ticks.slice(0, -1).forEach((tick, index) => assertTickAt(tick, turnStart + index * 1000, `tick ${index}`));
  const worst = Math.max(...ticks.slice(0, -1).map((tick, index) => Math.abs(tick.t - turnStart - index * 1000)));
  console.log(`${engine}: ${turnSeconds} ticks, the worst ${worst.toFixed(1)} ms off its second; `
    + `the turn took ${wallSeconds.toFixed(2)} s by the test's clock`);
  assert.ok(Math.abs(wallSeconds - (turnSeconds - 1)) < 1, `the turn took ${wallSeconds} s by the test's clock`);
  const clips = await player.startedSince(played, lengths);
  assert.deepEqual(clips.map((clip) => clip.clip), ['timeout'], 'the warning clip, once');
  if (audioRan) {
    assert.equal((await player.recorded()).starts.at(-1).running, true, 'the warning sounds: the tap resumed the audio');
  } else {
    assert.ok((await player.recorded()).resumes > resumes, 'the tap asked for the audio back');
    console.log(`${engine}: the audio never ran (no sound device): the tap's resume was asked for, not heard`);
  }
  await player.expectShown(['dialog_panel'], ['start_time', 'stopButton']);
  await player.expectTexts({ team_name: teams[1], time_text: String(turnSeconds), Apuan: `${teams[0]} = 1` });
  assert.equal(await driver.evaluate(backgroundOf, field('arkaplan')), betweenTurns);
  await player.screenshot('game-time-up');
  await sleep(1500);
  assert.equal(await player.text('time_text'), String(turnSeconds), 'the clock stopped at the time-up');
  await player.untilArmed(op('devam_et'));
  await driver.doubleTap(op('devam_et'), quickGapMs);
  await player.expectShown(['basla'], ['dialog_panel', 'start_time']);
}

// The score panel covers nothing of the hand-over, upright or sideways.
async function scores({ player, teams }) {
  await player.tap('skor');
  await player.expectShown(['skor_panel'], []);
  await player.expectTexts({ Apuan: `${teams[0]} = 1`, Bpuan: `${teams[1]} = 1` });
  await player.expectUncoveredBothWays(handOverParts, 'game-scores');
  await player.tap('skor');
  await player.expectShown([], ['skor_panel']);
}

// A back in the middle of team B's turn pauses it; a reload then: the menu offers the
// game back, and it comes back between turns with its scores, its passes and team B on
// turn.
async function reloadMidTurn({ driver, player, teams }) {
  await player.tap('GameStart');
  await sleep(1500);
  await driver.evaluate(() => history.back());
  await until(() => player.shown('pause'), 'the pause panel');
  await player.expectShown(['pause'], ['start_time']);
  await player.tap('againPlay');
  await sleep(500);
  await driver.reload();
  await player.openMenu();
  assert.equal(await player.shown('kayitli_oyun'), true, 'the menu offers the game back');
  assert.equal(await player.text('kayitli_ozet'), `${teams[0]} 1 - 1 ${teams[1]} · 3 dakika`, 'what it brings back');
  await player.screenshot('menu-offers-game');
  await player.tap('oyunaDon');
  await until(() => player.shown('basla'), 'the start button');
  await player.expectShown(['basla'], ['start_time', 'pause', 'dialog_panel']);
  await player.expectTexts({
    team_name: teams[1], Apuan: `${teams[0]} = 1`, Bpuan: `${teams[1]} = 1`, pas_isim: `PAS HAKKI = ${passes}`,
  });
  await player.expectNoErrors();
}

// The menu at once, the settings back to their defaults, the dropped game's clock
// reaches nothing, the menu's sound buttons play their clips, and a new game starts afresh.
async function leaveMidTurn({ driver, player, lengths, teams }) {
  await player.resize(844, 390);
  await player.untilArmed(op('GameStart'));
  await driver.doubleTap(op('GameStart'), quickGapMs);
  await until(() => player.shown('start_time'), 'the turn');
  await player.expectTexts({ pas_isim: `PAS HAKKI = ${passes}` });
  await player.resize(390, 844);
  await sleep(1500);
  await player.tap('skor');
  await player.expectUncoveredBothWays(turnParts, 'game-running-scores');
  await player.tap('mainMenu');
  await until(() => driver.shown(op('oyun')), 'the menu');
  assert.equal(await driver.shown('[data-screen="oyun"]'), false);
  assert.deepEqual(await driver.evaluate(storedSettings), defaults);
  const leftAt = await player.tapTime('mainMenu');
  await sleep(2000);
  assert.deepEqual(await player.ticksSince(leftAt), [], 'no tick after leaving');
  assert.equal(await player.text('kayitli_ozet'), `${teams[0]} 1 - 1 ${teams[1]} · 3 dakika`, 'the game kept');

  const played = await player.startCount();
  await player.tap('ses_kapat');
  await player.tap('ses_ac');
  assert.deepEqual((await player.startedSince(played, lengths)).map(({ clip, stopped }) => [clip, stopped]),
    [['ayar_ses', true], ['ayar_ses', false], ['ana_ses', false]],
    'sound off silences its own click; sound on clicks and starts the music');

  await player.tap('oyun');
  await player.expectShown(['yeni_oyun_sor'], []);
  await player.expectTexts({ yeni_oyun_soru: `${teams[0]} 1 - 1 ${teams[1]} silinsin mi?` });
  await player.screenshot('menu-asks-before-a-new-game');
  await player.tap('vazgec');
  await player.expectShown(['kayitli_oyun'], ['yeni_oyun_sor']);
  await player.tap('oyun');
  await player.tap('yeniOyun');
  await until(() => player.shown('basla'), 'the start button');
  await player.expectTexts({ team_name: 'A', Apuan: 'A = 0', pas_isim: 'PAS HAKKI = 1', time_text: '' });
  await player.expectNoErrors();
}

// A reload opens on the menu, whatever screen was on show.
async function reload({ driver, player }) {
  await driver.reload();
  await player.openMenu();
  await player.expectShown(['butonlar', 'kayitli_oyun'], ['ayarlar', 'hakkinda']);
  await player.expectTexts({ kayitli_ozet: 'A 0 - 0 B · 3 dakika' });
  assert.equal(await driver.shown('[data-screen="oyun"]'), false);
  assert.deepEqual(await driver.evaluate(storedSettings), defaults);
  await player.expectNoErrors();
}

// The page's own policy holds in this engine: what it forbids takes no effect and is
// reported, to the recorder whose silence the steps before took for no report. (The
// game played all along under it, WebAssembly included.)
async function pagePolicy({ driver, player }) {
  const { policy, took, cited } = await driver.evaluate(policyInForce);
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval' 'sha256-[^']+';/, 'scripts from the site, and the page\'s own by its hash');
  assert.deepEqual(took, { script: false, style: false, picture: false, eval: false }, 'nothing the policy forbids took effect');
  assert.deepEqual(cited, ['img-src', 'script-src', 'style-src'], 'each refusal reported');
  const { errors } = await player.recorded();
  for (const directive of ['img-src', 'script-src', 'style-src']) {
    assert.ok(errors.some((error) => error.startsWith(`policy: ${directive}`)), `the recorder saw the ${directive} refusal`);
  }
}

// A short game for a browser set up in some other way: sound buttons, names and passes
// saved, a turn with a correct answer, back to the menu, all without an error.
export async function playShortGame(driver, { culture }) {
  const player = new Player(driver);
  const [teamA, teamB] = culture.shown;
  await player.openMenu();
  await player.tap('ses_kapat');
  await player.tap('ses_ac');
  await player.tap('ayar');
  await player.untilArmed(field('dropdown2'));
  await driver.select(field('dropdown2'), 3);
  await driver.fill(field('atakimi'), culture.typed[0]);
  await driver.fill(field('btakimi'), culture.typed[1]);
  await player.tap('kaydet');
  await player.tap('oyun');
  await until(() => player.shown('basla'), 'the start button');
  await player.expectTexts({ team_name: teamA, Bpuan: `${teamB} = 0`, pas_isim: 'PAS HAKKI = 3' });
  await player.tap('GameStart');
  await until(async () => await player.text('time_text') === String(turnSeconds - 2), 'the clock running');
  await player.tap('dogru');
  await player.expectTexts({ Apuan: `${teamA} = 1`, team_name: teamB });
  await player.tap('mainMenu');
  await until(() => driver.shown(op('oyun')), 'the menu');
  await player.expectNoErrors();
}
