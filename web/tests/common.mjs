// What the page's end-to-end tests and its measurements share: where things are, Chromium
// from the PATH, a server of the page on 127.0.0.1, and the input script of a solver's session
// that both the page and the native build replay.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.JC_SITE || path.join(root, 'build-web/site');
export const native = process.env.JC_NATIVE_JEWELS || path.join(root, 'build/jewels');
export const out = process.env.JC_E2E_OUT || path.join(root, 'build-web/e2e');

export const devices = {
  desktop: {viewport: {width: 1280, height: 900}, deviceScaleFactor: 1},
  phone: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
};

function findChromium() {
  if (process.env.JC_CHROMIUM) return process.env.JC_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on the PATH (apt-get install chromium), nor JC_CHROMIUM');
}

// Debian's Chromium, headless, with no network of its own.
export function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--disable-sync'],
  });
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.ttf': 'font/ttf',
  '.txt': 'text/plain', '.md': 'text/plain',
};

// Serves the site on 127.0.0.1 at a free port, and `extra` (path -> text) beside it. Resolves
// to {base, close}.
export async function serve(extra = new Map()) {
  if (!fs.existsSync(path.join(site, 'jewels-web.wasm')))
    throw new Error(`no page built in ${site} (bash scripts/web.sh --build-only)`);
  const server = http.createServer((request, response) => {
    const url = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (extra.has(url)) {
      response.writeHead(200, {'Content-Type': 'text/plain'});
      response.end(extra.get(url));
      return;
    }
    const file = path.join(site, path.normalize(url === '/' ? '/index.html' : url));
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {base: `http://127.0.0.1:${server.address().port}`, close: () => server.close()};
}

// A bot presses and releases in one frame, which a page's pointer cannot (its input waits a
// frame with the release, as a window's does), so in a bot's script each press and each
// release is given a frame of its own, and what follows moves on with them.
export function spread(text) {
  let shift = 0, lastEdge = -1, lastBack = -1;
  const lines = [];
  for (const line of text.split('\n')) {
    const word = line.trim().split(/\s+/);
    if (/^\d+$/.test(word[0] || '')) {
      let frame = Number(word[0]) + shift;
      const last = word[1] === 'back' ? lastBack : lastEdge;
      if (word[1] !== 'move' && frame <= last) {
        shift += last + 1 - frame;
        frame = last + 1;
      }
      if (word[1] === 'back') lastBack = frame;
      else if (word[1] !== 'move') lastEdge = frame;
      lines.push([frame, ...word.slice(1)].join(' '));
    } else {
      lines.push(line);
    }
  }
  return lines.join('\n').replace(/--frames (\d+)/, (_, n) => '--frames ' + (Number(n) + shift));
}

function jewels(...args) {
  return execFileSync(native, args, {encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe']});
}

// A session of the native build's solver on level 1, recorded and spread out, in which it wins
// the level, takes "next" and starts level 2: {text, frames, ending}, where `ending` is the
// board and state line the native build's replay of all its frames ends with.
export function makeSession() {
  fs.mkdirSync(out, {recursive: true});
  const dir = fs.mkdtempSync(path.join(out, 'scripts-'));
  try {
    for (const seed of [8, 5, 7, 1, 6]) {
      const raw = path.join(dir, `raw-${seed}.script`);
      jewels('--headless', '--bot', '--bot-style', 'solver', '--bot-session', '--map', '1-001',
             '--seed', String(seed), '--frames', '2600', '--record', raw);
      const text = spread(fs.readFileSync(raw, 'utf8'));
      const spaced = path.join(dir, `session-${seed}.script`);
      fs.writeFileSync(spaced, text);
      const frames = /--frames (\d+)/.exec(text)[1];
      const ending = jewels('--headless', '--replay', spaced, '--frames', frames, '--print-board',
                            '--print-state');
      if (/ level=2 /.test(ending)) return {text, frames, ending};
    }
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
  throw new Error('no solver session won level 1 in 2600 frames when spread out');
}

// Opens the page and waits for the game to be running on it.
export async function open(page, base, query = '') {
  await page.goto(`${base}/index.html${query}`);
  await page.waitForFunction(() => window.Module && Module.jewelsPage && window.jewels, null,
                             {timeout: 20000});
}

// The page hidden as a browser hides a tab. Headless Chromium shows every page as visible, so
// the page is told through the document's own visibility, which is what it listens to.
export async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    if (h) {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}
