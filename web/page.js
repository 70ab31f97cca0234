// Starts the game on the page: its start options from the page's address, its font and first
// pictures before the first frame, a replay's script when one is asked for, and what the page
// shows when the game has ended or cannot start. `window.jewels` is what a test (or a player's
// bug report) reads off the running game.
//
//   index.html?args=--mode%20classic        start options, as the command line's
//   index.html?seed=7                        the game's seed
//   index.html?replay=some.script            play an input script through the page's pointer
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const args = (params.get('args') || '').split(/\s+/).filter(Boolean);
  if (params.get('seed')) args.push('--seed', params.get('seed'));
  const replayUrl = params.get('replay');
  if (replayUrl) args.push('--replay', '/replay.script');

  const canvas = document.getElementById('game');
  const note = document.getElementById('note');
  const family = 'Jewel Cascade Comfortaa';
  const errors = [];

  function say(text, button, action) {
    note.textContent = '';
    const p = document.createElement('p');
    p.textContent = text;
    note.appendChild(p);
    if (button) {
      const b = document.createElement('button');
      b.textContent = button;
      b.onclick = action;
      note.appendChild(b);
    }
    note.hidden = false;
  }

  // The first screen's pictures, loaded with the game so that its first frame has them.
  // (bg1_wide is the backdrop carried into the bars beside the view.)
  const firstPictures = ['Sprites/bg1', 'Sprites/bg1_wide', 'Sprites/logo', 'Sprites/loading_gem', 'Sprites/fade'];

  const Module = (window.Module = {
    canvas: canvas,
    arguments: args,
    fontFamily: '"' + family + '"',
    assetsUrl: 'assets/',
    images: {},
    print: (text) => console.log(text),
    printErr: (text) => {
      errors.push(text);
      console.error(text);
    },
    preRun: [],
    postRun: [],
  });

  Module.preRun.push(() => {
    const font = new FontFace(family, 'url(assets/Fonts/Comfortaa-Bold.ttf)');
    document.fonts.add(font);
    Module.addRunDependency('font');
    font.load().then(
      () => Module.removeRunDependency('font'),
      () => {
        console.error('jewels: E601 the font could not be loaded; texts show in another');
        Module.removeRunDependency('font');
      });
    for (const name of firstPictures) {
      const entry = (Module.images[name] = {image: new Image(), loaded: false, failed: false});
      Module.addRunDependency(name);
      entry.image.onload = () => {
        entry.loaded = true;
        Module.removeRunDependency(name);
      };
      entry.image.onerror = () => {
        entry.failed = true;
        Module.removeRunDependency(name);
      };
      entry.image.src = Module.assetsUrl + name + '.svg';
    }
    if (replayUrl) {
      Module.addRunDependency('replay');
      fetch(replayUrl)
        .then((r) => (r.ok ? r.text() : Promise.reject(new Error(r.status + ' ' + r.statusText))))
        .then((text) => {
          Module.FS.writeFile('/replay.script', text);
          Module.removeRunDependency('replay');
        })
        .catch((e) => {
          say('The input script ' + replayUrl + ' could not be read (' + e.message + ').');
        });
    }
  });

  Module.postRun.push(() => {
    if (!Module.jewelsPage) say('Jewel Cascade could not start: ' + (errors.pop() || 'no reason given'));
  });

  Module.onGameEnd = (frames) => {
    jewels.ended = true;
    jewels.endedAfter = frames;
    if (!replayUrl) say('Jewel Cascade has ended.', 'Play again', () => location.reload());
  };

  // A replay: each event goes through the page's pointer (or its Escape key) at the start of
  // its frame, where the script's point lies on this canvas.
  Module.onReplay = (text) => {
    const lines = text.trim().split('\n');
    const [, width, height] = lines[0].split(' ').map(Number);
    const events = lines.slice(1).map((line) => {
      const [frame, kind, x, y] = line.split(' ');
      return {frame: Number(frame), kind: kind, x: Number(x), y: Number(y)};
    });
    let next = 0;
    const at = Module._malloc(8);
    Module.beforeFrame = () => {
      const frame = jewels.counters().frame + 1;  // the frame about to run
      while (next < events.length && events[next].frame <= frame) {
        const e = events[next++];
        if (e.kind === 'back') {
          window.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));
          continue;
        }
        Module._jc_web_script_point(e.x, e.y, width, height, at);
        const client = toClient(Module.HEAPF32[at >> 2], Module.HEAPF32[(at >> 2) + 1]);
        const type = e.kind === 'down' ? 'pointerdown' : e.kind === 'up' ? 'pointerup' : 'pointermove';
        canvas.dispatchEvent(new PointerEvent(type, {
          pointerId: 1, pointerType: 'mouse', isPrimary: true, button: 0,
          buttons: e.kind === 'up' ? 0 : 1, clientX: client.x, clientY: client.y,
          bubbles: true, cancelable: true,
        }));
      }
      jewels.replayLeft = events.length - next;
    };
  };

  // The canvas's device pixels as the page's (CSS) pixels.
  function toClient(x, y) {
    const r = canvas.getBoundingClientRect();
    return {x: r.left + (x * r.width) / canvas.width, y: r.top + (y * r.height) / canvas.height};
  }

  // Calls `find` with room for a point and gives that point in the page's pixels, or null.
  function withOut(find) {
    const out = Module._malloc(8);
    const point = find(out) ? toClient(Module.HEAPF32[out >> 2], Module.HEAPF32[(out >> 2) + 1]) : null;
    Module._free(out);
    return point;
  }

  function text(pointer) {
    const s = Module.UTF8ToString(pointer);
    Module._free(pointer);
    return s;
  }

  const jewels = (window.jewels = {
    ended: false,
    // The board as `jewels --print-board` prints it, and the state line of --print-state.
    board: () => text(Module._jc_web_board_text()),
    state: () => text(Module._jc_web_state_line()),
    // Where the named object is, in the page's pixels; null when there is none. With `text`,
    // the one of that name with a child showing that text (a level button's number).
    where: (name, text) =>
      withOut((out) => Module.ccall('jc_web_where', 'number', ['string', 'string', 'number'], [name, text || '', out])),
    // Where board position (x, y) is, in the page's pixels (x 0..6, y 0..8 from the bottom).
    cell: (x, y) => withOut((out) => Module._jc_web_cell(x, y, out)),
    // The sprite the named object shows ("Sprites/button_music_off").
    picture: (name) => text(Module.ccall('jc_web_picture', 'number', ['string'], [name])),
    // Frames the engine ran, the game's clock (scaled seconds), real seconds, and the
    // backend's frames run, presented and drawn.
    counters: () => {
      const at = Module._malloc(48);
      Module._jc_web_counters(at);
      const d = Module.HEAPF64.subarray(at >> 3, (at >> 3) + 6);
      const c = {frame: d[0], clock: d[1], realClock: d[2], turns: d[3], presented: d[4], drawn: d[5]};
      Module._free(at);
      return c;
    },
    // The page's side: when the first picture (and the first with all its sprites) was drawn,
    // in ms since navigation; how long recent frames took; the sound's state.
    firstDrawAt: () => Module.jewelsPage.firstDrawAt,
    firstWholeAt: () => Module.jewelsPage.firstWholeAt,
    frameTimes: () => Module.jewelsPage.frameMs.slice(),
    audioState: () => (Module.jewelsPage.audio ? Module.jewelsPage.audio.state : 'none'),
  });

  const script = document.createElement('script');
  script.src = 'jewels-web.js';
  script.onerror = () => say('Jewel Cascade could not be loaded (jewels-web.js).');
  document.body.appendChild(script);
})();
