// The plain page's script: the menu and the game screen in plain JavaScript, as a
// person would write them for the same markup (no sound, no ads). `titles` comes first
// in the same file (plainPage.mjs).
/* global titles */
const field = (name) => document.querySelector(`[data-field="${name}"]`);
const show = (name, shown) => { field(name).hidden = !shown; };
const write = (name, text) => { field(name).textContent = text; };
const screen = (name, shown) => { document.querySelector(`[data-screen="${name}"]`).hidden = !shown; };
const tint = (colour) => { field('arkaplan').style.backgroundColor = colour; };
const betweenTurns = 'rgb(212, 199, 199)';
const settings = { seconds: 180, passes: 1, teamA: 'A', teamB: 'B' };
const game = { turn: 0, scores: [0, 0], seconds: 0, passes: 0, clock: 0 };

function store() {
  localStorage.setItem('sure', String(settings.seconds));
  localStorage.setItem('pas', String(settings.passes));
  localStorage.setItem('atakimi', settings.teamA);
  localStorage.setItem('btakimi', settings.teamB);
}

const team = () => (game.turn % 2 === 0 ? settings.teamA : settings.teamB).toLocaleUpperCase('tr');

function drawFilm() {
  const slot = Math.floor(Math.random() * titles.length);
  field('randomImage').src = `assets/films/s${slot}.svg`;
  write('film_isim', titles[slot]);
}

function resetTurn() {
  clearInterval(game.clock);
  game.seconds = settings.seconds;
  game.passes = settings.passes;
  write('time_text', String(game.seconds));
  write('pas_isim', `PAS HAKKI = ${game.passes}`);
}

function endTurn() {
  show('start_time', false);
  show('stopButton', false);
  resetTurn();
  game.turn += 1;
  write('team_name', team());
  tint(betweenTurns);
}

function tick() {
  game.seconds -= 1;
  write('time_text', String(game.seconds));
  if (game.seconds > 0) return;
  endTurn();
  show('dialog_panel', true);
}

const operations = {
  ayar() { show('butonlar', false); show('ayarlar', true); },
  bilgi() { show('butonlar', false); show('hakkinda', true); },
  ana_menu() { show('hakkinda', false); show('butonlar', true); },
  kaydet() {
    settings.seconds = 180 + 30 * field('dropdown').selectedIndex;
    settings.passes = field('dropdown2').selectedIndex;
    settings.teamA = field('atakimi').value || 'A';
    settings.teamB = field('btakimi').value || 'B';
    store();
    show('ayarlar', false);
    show('butonlar', true);
  },
  ses_kapat() { show('seskapat', false); show('sesac', true); },
  ses_ac() { show('sesac', false); show('seskapat', true); },
  oyun() {
    screen('menu', false);
    screen('oyun', true);
    Object.assign(game, { turn: 0, scores: [0, 0] });
    resetTurn();
    write('team_name', team());
    write('Apuan', `${settings.teamA.toLocaleUpperCase('tr')} = 0`);
    write('Bpuan', `${settings.teamB.toLocaleUpperCase('tr')} = 0`);
    show('basla', true);
    tint(betweenTurns);
  },
  GameStart() {
    show('start_time', true);
    show('basla', false);
    show('stopButton', true);
    drawFilm();
    tick();
    game.clock = setInterval(tick, 1000);
    tint('rgb(255, 255, 255)');
  },
  pas() {
    if (game.passes === 0) return;
    game.passes -= 1;
    drawFilm();
    write('pas_isim', `PAS HAKKI = ${game.passes}`);
  },
  // As the game does, the next film is drawn at once, behind the hand-over.
  dogru() {
    const scorer = game.turn % 2;
    game.scores[scorer] += 1;
    write(scorer === 0 ? 'Apuan' : 'Bpuan', `${team()} = ${game.scores[scorer]}`);
    drawFilm();
    endTurn();
    show('basla', true);
  },
  stop() { clearInterval(game.clock); show('pause', true); },
  againPlay() { show('pause', false); game.clock = setInterval(tick, 1000); },
  devam_et() { show('dialog_panel', false); show('basla', true); },
  skor() { show('skor_panel', field('skor_panel').hidden); },
  mainMenu() { clearInterval(game.clock); screen('oyun', false); screen('menu', true); },
};

document.addEventListener('click', (event) => {
  const control = event.target.closest('[data-op]');
  if (control && control.tagName !== 'SELECT') operations[control.dataset.op]?.();
});
store();
navigator.wakeLock?.request('screen').catch(() => {});
