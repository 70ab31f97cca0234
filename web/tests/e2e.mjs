// End-to-end tests of the game's page in a real browser: Debian's Chromium driven by
// playwright-core, the page (build-web/site/) served on 127.0.0.1 by a server of the test's
// own, in one desktop window and on one phone (touch, portrait, pixel ratio 3), side by side.
// Each step acts as a player does, by taps at the buttons' places, and checks what the page
// reports of the game (window.jewels: the board and state line as --print-board and
// --print-state write them). Screenshots of home, the level screen and the board at both sizes
// are kept in the output folder.
//
//   node --test web/tests/e2e.mjs    (scripts/test.sh runs it after the browser's build)
//
// Settings: JC_SITE (default build-web/site), JC_NATIVE_JEWELS (build/jewels, for the runs the
// page must play alike), JC_CHROMIUM (else `chromium` on the PATH), JC_E2E_OUT (build-web/e2e).
// The sound of a page starts with the player's first tap in every browser (headless Chromium
// would allow it at once), so the tests see it start.
import assert from 'node:assert/strict';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {devices, launch, makeSession, open as openAt, out, serve, setHidden} from './common.mjs';

let server = null;
let browser = null;
let session = null;
const open = (page, query) => openAt(page, server.base, query);

const state = (page) => page.evaluate(() => jewels.state());
const counters = (page) => page.evaluate(() => jewels.counters());

async function until(page, what, predicate, arg, timeout = 20000) {
  try {
    await page.waitForFunction(predicate, arg, {timeout, polling: 50});
  } catch (e) {
    throw new Error(`${what}: not reached in ${timeout} ms; the state is ${await state(page)}`);
  }
}

const onScene = (page, scene, timeout) =>
  until(page, `scene "${scene}"`, (s) => jewels.state().startsWith(`scene="${s}"`), scene, timeout);

async function where(page, name, text) {
  const point = await page.evaluate(([n, t]) => jewels.where(n, t), [name, text || '']);
  assert.ok(point, `no "${name}"${text ? ' showing ' + text : ''} on the screen`);
  return point;
}

// The player's hand on this device: the mouse on the desktop, a finger on the phone. Every
// gesture takes frames, as a hand's does.
function hand(page, touch) {
  const frame = () => page.waitForTimeout(40);
  const cdp = touch ? page.context().newCDPSession(page) : null;
  const touchAt = async (type, p) => (await cdp).send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{x: p.x, y: p.y, id: 1}],
  });
  return {
    async tap(p) {
      if (touch) {
        await touchAt('touchStart', p);
        await frame();
        await touchAt('touchEnd', p);
      } else {
        await page.mouse.move(p.x, p.y);
        await page.mouse.down();
        await frame();
        await page.mouse.up();
      }
      await frame();
    },
    // Presses at `from`, moves to `to` over a few frames, calls `held` there with the pointer
    // still down, and lets go.
    async drag(from, to, held) {
      const steps = 6;
      if (touch) await touchAt('touchStart', from);
      else {
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
      }
      for (let i = 1; i <= steps; ++i) {
        await frame();
        const p = {x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps};
        if (touch) await touchAt('touchMove', p);
        else await page.mouse.move(p.x, p.y);
      }
      await page.waitForTimeout(150);
      if (held) await held();
      if (touch) await touchAt('touchEnd', to);
      else await page.mouse.up();
      await frame();
    },
  };
}

// The board the page reports, as rows from the bottom: board[y][x].
async function board(page) {
  const text = await page.evaluate(() => jewels.board());
  return text.trim().split('\n').reverse();
}

// Waits until the board has a jewel in every cell and has not changed for a while (the
// jewels of a fill are in their cells before they have fallen into them).
async function quietBoard(page) {
  let last = '', same = 0;
  for (let i = 0; i < 300; ++i) {
    const now = (await board(page)).join('\n');
    same = now === last && !now.includes('.') ? same + 1 : 0;
    if (same >= 10) return now.split('\n');
    last = now;
    await page.waitForTimeout(100);
  }
  throw new Error('the board never came to rest: ' + last);
}

