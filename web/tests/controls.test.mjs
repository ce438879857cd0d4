// The controls as players reach them: a key held down runs its control's operation
// once, a control hidden by the operation it ran does not run again, the pause panel
// covers the pause button, and the controls sit where the native tests' fake layouts
// put them (tests/harness/PageLayout.h).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  field, look, op, openGame, repoRoot, runSeconds, shown, startSite, startTurn, text, toGame,
} from './harness.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site.close(); });

// A phone page with team A's turn running.
async function turnRunning() {
  const game = await openGame(site);
  await toGame(game.page);
  await startTurn(game.page);
  return game;
}

// Presses the key and holds it for `repeats` more keydowns, as a held key sends them.
async function holdKey(page, key, repeats) {
  for (let keydown = 0; keydown <= repeats; keydown += 1) await page.keyboard.down(key);
  await page.keyboard.up(key);
}

test('Enter held on the resume button resumes once, and the clock keeps its pace', async () => {
  const game = await turnRunning();
  const { page } = game;
  await runSeconds(page, 5);
  assert.equal(await text(page, 'time_text'), '174');
  await op(page, 'stop').tap();
  await look(page);
  await op(page, 'againPlay').focus();
  await holdKey(page, 'Enter', 8);
  assert.equal(await shown(page, 'pause'), false);
  assert.equal(await shown(page, 'start_time'), true);
  await page.clock.runFor(50);
  assert.equal(await text(page, 'time_text'), '173', 'one resume costs one second');
  await runSeconds(page, 3);
  assert.equal(await text(page, 'time_text'), '170', 'one tick a second');
  await game.close();
});

test('Enter held on the correct button scores once; pressed again on it, nothing', async () => {
  const game = await turnRunning();
  const { page } = game;
  await look(page);
  await op(page, 'dogru').focus();
  await holdKey(page, 'Enter', 8);
  assert.equal(await text(page, 'Apuan'), 'A = 1');
  assert.equal(await text(page, 'Bpuan'), 'B = 0');
  assert.equal(await text(page, 'team_name'), 'B');
  assert.equal(await shown(page, 'basla'), true);
  await page.keyboard.press('Enter');
  await page.keyboard.press(' ');
  assert.equal(await text(page, 'Apuan'), 'A = 1', 'the hidden button ran nothing');
  assert.equal(await text(page, 'Bpuan'), 'B = 0');
  assert.equal(await text(page, 'team_name'), 'B');
  await game.close();
});

test('the pause panel covers the pause button, which stays shown but out of reach', async () => {
  const game = await turnRunning();
  const { page } = game;
  await op(page, 'stop').tap();
  assert.equal(await shown(page, 'pause'), true);
  assert.equal(await shown(page, 'stopButton'), true, 'stop leaves the pause button shown');
  const box = await field(page, 'stopButton').boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  const hit = await page.evaluate(([px, py]) => {
    const element = document.elementFromPoint(px, py);
    return { inPause: element.closest('[data-field="pause"]') !== null, op: element.closest('[data-op]')?.dataset.op ?? null };
  }, [x, y]);
  assert.deepEqual(hit, { inPause: true, op: null }, 'the pause panel is on top of it');
  await page.evaluate(() => {
    window.tappedOps = [];
    document.addEventListener('click', (event) => {
      window.tappedOps.push(event.target.closest('[data-op]')?.dataset.op ?? null);
    }, { capture: true });
  });
  await page.touchscreen.tap(x, y);
  assert.deepEqual(await page.evaluate(() => window.tappedOps), [null], 'the finger lands on the panel');
  assert.equal(await shown(page, 'pause'), true);
  const clock = await text(page, 'time_text');
  await runSeconds(page, 3);
  assert.equal(await text(page, 'time_text'), clock, 'still paused');
  await game.close();
});

// The fake layouts' tables, read from their source.
function fakeLayoutTables() {
  const source = fs.readFileSync(path.join(repoRoot, 'tests/harness/PageLayout.h'), 'utf8');
  const places = source.slice(source.indexOf('kControlPlaces ='), source.indexOf('kHiddenAtLoad ='));
  const hidden = source.slice(source.indexOf('kHiddenAtLoad ='));
  const names = (list) => [...list.matchAll(/"(\w+)"/g)].map((match) => match[1]);
  return {
    controls: [...places.matchAll(/\{"(\w+)", "(\w+)", \{([^}]*)\}\}/g)]
      .map(([, screen, operation, holders]) => ({ screen, operation, holders: names(holders) })),
    hidden: [...hidden.matchAll(/\{"(\w+)", \{([^}]*)\}\}/g)]
      .map(([, screen, fields]) => ({ screen, fields: names(fields) })),
  };
}

test('the native tests\' fake layouts put the controls where the page does', async () => {
  const game = await openGame(site);
  const page = await game.page.evaluate(async () => {
    const served = new DOMParser().parseFromString(await (await fetch('./')).text(), 'text/html');
    const screens = [...served.querySelectorAll('[data-screen]')];
    const holders = (control, section) => {
      const fields = [];
      for (let element = control; element !== section; element = element.parentElement) {
        if (element.dataset.field) fields.unshift(element.dataset.field);
      }
      return fields;
    };
    return {
      controls: screens.flatMap((section) => [...section.querySelectorAll('[data-op]')].map((control) => ({
        screen: section.dataset.screen, operation: control.dataset.op, holders: holders(control, section),
      }))),
      hidden: screens.map((section) => ({
        screen: section.dataset.screen,
        fields: [...section.querySelectorAll('[data-field][hidden]')].map((element) => element.dataset.field),
      })),
    };
  });
  const fake = fakeLayoutTables();
  const byName = (x, y) => `${x.screen} ${x.operation}`.localeCompare(`${y.screen} ${y.operation}`);
  assert.ok(fake.controls.length > 0 && fake.hidden.length === 4, 'read the tables');
  assert.deepEqual([...fake.controls].sort(byName), [...page.controls].sort(byName));
  // The controllers' and the evening's tables, screen by screen.
  const sorted = (tables) => [...new Set(tables.map(({ screen }) => screen))].sort().map((screen) => ({
    screen,
    fields: tables.filter((table) => table.screen === screen).flatMap(({ fields }) => fields).sort(),
  }));
  assert.deepEqual(sorted(fake.hidden), sorted(page.hidden));
  await game.close();
});
