// What every browser test needs: the served build, chromium with software WebGL2, and a page
// that has drawn its first frame with its console errors collected.
import { spawn, execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after, afterEach } from 'node:test';
import { chromium } from 'playwright-core';
import { decodePng, meanAround } from './png.js';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
const site = process.env.GLOOPIX_WEB_SITE || path.join(repo, 'build', 'web', 'site');
const game = process.env.GLOOPIX_WEB_GAME || path.join(repo, 'build', 'web', 'apps', 'gloopix-web');

// GLOOPIX_WEB_MODULE=simd or scalar runs every test on that module (the page's ?module=).
const forcedModule = process.env.GLOOPIX_WEB_MODULE || '';

// Starts scripts/serve-web on a free port; resolves to { url, stop() } (the url names the forced module).
export function serve(dir = site) {
  return new Promise((resolve, reject) => {
    const child = spawn(path.join(repo, 'scripts', 'serve-web'), ['--port', '0', '--quiet', '--dir', dir],
                        { stdio: ['ignore', 'pipe', 'inherit'] });
    child.on('error', reject);
    const ended = new Promise((done) => child.on('exit', done));
    ended.then((code) => reject(new Error(`serve-web ended (${code})`)));
    child.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(chunk.toString());
      const url = m && m[0] + (forcedModule ? `?module=${forcedModule}` : '');
      if (m) resolve({ url, base: m[0], stop: () => { child.kill(); return ended; } });
    });
  });
}

// Puts a site folder together from the built game and the page shell in `shellDir`.
export function makeSite(shellDir, outDir) {
  execFileSync('python3', [path.join(repo, 'web', 'tools', 'make_site.py'), '--shell', shellDir, '--game', game,
                           '--out', outDir], { stdio: 'ignore' });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('chromium is not on PATH (scripts/setup installs it)');
}

export function launch() {
  // Sound waits for a gesture, as on a phone (headless chromium would let it start at once).
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--autoplay-policy=document-user-activation-required'];
  // The sandbox cannot start as root; everyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

// A phone-sized page: 360 x 640 CSS pixels at device pixel ratio 2, with touch.
// One server and one browser for a test file, handed to `got` once they run (awaited: a file's own
// set-up goes there, since hooks at a file's top level run side by side). What a test leaves
// open is closed after it: a failed test's pages would keep drawing and slow down the tests after it.
export function useSharedBrowser(got) {
  let server, browser;
  before(async () => {
    server = await serve();
    browser = await launch();
    await got(server, browser);
  });
  afterEach(async () => {
    for (const context of browser?.contexts() ?? []) await context.close();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });
}

export function phone(browser) {
  return browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
}

// Records console errors and uncaught exceptions of a page.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  return errors;
}

// Navigates (or reloads) and waits for the game's first drawn frame; resolves to its time in ms
// since the navigation started.
export async function openGame(page, url) {
  if (url) await page.goto(url);
  else await page.reload();
  await page.waitForFunction(() => window.gloopixFirstFrameMs, null, { timeout: 15000 });
  return page.evaluate(() => window.gloopixFirstFrameMs);
}

// A first visit over a phone's link (chromium's network emulation: 10 Mbit/s down, 40 ms round
// trips): the time from navigation to the first drawn frame and the bytes it took. `query` chooses a
// module (see shell.js). Reported by the tests' set-up, never asserted: timing targets are
// for people to read, and a loaded machine would make them flaky.
export async function firstVisitOnSlowLink(browser, url, query = '') {
  const context = await phone(browser);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 });
  let bytes = 0, atFirstFrame = null;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  const ms = await openGame(page, url + query);
  atFirstFrame = bytes;
  await context.close();
  return { ms, bytes: atFirstFrame };
}

// The game opens on the slime selection screen: a tap on its close button (top right of a
// 360 x 640 page) and the panel's closing animation show the bowl. The button takes taps once the
// panel has opened, so the tap is tried again while the middle of the page is still the panel's white.
export async function showBowl(context, page) {
  const { touch, frames } = await touchScreen(context, page);
  const waitFrames = (n) =>
    page.evaluate((n) => new Promise((r) => { const f = () => (--n > 0 ? requestAnimationFrame(f) : r()); requestAnimationFrame(f); }), n);
  for (let attempt = 0; attempt < 5; attempt++) {
    await waitFrames(20);
    await touch('touchStart', [{ x: 323, y: 37, id: 99 }]);
    await frames();
    await touch('touchEnd', []);
    await waitFrames(60);
    const [r, g, b] = meanAround(decodePng(await page.screenshot()), 360, 640, 10);
    if (r + g + b < 700) return;
  }
  throw new Error('the selection screen did not close');
}

// Touch events straight into the page (not the mouse), and a wait for two drawn frames.
export async function touchScreen(context, page) {
  const cdp = await context.newCDPSession(page);
  return {
    touch: (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints }),
    frames: () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))),
  };
}

// Resolves once `seconds` of the game's own time have passed, however long its frames take.
export function gameSeconds(page, seconds) {
  return page.evaluate((s) => new Promise((resolve) => {
    const start = Module.gloopix.state().time;
    const f = () => (Module.gloopix.state().time - start >= s ? resolve() : requestAnimationFrame(f));
    requestAnimationFrame(f);
  }), seconds);
}

// Where a named interface object shows (CSS pixels) once it has come to rest: in the same place for a
// fifth of a second of game time and at least five frames, so a panel about to slide or easing to its
// end is not taken for one at rest, however long the frames are. Throws when it never rests.
export async function steadyAt(page, name) {
  const at = await page.evaluate((n) => new Promise((resolve) => {
    const place = () => {
      const c = Module.gloopix.uiCenter(n);
      if (!c) return null;
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left + c[0] * r.width, y: r.top + c[1] * r.height };
    };
    const giveUp = performance.now() + 30000;
    let held = null, since = 0, frames = 0;
    const f = () => {
      const p = place(), t = Module.gloopix.state().time;
      if (!p || !held || Math.abs(p.x - held.x) > 0.5 || Math.abs(p.y - held.y) > 0.5) {
        held = p, since = t, frames = 0;
      } else if (++frames >= 5 && t - since >= 0.2) {
        return resolve(p);
      }
      if (performance.now() > giveUp) return resolve(null);
      requestAnimationFrame(f);
    };
    requestAnimationFrame(f);
  }), name);
  if (!at) throw new Error(`${name} did not come to rest on the screen`);
  return at;
}

// Taps the named interface object once it rests on the canvas: one short touch.
export async function tapNamed(page, screen, name) {
  const at = await steadyAt(page, name);
  await screen.touch('touchStart', [{ x: at.x, y: at.y, id: 1 }]);
  await screen.frames();
  await screen.touch('touchEnd', []);
  await screen.frames();
}

// Resolves once the named panel no longer shows (a closing panel slides away first).
export function panelGone(page, name) {
  return page.waitForFunction((n) => !Module.gloopix.state().shownPanels.includes(n), name, { timeout: 30000 });
}
