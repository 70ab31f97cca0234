// The page's figures for docs/performance.md, measured in headless Chromium on this machine:
// the sizes a browser downloads, the first frame after navigation, the work of a frame while
// the board cascades, and the frames run while the page is hidden. Prints a Markdown table.
//
//   node web/tests/measure.mjs [loads]     (the page built in build-web/site; loads: 7)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {devices, launch, makeSession, open, serve, setHidden, site} from './common.mjs';

const loads = Number(process.argv[2] || 7);
const median = (xs) => {
  const s = xs.slice().sort((a, b) => a - b);
  return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const kb = (n) => (n / 1024).toFixed(0) + ' KB';
const ms = (x) => x.toFixed(1) + ' ms';

// --- what the browser downloads, as it is and gzipped file by file (as a server compresses)
function sizes(files) {
  let raw = 0, gz = 0;
  for (const f of files) {
    const data = fs.readFileSync(f);
    raw += data.length;
    gz += zlib.gzipSync(data, {level: 9}).length;
  }
  return {raw, gz};
}
function walk(dir) {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((e) =>
    e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
const wasm = sizes([path.join(site, 'jewels-web.wasm')]);
const glue = sizes([path.join(site, 'jewels-web.js'), path.join(site, 'page.js'),
                    path.join(site, 'index.html')]);
const art = sizes(walk(path.join(site, 'assets')).filter((f) => /\.(svg|ttf)$/.test(f)));
const text = sizes([path.join(site, 'jewels-web.data')]);

const session = makeSession();
const server = await serve(new Map([['/e2e/session.script', session.text]]));
const browser = await launch();
const rows = [];

// --- the first frame after navigation: fresh contexts, so nothing comes from a cache
for (const [device, options] of Object.entries(devices)) {
  const first = [], whole = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await open(page, server.base);
    await page.waitForFunction(() => jewels.firstWholeAt() > 0, null, {timeout: 20000});
    first.push(await page.evaluate(() => jewels.firstDrawAt()));
    whole.push(await page.evaluate(() => jewels.firstWholeAt()));
    await context.close();
  }
  rows.push([`first frame drawn after navigation, ${device} (median of ${loads})`,
             `${ms(median(whole))} (its drawing, every picture rasterised for the first time, began at ${ms(median(first))})`]);
}

// --- a frame's work while the board cascades: the solver's session replayed through the page;
// the frames from each of its presses to a second and a half after it (the swap, the clears and
// the cascade they set off), against all frames of the game on the board
for (const [device, options] of Object.entries(devices)) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await open(page, server.base, `?replay=/e2e/session.script&args=--frames%20${session.frames}`);
  // The page keeps the last 600 frame times; they are taken away every few seconds.
  const times = [];
  for (;;) {
    await page.waitForTimeout(3000);
    const [taken, ended] = await page.evaluate(() => {
      const t = Module.jewelsPage.frameMs.splice(0);
      return [t, jewels.ended];
    });
    times.push(...taken);
    if (ended) break;
  }
  await context.close();
  const presses = session.text.split('\n').filter((l) => / down /.test(l)).map((l) => Number(l.split(' ')[0]));
  const busy = [];
  for (let f = 0; f < times.length; ++f)
    if (presses.some((p) => f + 1 >= p && f + 1 < p + 90)) busy.push(times[f]);
  const onBoard = times.slice(300);
  const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
  rows.push([`frame while the board cascades, ${device} (mean of ${busy.length} frames)`,
             `${ms(mean(busy))}; 95th percentile ${ms(onBoard.slice().sort((a, b) => a - b)[Math.floor(onBoard.length * 0.95)])} of all ${onBoard.length} on the board`]);
}

// --- frames while hidden: 10 s hidden on the board
{
  const context = await browser.newContext(devices.desktop);
  const page = await context.newPage();
  await open(page, server.base, '?args=--map%201-001&seed=3');
  await page.waitForFunction(() => jewels.counters().frame > 400, null, {timeout: 20000});
  await setHidden(page, true);
  const before = await page.evaluate(() => [jewels.counters(), Module.jewelsPage.ticks]);
  await page.waitForTimeout(10000);
  const afterwards = await page.evaluate(() => [jewels.counters(), Module.jewelsPage.ticks]);
  await setHidden(page, false);
  await context.close();
  rows.push(['frames run while hidden for 10 s',
             `${afterwards[0].frame - before[0].frame} (animation frames asked for: ${afterwards[1] - before[1]}; game clock moved ${(afterwards[0].clock - before[0].clock).toFixed(3)} s)`]);
}
await browser.close();
server.close();

console.log('| what | measured |');
console.log('|---|---|');
console.log(`| jewels-web.wasm | ${kb(wasm.raw)} (${kb(wasm.gz)} gzipped) |`);
console.log(`| the page's JavaScript and HTML | ${kb(glue.raw)} (${kb(glue.gz)} gzipped) |`);
console.log(`| the pictures and the font (SVG, TTF) | ${kb(art.raw)} (${kb(art.gz)} gzipped) |`);
console.log(`| the maps and the level table (jewels-web.data) | ${kb(text.raw)} (${kb(text.gz)} gzipped) |`);
for (const [what, value] of rows) console.log(`| ${what} | ${value} |`);