// A swap of neighbours that lines up three of a colour, by the board's text.
function findMove(rows) {
  const at = (x, y) => (y >= 0 && y < rows.length && x >= 0 && x < 7 ? rows[y][x] : '#');
  const colour = (c) => /[0-9]/.test(c);
  const lined = (g, x, y) => {
    const c = g(x, y);
    if (!colour(c)) return false;
    const run = (dx, dy) => {
      let n = 1;
      for (let k = 1; g(x + dx * k, y + dy * k) === c; ++k) ++n;
      for (let k = 1; g(x - dx * k, y - dy * k) === c; ++k) ++n;
      return n;
    };
    return run(1, 0) >= 3 || run(0, 1) >= 3;
  };
  for (let y = 0; y < rows.length; ++y)
    for (let x = 0; x < 7; ++x)
      for (const [dx, dy] of [[1, 0], [0, 1]]) {
        const a = at(x, y), b = at(x + dx, y + dy);
        if (!colour(a) || !colour(b) || a === b) continue;
        const swapped = (u, v) => (u === x && v === y ? b : u === x + dx && v === y + dy ? a : at(u, v));
        if (lined(swapped, x, y) || lined(swapped, x + dx, y + dy)) return [[x, y], [x + dx, y + dy]];
      }
  return null;
}

const score = (line) => Number((/ score=(\d+)/.exec(line) || [])[1]);

// Makes a move on a quiet board with `play(a, b, taken)`, which must call `taken` once the move
// is made, and checks there, on the page's board, that the two jewels left their cells (the
// swap exchanges them in the board at once, and a run clears them), then that the score rose.
async function swap(page, play) {
  const rows = await quietBoard(page);
  const move = findMove(rows);
  assert.ok(move, 'no move on the board:\n' + rows.slice().reverse().join('\n'));
  const before = score(await state(page));
  const [a, b] = await Promise.all(move.map(([x, y]) => page.evaluate(([u, v]) => jewels.cell(u, v), [x, y])));
  let checked = false;
  await play(a, b, async () => {
    const now = await board(page);
    const moved = move.filter(([x, y]) => now[y][x] !== rows[y][x]);
    assert.equal(moved.length, 2, `the swap of ${JSON.stringify(move)} is not on the board:\n` +
                 now.slice().reverse().join('\n'));
    checked = true;
  });
  assert.ok(checked);
  await until(page, 'the score to rise after the swap', (s) => {
    const m = / score=(\d+)/.exec(jewels.state());
    return m && Number(m[1]) > s;
  }, before, 5000);
}

const shot = (page, device, name) => page.screenshot({path: path.join(out, `${device}-${name}.png`)});

