// The page's side of the browser backend (web_backend.h), linked in by Emscripten: the canvas,
// the pointer and the back key, the animation frames and the page's visibility, Web Audio and
// local storage. The C++ side calls the jc_page_* functions (declared in page.h); this side
// calls back the jc_web_* functions with the backend it was attached to.
//
// The canvas fills the page and has as many pixels as the screen shows there (CSS pixels times
// devicePixelRatio), so the game draws sharp; the game is told its size in those pixels, and a
// pointer's place is given in them too. Each SVG is rasterised by the browser once for each
// size (and tint) it is drawn at, into a canvas of its own that the frames then copy.

var LibraryJewels = {
  $JC: {
    backend: 0,
    canvas: null,
    ctx: null,
    framesWanted: false,
    raf: 0,
    pointerId: null,
    // Sprites by number: their path, their image (once asked for) and their rasters by size.
    sprites: {},
    draws: 0,
    fonts: {},
    audio: null,
    buffers: {},
    voices: {},
    gestured: false,  // the player has tapped or pressed a key
    storage: null,
    backGuard: false,
    // For the page and its tests: when the first picture's drawing began and when the first
    // one with every sprite in it was done (the page's clock, ms since navigation), and how
    // long each recent frame's work took.
    firstDrawAt: 0,
    firstWholeAt: 0,
    frameMs: [],
    ticks: 0,  // animation frames the page was called for
    letterbox: 'rgb(10,8,22)',

    measure: function() {
      var c = JC.canvas;
      var dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(c.clientWidth * dpr));
      var h = Math.max(1, Math.round(c.clientHeight * dpr));
      if (c.width !== w || c.height !== h || !JC.measured) {
        c.width = w;
        c.height = h;
        JC.measured = true;
        _jc_web_resize(JC.backend, w, h);
      }
    },

    // A pointer event's place in the canvas's own pixels.
    point: function(e) {
      var r = JC.canvas.getBoundingClientRect();
      return [(e.clientX - r.left) * JC.canvas.width / r.width,
              (e.clientY - r.top) * JC.canvas.height / r.height];
    },

    tick: function(now) {
      ++JC.ticks;
      JC.raf = 0;
      if (!JC.framesWanted || document.hidden) return;
      JC.raf = requestAnimationFrame(JC.tick);
      if (Module['beforeFrame']) Module['beforeFrame']();
      var start = performance.now();
      _jc_web_frame(JC.backend, now);
      JC.frameMs.push(performance.now() - start);
      if (JC.frameMs.length > 600) JC.frameMs.splice(0, JC.frameMs.length - 600);
    },

    // The player's first tap or key starts the page's sound, in every browser: most allow
    // no sound before one, and the rest then behave as they do.
    startAudio: function() {
      JC.gestured = true;
      if (JC.audio && JC.audio.state === 'suspended' && !document.hidden) JC.audio.resume();
    },

    // The SVG of a sprite, loading it the first time; null until it has come. The page may
    // have loaded some already (web/page.js: the first screen's, before the first frame).
    image: function(sprite) {
      var images = Module['images'] = Module['images'] || {};
      var entry = images[sprite.name];
      if (!entry) {
        entry = images[sprite.name] = {image: new Image(), loaded: false, failed: false};
        entry.image.onload = function() { entry.loaded = true; };
        entry.image.onerror = function() {
          entry.failed = true;
          err('jewels: E601 sprite ' + sprite.name + ' could not be loaded');
        };
        entry.image.src = (Module['assetsUrl'] || 'assets/') + sprite.name + '.svg';
      }
      sprite.failed = entry.failed;
      return entry.loaded ? entry.image : null;
    },

    // The SVG at w x h pixels, times the tint (r, g, b in 0..1); null while its image loads.
    raster: function(number, w, h, r, g, b) {
      var sprite = JC.sprites[number];
      if (!sprite) return null;
      var key = w + 'x' + h + (r < 1 || g < 1 || b < 1 ? ':' + r + ',' + g + ',' + b : '');
      var made = sprite.rasters[key];
      if (made) {
        made.used = JC.draws;
        return made.canvas;
      }
      var image = JC.image(sprite);
      if (!image) return null;
      // Large art (backgrounds) is made at half the density and enlarged as it is drawn, as in
      // the window: its soft gradients look the same, at a quarter of the pixels to copy.
      if (w * h > 400000) {
        w = (w + 1) >> 1;
        h = (h + 1) >> 1;
      }
      var offscreen = typeof OffscreenCanvas !== 'undefined';
      var c = offscreen ? new OffscreenCanvas(w, h) : document.createElement('canvas');
      c.width = w;
      c.height = h;
      var g2 = c.getContext('2d');
      g2.drawImage(image, 0, 0, w, h);
      if (key.indexOf(':') >= 0) {
        // The tint multiplies the colours; the picture's own alpha is put back over it.
        g2.globalCompositeOperation = 'multiply';
        g2.fillStyle = JC.rgb(r, g, b);
        g2.fillRect(0, 0, w, h);
        g2.globalCompositeOperation = 'destination-in';
        g2.drawImage(image, 0, 0, w, h);
      }
      // A bitmap that can no longer change is copied from without a snapshot each frame.
      var picture = offscreen && c.transferToImageBitmap ? c.transferToImageBitmap() : c;
      sprite.rasters[key] = {canvas: picture, used: JC.draws};
      return picture;
    },

    // Rasters no frame has used for a while go: the sizes change with the window.
    forget: function() {
      for (var n in JC.sprites) {
        var rasters = JC.sprites[n].rasters;
        for (var k in rasters)
          if (JC.draws - rasters[k].used > 600) delete rasters[k];
      }
    },

    rgb: function(r, g, b) {
      return 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
    },

    font: function(px) {
      var f = JC.fonts[px];
      if (!f) {
        var ctx = JC.ctx;
        ctx.font = px + 'px ' + (Module['fontFamily'] || 'sans-serif');
        var m = ctx.measureText('Hg');
        var ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.8;
        var descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.25;
        f = JC.fonts[px] = {css: ctx.font, ascent: ascent, line: ascent + descent};
      }
      return f;
    },

    // One operation (a WebOp, 18 fields of 4 bytes, at field index o of the heap); false when
    // its picture is not ready.
    drawOp: function(o) {
      var ctx = JC.ctx;
      var kind = HEAP32[o], flags = HEAP32[o + 5];
      var x = HEAPF32[o + 6], y = HEAPF32[o + 7], w = HEAPF32[o + 8], h = HEAPF32[o + 9];
      var angle = HEAPF32[o + 10];
      var r = HEAPF32[o + 11], g = HEAPF32[o + 12], b = HEAPF32[o + 13], a = HEAPF32[o + 14];
      ctx.globalAlpha = a;
      ctx.globalCompositeOperation = (flags & 1) ? 'lighter' : 'source-over';
      if (kind === 2) {
        ctx.fillStyle = JC.rgb(r, g, b);
        ctx.fillRect(x, y, w, h);
        return true;
      }
      if (kind === 1) {
        var text = UTF8ToString(HEAP32[o + 2], HEAP32[o + 3]);
        var px = HEAP32[o + 17];
        var f = JC.font(px);
        ctx.font = f.css;
        var lines = text.split('\n');
        var widest = 0;
        for (var i = 0; i < lines.length; ++i)
          widest = Math.max(widest, ctx.measureText(lines[i]).width);
        var left = (flags & 16) ? x : (flags & 32) ? x - widest : x - widest / 2;
        left = Math.round(left);
        var top = Math.round(y - f.line * lines.length / 2);
        // A soft drop shadow keeps light text readable on any background, as in the window.
        var drop = Math.max(1, Math.floor(px / 14));
        ctx.globalAlpha = a * 0.45;
        ctx.fillStyle = '#000';
        for (var s = 0; s < lines.length; ++s)
          ctx.fillText(lines[s], left + Math.floor(drop / 2), top + drop + f.ascent + s * f.line);
        ctx.globalAlpha = a;
        ctx.fillStyle = JC.rgb(r, g, b);
        for (var t = 0; t < lines.length; ++t)
          ctx.fillText(lines[t], left, top + f.ascent + t * f.line);
        return true;
      }
      var picture = JC.raster(HEAP32[o + 1], HEAP32[o + 15], HEAP32[o + 16], r, g, b);
      if (!picture) return JC.sprites[HEAP32[o + 1]] && JC.sprites[HEAP32[o + 1]].failed;
      if (angle === 0 && !(flags & 12)) {
        ctx.drawImage(picture, x, y, w, h);
        return true;
      }
      ctx.save();
      ctx.translate(x + w / 2, y + h / 2);
      ctx.rotate(angle);
      ctx.scale((flags & 4) ? -1 : 1, (flags & 8) ? -1 : 1);
      ctx.drawImage(picture, -w / 2, -h / 2, w, h);
      ctx.restore();
      return true;
    },

    clipTo: function(x, y, w, h) {
      var ctx = JC.ctx;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
  },

  jc_page_attach__deps: ['$JC', 'jc_web_resize', 'jc_web_pointer', 'jc_web_back', 'jc_web_key',
                         'jc_web_visible', 'jc_web_frame'],
  jc_page_attach: function(backend) {
    JC.backend = backend;
    Module['jewelsPage'] = JC;
    var c = JC.canvas = Module['canvas'] || document.getElementById('game');
    JC.ctx = c.getContext('2d', {alpha: false});
    JC.measure();
    window.addEventListener('resize', JC.measure);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', JC.measure);

    // One pointer: the first to go down is followed until it goes up; others are ignored.
    // Mouse, touch and pen alike; only a mouse's main button.
    c.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      JC.startAudio();
      if (JC.pointerId !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      JC.pointerId = e.pointerId;
      if (c.setPointerCapture && e.isTrusted) {
        try { c.setPointerCapture(e.pointerId); } catch (ignored) {}
      }
      var p = JC.point(e);
      _jc_web_pointer(JC.backend, 0, p[0], p[1]);
    });
    c.addEventListener('pointermove', function(e) {
      if (e.pointerId !== JC.pointerId) return;
      e.preventDefault();
      var p = JC.point(e);
      _jc_web_pointer(JC.backend, 1, p[0], p[1]);
    });
    var up = function(e) {
      JC.startAudio();
      if (e.pointerId !== JC.pointerId) return;
      JC.pointerId = null;
      var p = JC.point(e);
      _jc_web_pointer(JC.backend, 2, p[0], p[1]);
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    // No scrolling, zooming, selecting or menus from the game's gestures.
    ['touchstart', 'touchmove', 'gesturestart', 'wheel', 'dblclick'].forEach(function(type) {
      c.addEventListener(type, function(e) { e.preventDefault(); }, {passive: false});
    });
    c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('touchend', JC.startAudio);

    // Escape, and the browser's back button: the game's back key. A history entry of the
    // page's own takes the back button, and is put back each time, so that back inside the
    // game never leaves the page.
    // The keys the game reads (platform/input.h's Key, by number): the arrows and WASD,
    // Space, Enter, Tab, Shift and P. The game repeats a held key itself, in frames, so the
    // browser's typing repeat is not passed on; keys held as the page loses the focus are let
    // go, since their release would never be seen.
    var keys = {ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3, KeyW: 4, KeyA: 5, KeyS: 6,
                KeyD: 7, Space: 8, Enter: 9, NumpadEnter: 9, Tab: 10, ShiftLeft: 11,
                ShiftRight: 11, KeyP: 12};
    var held = {};
    window.addEventListener('keydown', function(e) {
      if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
        e.preventDefault();
        if (!e.repeat) _jc_web_back(JC.backend);
        return;
      }
      JC.startAudio();
      var key = keys[e.code];
      if (key === undefined || e.ctrlKey || e.metaKey || e.altKey) return;
      e.preventDefault();
      if (e.repeat || held[key]) return;
      held[key] = true;
      _jc_web_key(JC.backend, key, 1);
    });
    window.addEventListener('keyup', function(e) {
      var key = keys[e.code];
      if (key === undefined || !held[key]) return;
      e.preventDefault();
      delete held[key];
      _jc_web_key(JC.backend, key, 0);
    });
    window.addEventListener('blur', function() {
      for (var key in held) _jc_web_key(JC.backend, Number(key), 0);
      held = {};
    });
    // (A reload finds the page's entry already on top.)
    if (!(history.state && history.state.jewels)) history.pushState({jewels: true}, '');
    JC.backGuard = true;
    window.addEventListener('popstate', function() {
      if (!JC.backGuard) return;
      _jc_web_back(JC.backend);
      history.pushState({jewels: true}, '');
    });

    // Hidden: no frames, no sound; back: frames again, from a clock that did not move.
    document.addEventListener('visibilitychange', function() {
      var visible = !document.hidden;
      _jc_web_visible(JC.backend, visible ? 1 : 0);
      if (!visible) {
        if (JC.raf) cancelAnimationFrame(JC.raf);
        JC.raf = 0;
        if (JC.audio && JC.audio.state === 'running') JC.audio.suspend();
      } else {
        if (JC.audio && JC.gestured) JC.audio.resume();
        if (JC.framesWanted && !JC.raf) JC.raf = requestAnimationFrame(JC.tick);
      }
    });
  },

  jc_page_start_frames__deps: ['$JC'],
  jc_page_start_frames: function() {
    JC.framesWanted = true;
    if (!JC.raf && !document.hidden) JC.raf = requestAnimationFrame(JC.tick);
  },

  jc_page_stop_frames__deps: ['$JC'],
  jc_page_stop_frames: function() {
    JC.framesWanted = false;
    if (JC.raf) cancelAnimationFrame(JC.raf);
    JC.raf = 0;
  },

  jc_page_run_ended__deps: ['$JC'],
  jc_page_run_ended: function(frames) {
    // The game is over: the back button is the browser's again.
    if (JC.backGuard) {
      JC.backGuard = false;
      history.back();
    }
    if (JC.audio) JC.audio.suspend();
    if (Module['onGameEnd']) Module['onGameEnd'](frames);
  },

  jc_page_name_sprite__deps: ['$JC'],
  jc_page_name_sprite: function(number, name, length) {
    var sprite = {name: UTF8ToString(name, length), rasters: {}};
    JC.sprites[number] = sprite;
    JC.image(sprite);
  },

  jc_page_draw__deps: ['$JC'],
  jc_page_draw: function(ops, count, vx, vy, vw, vh, hasBars) {
    var ctx = JC.ctx;
    var W = JC.canvas.width, H = JC.canvas.height;
    var missing = 0;
    var base = ops >> 2;
    if (!JC.firstDrawAt) JC.firstDrawAt = performance.now();
    ++JC.draws;
    if (JC.draws % 600 === 0) JC.forget();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = JC.letterbox;
    ctx.fillRect(0, 0, W, H);
    if (hasBars) {
      // The bars beside the view show the backdrops (the background's art carried on) and
      // the shades and overlays that dim the whole window over them (WebOp::InBars).
      var bottom = vy + vh, right = vx + vw;
      var top = Math.max(vy, 0), height = Math.min(bottom, H) - top;
      var bars = [];
      if (vy > 0) bars.push([0, 0, W, vy]);
      if (bottom < H) bars.push([0, bottom, W, H - bottom]);
      if (height > 0 && vx > 0) bars.push([0, top, vx, height]);
      if (height > 0 && right < W) bars.push([right, top, W - right, height]);
      for (var b = 0; b < bars.length; ++b) {
        JC.clipTo(bars[b][0], bars[b][1], bars[b][2], bars[b][3]);
        for (var i = 0; i < count; ++i) {
          var o = base + i * 18;
          if ((HEAP32[o + 5] & 2) && !JC.drawOp(o)) ++missing;
        }
        ctx.restore();
      }
    }
    JC.clipTo(vx, vy, vw, vh);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = '#000';
    ctx.fillRect(vx, vy, vw, vh);
    for (var j = 0; j < count; ++j)
      if (!JC.drawOp(base + j * 18)) ++missing;
    ctx.restore();
    if (!missing && !JC.firstWholeAt) JC.firstWholeAt = performance.now();
    return missing;
  },

  jc_page_audio_rate__deps: ['$JC'],
  jc_page_audio_rate: function() {
    if (!JC.audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      try {
        JC.audio = new Context();
      } catch (e) {
        return 0;
      }
      if (!JC.gestured) JC.audio.suspend();
    }
    return JC.audio.sampleRate | 0;
  },

  jc_page_audio_running__deps: ['$JC'],
  jc_page_audio_running: function() {
    return JC.audio && JC.audio.state === 'running' ? 1 : 0;
  },

  jc_page_audio_make__deps: ['$JC'],
  jc_page_audio_make: function(clip, samples, count) {
    var buffer = JC.audio.createBuffer(1, count, JC.audio.sampleRate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    JC.buffers[clip] = buffer;
  },

  jc_page_audio_once__deps: ['$JC'],
  jc_page_audio_once: function(clip, volume) {
    var a = JC.audio;
    var source = a.createBufferSource();
    source.buffer = JC.buffers[clip];
    var gain = a.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(a.destination);
    source.start();
  },

  jc_page_audio_loop__deps: ['$JC'],
  jc_page_audio_loop: function(voice, clip, volume, muted) {
    var a = JC.audio;
    var source = a.createBufferSource();
    source.buffer = JC.buffers[clip];
    source.loop = true;
    var gain = a.createGain();
    gain.gain.value = muted ? 0 : volume;
    source.connect(gain);
    gain.connect(a.destination);
    // On a context the browser has not started yet, it begins when the sound starts.
    source.start();
    JC.voices[voice] = {source: source, gain: gain};
  },

  jc_page_audio_mute__deps: ['$JC'],
  jc_page_audio_mute: function(voice, volume, muted) {
    var v = JC.voices[voice];
    if (v) v.gain.gain.value = muted ? 0 : volume;
  },

  jc_page_audio_stop__deps: ['$JC'],
  jc_page_audio_stop: function(voice) {
    var v = JC.voices[voice];
    if (!v) return;
    v.source.stop();
    v.source.disconnect();
    delete JC.voices[voice];
  },

  jc_page_store_open__deps: ['$JC', 'jc_web_store_value', 'jc_web_store_last_try', 'malloc', 'free'],
  jc_page_store_open: function(store) {
    var storage;
    try {
      storage = globalThis.localStorage;
      if (!storage) return 0;
      storage.length;  // a refused storage throws here
    } catch (e) {
      return 0;
    }
    JC.storage = storage;
    var give = function(key, value, integer) {
      var k = lengthBytesUTF8(key) + 1, v = lengthBytesUTF8(value) + 1;
      var kp = _malloc(k), vp = _malloc(v);
      stringToUTF8(key, kp, k);
      stringToUTF8(value, vp, v);
      _jc_web_store_value(store, kp, k - 1, vp, v - 1, integer);
      _free(kp);
      _free(vp);
    };
    for (var i = 0; i < storage.length; ++i) {
      var key = storage.key(i);
      if (key === null) continue;
      if (key.indexOf('jewels.') === 0) give(key.substring(7), storage.getItem(key) || '', 0);
      else if (key.indexOf('jewels#') === 0) give(key.substring(7), storage.getItem(key) || '', 1);
    }
    // The page's last moment: what the storage refused gets one more try.
    JC.lastTry = function() { _jc_web_store_last_try(store); };
    if (typeof window !== 'undefined') window.addEventListener('pagehide', JC.lastTry);
    return 1;
  },

  jc_page_store_close__deps: ['$JC'],
  jc_page_store_close: function(store) {
    if (JC.lastTry && typeof window !== 'undefined') window.removeEventListener('pagehide', JC.lastTry);
    JC.lastTry = null;
  },

  jc_page_store_length__deps: ['$JC'],
  jc_page_store_length: function(name, nameLength) {
    try {
      var text = JC.storage.getItem(UTF8ToString(name, nameLength));
      return text === null ? -1 : lengthBytesUTF8(text);
    } catch (e) {
      return -1;
    }
  },

  jc_page_store_get__deps: ['$JC'],
  jc_page_store_get: function(name, nameLength, out, length) {
    var text = JC.storage.getItem(UTF8ToString(name, nameLength)) || '';
    stringToUTF8(text, out, length + 1);
  },

  jc_page_store_set__deps: ['$JC'],
  jc_page_store_set: function(name, nameLength, text, textLength) {
    try {
      JC.storage.setItem(UTF8ToString(name, nameLength), UTF8ToString(text, textLength));
      return 0;
    } catch (e) {
      return 1;
    }
  },

  jc_page_store_delete__deps: ['$JC'],
  jc_page_store_delete: function(name, nameLength) {
    try {
      JC.storage.removeItem(UTF8ToString(name, nameLength));
    } catch (e) {
    }
  },
};

mergeInto(LibraryManager.library, LibraryJewels);