before(async () => {
  session = makeSession();
  server = await serve(new Map([['/e2e/session.script', session.text]]));
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

describe('the page', {concurrency: true}, () => {
  for (const [device, options] of Object.entries(devices)) {
    test(device, async (t) => {
      const context = await browser.newContext(options);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      const player = hand(page, !!options.hasTouch);
      try {
        await t.test('the loading screen comes first, then home; the sound waits for a tap', async () => {
          await open(page);
          assert.match(await state(page), /^scene="1\. Loading"/);
          // The page's sound is made with the first clip the game asks for, a frame or two in.
          await until(page, 'the sound to be made', () => jewels.audioState() !== 'none', null, 5000);
          assert.equal(await page.evaluate(() => jewels.audioState()), 'suspended');
          await onScene(page, '2. Home', 15000);
          await page.waitForTimeout(1200);  // the fade and the buttons' slide
          await shot(page, device, 'home');
        });

        await t.test('"Arcade", the world and level 1 by taps; the sound starts with the first', async () => {
          await player.tap(await where(page, 'Arcade'));
          await onScene(page, '3. World');
          await until(page, 'the sound to start', () => jewels.audioState() === 'running', null, 5000);
          await page.waitForTimeout(600);
          await player.tap(await where(page, 'World1'));
          await onScene(page, '4. Level');
          await page.waitForTimeout(800);
          await shot(page, device, 'levels');
          await player.tap(await where(page, 'level1(Clone)', '1'));
          await onScene(page, '5. Play');
          assert.match(await state(page), / level=1 /);
          await quietBoard(page);
          await page.waitForTimeout(500);
          await shot(page, device, 'board');
        });

        await t.test('a swap by a drag and one by two taps, seen on the page\'s board', async () => {
          // The drag swaps while the pointer is still down, as soon as it reaches the neighbour.
          await swap(page, (a, b, taken) => player.drag(a, b, taken));
          await swap(page, async (a, b, taken) => {
            await player.tap(a);
            await player.tap(b);
            await page.waitForTimeout(100);
            await taken();
          });
        });

        await t.test('pause by the button, the browser\'s back (which never leaves the page), Escape and P', async () => {
          const url = page.url();
          // At a player's pace: the game takes no back key in the frame right after a resume.
          const pace = () => page.waitForTimeout(300);
          const paused = (what, yes) =>
            until(page, what, (p) => jewels.state().includes(` paused=${p} `), yes ? 1 : 0, 5000).then(pace);
          await player.tap(await where(page, 'pause'));
          await paused('the pause', true);
          await player.tap(await where(page, 'resume'));
          await paused('the resume', false);
          await page.goBack();
          await paused('the pause by back', true);
          await page.goBack();
          await paused('the resume by back', false);
          assert.equal(page.url(), url);
          if (!options.hasTouch) {
            await page.keyboard.press('Escape');
            await paused('the pause by Escape', true);
            await page.keyboard.press('Escape');
            await paused('the resume by Escape', false);
            // The game's keys reach it too: P is the pause button.
            await page.keyboard.press('KeyP');
            await paused('the pause by P', true);
            await page.keyboard.press('Escape');
            await paused('the resume after P', false);
          }
        });

        await t.test('hidden for 10 s: no frames, the clocks stand still, then on from there', async () => {
          await setHidden(page, true);
          const before = await counters(page);
          const line = await state(page);
          const ticks = await page.evaluate(() => Module.jewelsPage.ticks);
          await page.waitForTimeout(10000);
          const hidden = await counters(page);
          assert.deepEqual(hidden, before);
          assert.equal(await state(page), line);
          assert.equal(await page.evaluate(() => Module.jewelsPage.ticks), ticks);
          assert.notEqual(await page.evaluate(() => jewels.audioState()), 'running');
          await setHidden(page, false);
          await page.waitForTimeout(1000);
          const back = await counters(page);
          assert.ok(back.frame > before.frame, 'no frames after the page came back');
          // One step a frame: the clock went on by the frames run, not by the 10 s away.
          assert.ok(Math.abs(back.clock - before.clock - (back.frame - before.frame) / 60) < 0.01,
                    `the clock jumped: ${JSON.stringify(before)} -> ${JSON.stringify(back)}`);
          await until(page, 'the sound back', () => jewels.audioState() === 'running', null, 5000);
        });

        await t.test('a recorded script through the page\'s pointer ends as the native replay of it', async () => {
          await open(page, `?replay=/e2e/session.script&args=--store%20local%20--frames%20${session.frames}`);
          await until(page, 'the end of the replay', () => jewels.ended, null, 120000);
          const ending = (await page.evaluate(() => jewels.board())) + (await state(page)) + '\n';
          assert.equal(ending, session.ending);
        });

        await t.test('a reload keeps the won level and the switches', async () => {
          await open(page);
          await onScene(page, '2. Home', 15000);
          await page.waitForTimeout(1200);
          await player.tap(await where(page, 'drawer'));
          await page.waitForTimeout(1000);
          await player.tap(await where(page, 'music'));
          await player.tap(await where(page, 'sound'));
          await until(page, 'the switches off', () => jewels.picture('music').endsWith('_off') &&
                                                      jewels.picture('sound').endsWith('_off'), null, 3000);
          await page.reload();
          await page.waitForFunction(() => window.Module && Module.jewelsPage, null, {timeout: 20000});
          await onScene(page, '2. Home', 15000);
          assert.equal(await page.evaluate(() => jewels.picture('music')), 'Sprites/button_music_off');
          assert.equal(await page.evaluate(() => jewels.picture('sound')), 'Sprites/button_sound_off');
          await page.waitForTimeout(1200);
          await player.tap(await where(page, 'Arcade'));
          await onScene(page, '3. World');
          await page.waitForTimeout(600);
          await player.tap(await where(page, 'World1'));
          await onScene(page, '4. Level');
          await page.waitForTimeout(800);
          await player.tap(await where(page, 'level1(Clone)', '2'));
          await onScene(page, '5. Play');
          assert.match(await state(page), / level=2 /);
          // The music plays muted, as the switch says.
          const gains = await page.evaluate(() => Object.values(Module.jewelsPage.voices).map((v) => v.gain.gain.value));
          assert.ok(gains.length > 0 && gains.every((g) => g === 0), 'the music is not muted: ' + gains);
        });
        assert.deepEqual(errors, []);
      } catch (e) {
        await shot(page, device, 'failure').catch(() => {});
        throw e;
      } finally {
        await context.close();
      }
    });
  }
});
