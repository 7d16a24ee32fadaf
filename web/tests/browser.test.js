// The web build in headless chromium: it draws, takes touches, starts sound on a touch, keeps its settings across
// reloads, keeps a second tab from writing, starts offline once it has been loaded, and goes from the start-up
// scene through consent and play to the main scene, where the service worker shows the test notification.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { useSharedBrowser, serve, phone, watchErrors, openGame, touchScreen, tapNamed, makeSite, repo, firstVisitOnSlowLink, showBowl,
         gameSeconds, panelGone, steadyAt } from './harness.js';
import { decodePng, meanAround, colourDistance } from './png.js';

let server, browser;
useSharedBrowser(async (s, b) => {
  server = s;
  browser = b;
  for (const module of ['simd', 'scalar']) {
    const { ms, bytes } = await firstVisitOnSlowLink(browser, server.base, `?module=${module}`);
    console.log(`first visit on 10 Mbit/s with 40 ms round trips (${module} module): first frame after ` +
                `${ms.toFixed(0)} ms, ${(bytes / 1e6).toFixed(2)} MB downloaded by then`);
  }
});

const shot = async (page) => decodePng(await page.screenshot());
// The main scene directly, past the start-up scene.
const mainUrl = () => server.url + '?scene=Main';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

test('loads without console errors and draws to a canvas of device pixels', { timeout: 60000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
  // Packaged files the game looked for and did not find, from its first moment on, and those it
  // opened once the rest of the data was in.
  await page.addInitScript(() => {
    let module;
    Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set: (m) => {
      module = m;
      (m.preRun = m.preRun || []).push(() => {
        const missed = window.gloopixMissed = new Set();
        const openedLater = window.gloopixOpenedLater = new Set();
        for (const name of ['stat', 'open']) {
          const real = m.FS[name];
          m.FS[name] = function(p, ...rest) {
            let r;
            try { r = real.call(this, p, ...rest); } catch (e) { if (String(p).startsWith('/assets/')) missed.add(String(p)); throw e; }
            if (name === 'open' && window.gloopixMoreDataMs) openedLater.add(String(p));
            return r;
          };
        }
      });
    } });
  });
  const cold = await openGame(page, mainUrl());
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => window.gloopixMoreDataMs, null, { timeout: 20000 });
  // What the first screen looked for before its download had it (the slime list's icons, the
  // creator's tiles) shows a stand-in, and is taken in once the rest of the data is there.
  const late = await page.evaluate(() => [...window.gloopixMissed].filter((p) => Module.FS.analyzePath(p).exists));
  assert.ok(late.some((p) => p.startsWith('/assets/Icons/')), 'the list icons come with the second download');
  const notTaken = () => page.evaluate(() => [...window.gloopixMissed].filter((p) => Module.FS.analyzePath(p).exists &&
                                                                               !window.gloopixOpenedLater.has(p)));
  await page.waitForFunction(() => [...window.gloopixMissed].every((p) => !Module.FS.analyzePath(p).exists ||
                                                                         window.gloopixOpenedLater.has(p)),
                             null, { timeout: 20000 }).catch(() => {});
  assert.deepEqual(await notTaken(), [], 'every file looked for too early is taken in once the rest of the data is in');
  assert.deepEqual(warnings.filter((w) => /missing|Error loading/.test(w)), [], 'no picture is reported missing');
  const warm = await openGame(page);
  console.log(`first frame: ${cold.toFixed(0)} ms on the first visit, ${warm.toFixed(0)} ms with a warm cache`);

  const size = await page.evaluate(() => [canvas.width, canvas.height]);
  assert.deepEqual(size, [720, 1280], 'the canvas follows the device pixel ratio');
  await showBowl(context, page);
  const img = await shot(page);
  const centre = meanAround(img, 360, 640, 10), corner = meanAround(img, 8, 8, 6);
  assert.ok(Math.max(...centre) > 60, `the middle of the picture is drawn, not dark: ${centre}`);
  assert.ok(colourDistance(centre, corner) > 40, `the scene stands out from its background: ${centre} / ${corner}`);
  assert.ok(await page.evaluate(() => document.getElementById('loading').hidden), 'the loading indicator is gone');
  assert.equal(await page.evaluate(() => document.getElementById('progress').style.width), '100%',
               'it followed the data download to the end');

  await page.setViewportSize({ width: 400, height: 700 });
  await page.waitForFunction(() => canvas.width === 800 && canvas.height === 1400, null, { timeout: 5000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('the game runs under its content security policy without a violation', { timeout: 60000 }, async () => {
  const context = await phone(browser);
  await context.addInitScript(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation',
                              (e) => window.cspViolations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  const response = await page.goto(server.url);
  assert.match(response.headers()['content-security-policy'] || '', /default-src 'none'.*frame-ancestors 'none'/);
  await openGame(page);
  assert.match(await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content),
               /default-src 'none'/);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await openGame(page);  // now from the service worker's cache
  const screen = await touchScreen(context, page);
  await screen.touch('touchStart', [{ x: 180, y: 320 }]);
  await screen.frames();
  await screen.touch('touchEnd', []);
  await screen.frames();
  assert.deepEqual(await page.evaluate(() => window.cspViolations), []);
  assert.deepEqual(errors, []);
  await context.close();
});

// The module without wasm SIMD runs the sheet's scalar code: forced, it draws and the slime gives
// under a finger; unforced, a browser with SIMD gets the other one.
test('each module runs when forced, and a browser with wasm SIMD gets that module', { timeout: 120000 }, async () => {
  for (const [query, module, runs] of [['?scene=Main', 'simd', false], ['?module=scalar&scene=Main', 'scalar', true],
                                       ['?module=simd&scene=Main', 'simd', true]]) {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = watchErrors(page);
    const fetched = [];
    page.on('request', (r) => { if (r.url().endsWith('.wasm')) fetched.push(path.basename(new URL(r.url()).pathname)); });
    await openGame(page, server.base + query);
    assert.equal(await page.evaluate(() => window.gloopixModule), module, query);
    assert.deepEqual(fetched, [module === 'simd' ? 'gloopix.wasm' : 'gloopix-scalar.wasm'], query);
    if (!runs) {  // the chosen module is the forced one below: drawing it once is enough
      assert.deepEqual(errors, [], query);
      await context.close();
      continue;
    }
    await page.evaluate(() => Module.gloopix.quiet());  // only the test's finger presses the slime
    await showBowl(context, page);
    const { touch, frames } = await touchScreen(context, page);
    await gameSeconds(page, 0.5);
    const before = await shot(page);
    await touch('touchStart', [{ x: 180, y: 230, id: 1 }]);
    for (let i = 0; i < 20; i++) await frames();
    const pressed = await shot(page);
    await touch('touchEnd', []);
    const centre = meanAround(before, 360, 640, 10), corner = meanAround(before, 8, 8, 6);
    assert.ok(Math.max(...centre) > 60 && colourDistance(centre, corner) > 40, `${module}: drawn ${centre} / ${corner}`);
    const dent = colourDistance(meanAround(before, 360, 460, 12), meanAround(pressed, 360, 460, 12));
    assert.ok(dent > 5, `${module}: the surface under the finger changes (${dent.toFixed(1)})`);
    assert.deepEqual(errors, [], query);
    await context.close();
  }
});

test('the picture comes back when the browser gives a lost WebGL context back', { timeout: 30000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, mainUrl());
  await showBowl(context, page);
  await page.evaluate(() => { window.loser = Module.ctx.getExtension('WEBGL_lose_context'); loser.loseContext(); });
  await page.waitForFunction(() => Module.ctx.isContextLost(), null, { timeout: 10000 });
  await gameSeconds(page, 0.3);
  await page.evaluate(() => loser.restoreContext());
  // Frames drawn since the context came back, however long they take.
  const drawn = () => page.evaluate(() => Module.gloopix.state().frames.drawn);
  const restoredAt = await drawn();
  await page.waitForFunction((n) => Module.gloopix.state().frames.drawn >= n + 5, restoredAt, { timeout: 30000 });
  const img = await shot(page);
  const centre = meanAround(img, 360, 640, 10), corner = meanAround(img, 8, 8, 6);
  assert.ok(Math.max(...centre) > 60 && colourDistance(centre, corner) > 40, `drawn again: ${centre} / ${corner}`);
  assert.deepEqual(errors, []);
  await context.close();
});

// Touches followed to where the game takes its input (the events and the finger list): every finger
// its own id, positions in framebuffer pixels with the origin at the bottom left.
test('touches, the mouse and keys arrive as input events in framebuffer pixels', { timeout: 60000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, mainUrl());
  const { touch, frames } = await touchScreen(context, page);
  const events = async () => (await page.evaluate(() => Module.gloopix.events())).filter((e) => e.type !== 'resize');
  // 360 x 640 CSS pixels at ratio 2: (x, y) lands at (2x, 1280 - 2y).
  const at = (e, x, y) => Math.abs(e.x - 2 * x) < 1.5 && Math.abs(e.y - (1280 - 2 * y)) < 1.5;

  await touch('touchStart', [{ x: 100, y: 200, id: 7 }]);
  await touch('touchStart', [{ x: 100, y: 200, id: 7 }, { x: 250, y: 500, id: 3 }]);
  await frames();
  const held = await page.evaluate(() => Module.gloopix.fingers());
  assert.deepEqual(held.map((f) => f.index).sort(), [0, 1], `the finger list holds both: ${JSON.stringify(held)}`);
  // The finger list is in the game's screen pixels, which may be a lower render resolution.
  const [screenWidth] = await page.evaluate(() => Module.gloopix.screen());
  const scale = screenWidth / 720;
  const scaled = (f) => ({ x: f.x / scale, y: f.y / scale });
  assert.ok(held.some((f) => at(scaled(f), 100, 200)) && held.some((f) => at(scaled(f), 250, 500)), JSON.stringify(held));
  for (let i = 1; i <= 4; i++) {
    await touch('touchMove', [{ x: 100 + i * 20, y: 200, id: 7 }, { x: 250, y: 500 - i * 20, id: 3 }]);
    await frames();
  }
  await touch('touchEnd', [{ x: 180, y: 200, id: 7 }]);
  await touch('touchEnd', []);
  await frames();
  const got = await events();
  const downs = got.filter((e) => e.type === 'down'), ups = got.filter((e) => e.type === 'up');
  assert.equal(downs.length, 2, JSON.stringify(got));
  assert.notEqual(downs[0].finger, downs[1].finger, 'every finger has its own id');
  const [a, b] = downs;
  assert.ok(at(a, 100, 200) && at(b, 250, 500), `touch-downs where they happened: ${JSON.stringify(downs)}`);
  const movesOf = (f) => got.filter((e) => e.type === 'move' && e.finger === f.finger);
  assert.ok(at(movesOf(a).at(-1), 180, 200) && at(movesOf(b).at(-1), 250, 420), 'each finger follows its own path');
  assert.deepEqual(ups.map((e) => e.finger), [a.finger, b.finger], 'each finger lifts once, in order');
  assert.deepEqual(await page.evaluate(() => Module.gloopix.fingers()), [], 'the finger list is empty again');

  await page.mouse.move(60, 600);
  await page.mouse.down();
  await page.mouse.move(80, 580);
  await page.mouse.up();
  await page.keyboard.press('Tab');
  await frames();
  const after = (await events()).slice(got.length);
  assert.deepEqual(after.map((e) => e.type), ['down', 'move', 'up', 'keydown', 'keyup'], JSON.stringify(after));
  assert.ok(after.slice(0, 3).every((e) => e.finger === -1), 'the mouse is one finger');
  assert.ok(at(after[1], 80, 580));
  assert.deepEqual(errors, []);
  await context.close();
});

// A finger dragged across the slime with touch events: the surface under the path changes while it
// is held and, once it lifts, creeps back: it keeps moving for a while as the dent shrinks.
test('a touch drag dents and pulls the slime under its path, which then creeps back', { timeout: 120000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, mainUrl());
  // Nothing but the test's finger presses the sheet: no help finger, no coin rising out of it.
  await page.evaluate(() => Module.gloopix.quiet());
  await showBowl(context, page);
  assert.equal(await page.evaluate(() => Module.gloopix.uiCenter('HelpHint')), null, 'the help finger is off');
  const { touch, frames } = await touchScreen(context, page);
  const y = 230, x0 = 110, x1 = 250;  // upper half of the bowl (CSS pixels)
  const path = [];
  for (let x = x0; x <= x1; x += 10) path.push([2 * x, 2 * y]);
  const change = (a, b) =>
    path.reduce((sum, [px, py]) => sum + colourDistance(meanAround(a, px, py, 4), meanAround(b, px, py, 4)), 0) / path.length;

  // The rest of the data lands first: taking its pictures in is a long frame of its own.
  await page.waitForFunction(() => window.gloopixMoreDataMs, null, { timeout: 30000 });
  await gameSeconds(page, 1);
  const before = await shot(page);
  await touch('touchStart', [{ x: x0, y, id: 1 }]);
  for (let i = 1; i <= 12; i++) {
    await touch('touchMove', [{ x: x0 + ((x1 - x0) * i) / 12, y, id: 1 }]);
    await frames();
  }
  await gameSeconds(page, 0.3);
  const during = await shot(page);
  await touch('touchEnd', []);
  // From the first frame without the finger on, every frame for six seconds of game time and at least
  // 150 frames (the sheet's step is partly counted in frames): the dent's depth (the sheet's depth
  // range, which only a dent makes large), stamped with the game's clock, and anything else on the sheet.
  await page.evaluate(() => {
    const samples = window.creep = [];
    let start = null;
    const f = () => {
      const s = Module.gloopix.state(), fingers = Module.gloopix.fingers().length;
      if (start === null && fingers === 0) start = s.time;
      if (start !== null)
        samples.push({ t: s.time - start, depth: s.sheet.maxZ - s.sheet.minZ, fingers,
                       collectables: s.economy.coinsOnSlime.length + s.economy.gemsOnSlime.length });
      if (start === null || s.time - start < 6 || samples.length < 150) requestAnimationFrame(f);
      else window.creepDone = true;
    };
    requestAnimationFrame(f);
  });
  await page.waitForFunction(() => window.creep.length && window.creep.at(-1).t >= 1.5, null, { timeout: 60000 });
  const after = await shot(page);
  await page.waitForFunction(() => window.creepDone, null, { timeout: 60000 });
  const samples = await page.evaluate(() => window.creep);

  // The least-squares line through the depths, and the first and last half second's means.
  const n = samples.length;
  const mt = samples.reduce((a, s) => a + s.t, 0) / n, md = samples.reduce((a, s) => a + s.depth, 0) / n;
  const slope = samples.reduce((a, s) => a + (s.t - mt) * (s.depth - md), 0) /
                samples.reduce((a, s) => a + (s.t - mt) ** 2, 0);
  const mean = (list) => list.reduce((a, s) => a + s.depth, 0) / list.length;
  const first = mean(samples.filter((s) => s.t <= 0.5)), last = mean(samples.filter((s) => s.t >= samples[n - 1].t - 0.5));
  const pressed = change(before, during), creep = change(during, after);
  console.log(`drag: ${pressed.toFixed(1)} while held, ${creep.toFixed(1)} as it creeps back; dent ${first.toFixed(2)} ` +
              `to ${last.toFixed(2)} over ${n} frames (${slope.toFixed(3)} a second)`);
  assert.ok(pressed > 15, `the surface under the path changes while the finger is down (${pressed.toFixed(1)})`);
  assert.ok(creep > 5, `it moves on its own after the lift (${creep.toFixed(1)})`);
  assert.deepEqual(samples.filter((s) => s.fingers || s.collectables), [], 'nothing else touches the sheet');
  // Highlights crossing the path make the picture a poor measure of the slowing; the dent's depth is
  // not: it keeps shrinking after the lift.
  assert.ok(first > 0.5, `a dent when the finger lifts (${first.toFixed(2)})`);
  assert.ok(slope < 0 && last < first - 0.15, `the dent creeps back (${first.toFixed(2)} to ${last.toFixed(2)}, ` +
                                             `${slope.toFixed(3)} a second)`);
  assert.deepEqual(errors, []);
});

test('sound starts with the first touch and holds while the page is hidden', { timeout: 30000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const cdp = await context.newCDPSession(page);
  // Playwright's own evaluate counts as a user gesture, which would start the sound; these looks do not.
  const peek = async (expression) =>
    (await cdp.send('Runtime.evaluate', { expression, userGesture: false, returnByValue: true, awaitPromise: true })).result.value;
  await page.goto(mainUrl(), { waitUntil: 'commit' });
  for (let i = 0; i < 300 && !(await peek('!!window.gloopixFirstFrameMs')); i++) await sleep(50);
  // The sound device of Emscripten's OpenAL is a Web Audio context.
  const states = () => peek('Object.values(AL.contexts).map((c) => c.audioCtx.state)');
  const setHidden = (hidden) => peek(`(() => {
    Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: '${hidden ? 'hidden' : 'visible'}', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
  // The sound device follows the page within a frame or two, however long those take.
  const until = async (expression, what) => {
    for (let i = 0; i < 400; i++) {
      if (await peek(expression)) return;
      await sleep(25);
    }
    assert.fail(what);
  };
  const soundIs = (state) => `JSON.stringify(Object.values(AL.contexts).map((c) => c.audioCtx.state)) === '["${state}"]'`;
  assert.deepEqual(await states(), ['suspended'], 'silent until the player touches the page');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 100, y: 100 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await until(soundIs('running'), 'the first touch starts it');
  await setHidden(true);
  await until(soundIs('suspended'), 'hidden: silent');
  await until("Module.gloopix.events().some((e) => e.type === 'focus' && !e.focused)", 'hidden: the game loses focus');
  await setHidden(false);
  await until(soundIs('running'), 'shown again: sound again');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a settings value survives a reload, and a second tab cannot overwrite it', { timeout: 60000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, mainUrl());
  const token = `kept-${Date.now()}`;
  assert.equal(await page.evaluate(() => Module.gloopixStorage.readOnly), false);
  assert.ok(await page.evaluate((t) => Module.gloopix.settings.set('BrowserTestValue', t), token));
  await page.evaluate(() => Module.gloopixStorage.whenSaved());

  const second = await context.newPage();
  await openGame(second, mainUrl());
  assert.equal(await second.evaluate(() => Module.gloopixStorage.readOnly), true, 'the second tab plays read-only');
  assert.match(await second.locator('#notice').innerText(), /another tab/);
  assert.equal(await second.evaluate(() => Module.gloopix.settings.get('BrowserTestValue')), token, 'it reads the saved data');
  await second.evaluate(() => Module.gloopix.settings.set('BrowserTestValue', 'from the second tab'));
  await second.evaluate(() => Module.gloopixStorage.whenSaved());

  await page.bringToFront();  // a background tab gets few animation frames
  await openGame(page);
  assert.equal(await page.evaluate(() => Module.gloopix.settings.get('BrowserTestValue')), token);
  assert.equal(await page.evaluate(() => Module.gloopixStorage.readOnly), false, 'the reloaded first tab writes again');
  assert.deepEqual(errors, []);
  await context.close();
});

// A full quota or a browser that refuses storage: the player is told once, plays on from memory,
// and a write that failed is made again with the next save once there is room.
test('when the browser cannot keep the game the player is told once and plays on', { timeout: 90000 }, async () => {
  const countNotices = () => {
    window.gloopixNotices = [];
    const real = Module.gloopixShowNotice;
    Module.gloopixShowNotice = (text) => { window.gloopixNotices.push(text); real(text); };
  };
  const save = (page, value) => page.evaluate((v) => {
    Module.gloopix.settings.set('BrowserTestValue', v);
    return Module.gloopixStorage.whenSaved().then(() => Module.gloopixStorage.saved);
  }, value);

  const context = await phone(browser);
  const page = await context.newPage();
  await openGame(page, mainUrl());
  await page.evaluate(countNotices);
  // The quota full: the store refuses every write as a browser does then.
  const full = (on) => page.evaluate((v) => {
    window.gloopixQuotaFull = v;
    if (window.gloopixRealPut) return;
    const put = window.gloopixRealPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function(...args) {
      if (window.gloopixQuotaFull) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return put.apply(this, args);
    };
  }, on);
  await full(true);
  assert.equal(await save(page, 'first'), false, 'the full quota refuses the write');
  assert.equal(await save(page, 'second'), false);
  assert.equal(await page.evaluate(() => Module.gloopix.settings.get('BrowserTestValue')), 'second', 'kept in memory');
  const notices = await page.evaluate(() => window.gloopixNotices);
  assert.equal(notices.length, 1, 'told once');
  assert.match(notices[0], /^Your progress can't be saved in this browser: /);
  assert.match(await page.locator('#notice').innerText(), /can't be saved/);
  await full(false);
  assert.equal(await save(page, 'third'), true, 'the next save goes through once there is room');
  await openGame(page);
  assert.equal(await page.evaluate(() => Module.gloopix.settings.get('BrowserTestValue')), 'third');
  await context.close();

  // Storage refused outright: nothing is read, nothing written over, the game plays.
  const refusing = await phone(browser);
  const tab = await refusing.newPage();
  await tab.addInitScript(() => {
    const refuse = () => { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
    Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => ({ open: refuse, deleteDatabase: refuse }) });
  });
  await openGame(tab, mainUrl());
  assert.equal(await tab.evaluate(() => Module.gloopixStorage.failed), true);
  assert.match(await tab.locator('#notice').innerText(), /^Your progress can't be saved in this browser: /);
  await tab.evaluate(() => Module.gloopix.settings.set('BrowserTestValue', 'in memory'));
  assert.equal(await tab.evaluate(() => Module.gloopix.settings.get('BrowserTestValue')), 'in memory');
  assert.equal(await tab.evaluate(() => Module.gloopix.state().scene), 'Main', 'the game plays on');
  await refusing.close();
});

test('a damaged settings file keeps its good keys and is kept aside, not saved over', { timeout: 60000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  await openGame(page, server.url);
  // Written by another system (CRLF), one line spoiled.
  const damaged = 'gloopix-settings 1\r\ns\tBrowserTestName\tGalaxy\r\ni\tCoins\t99999999999\r\n';
  await page.evaluate((text) => {
    Module.FS.writeFile('/data/settings.txt', text);
    Module.gloopixStorage.flush();
    return Module.gloopixStorage.whenSaved();
  }, damaged);
  await openGame(page);
  assert.equal(await page.evaluate(() => Module.gloopix.settings.get('BrowserTestName')), 'Galaxy');
  await page.evaluate(() => Module.gloopixStorage.whenSaved());
  assert.equal(await page.evaluate(() => Module.FS.readFile('/data/settings.txt.bak', { encoding: 'utf8' })), damaged);
  await page.evaluate(() => { Module.FS.unlink('/data/settings.txt.bak'); Module.gloopixStorage.flush(); return Module.gloopixStorage.whenSaved(); });
  await context.close();
});

test('after the first load the service worker serves the game offline', { timeout: 60000 }, async () => {
  const own = await serve();  // stopped halfway, so this test has its own server
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  try {
    await openGame(page, own.url);
    // The worker installs after the first frame, fetching the whole build.
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 20000 });
    // The rest of the data comes after the first frame; a server stopped under it resets the download.
    await page.waitForFunction(() => window.gloopixMoreDataMs, null, { timeout: 30000 });
    await own.stop();
    const response = await page.reload();
    assert.ok(response.fromServiceWorker(), 'the page comes from the service worker');
    await page.waitForFunction(() => window.gloopixFirstFrameMs, null, { timeout: 15000 });
    const img = await shot(page);
    assert.ok(Math.max(...meanAround(img, 360, 640, 10)) > 40, 'it draws offline');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await own.stop();
  }
});

test('without WebGL2 the page says so instead of loading the game', { timeout: 30000 }, async () => {
  const context = await phone(browser);
  await context.addInitScript(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
      return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
    };
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(server.url);
  await page.locator('#message').waitFor({ state: 'visible', timeout: 10000 });
  assert.match(await page.locator('#message').innerText(), /needs WebGL2/);
  assert.equal(await page.evaluate(() => typeof Module), 'undefined', 'the game is not downloaded');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new build replaces the cached one cleanly', { timeout: 60000 }, async () => {
  // Two builds that differ in one line of the page, made into the same folder one after the other.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'gloopix-site-'));
  const shell = path.join(work, 'shell'), site = path.join(work, 'site');
  fs.cpSync(path.join(repo, 'web'), shell, { recursive: true, filter: (f) => !f.includes('node_modules') });
  const build = (mark) => {
    fs.writeFileSync(path.join(shell, 'index.html'),
                     fs.readFileSync(path.join(repo, 'web', 'index.html'), 'utf8') + `<!-- build ${mark} -->\n`);
    makeSite(shell, site);
  };
  const pageOf = (page) => page.evaluate(() => fetch('./').then((r) => r.text()).then((t) => /build (\w)/.exec(t)[1]));
  build('A');
  const own = await serve(site);
  const context = await phone(browser);
  try {
    const first = await context.newPage();
    await openGame(first, own.url);
    await first.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 10000 });
    const cachesA = await first.evaluate(() => caches.keys());
    assert.equal(cachesA.length, 1);

    build('B');
    await first.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    const waiting = await first.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      for (let i = 0; i < 200 && !registration.waiting; i++) await new Promise((r) => setTimeout(r, 50));
      return !!registration.waiting;
    });
    assert.ok(waiting, 'the new build is installed and waits');
    assert.equal(await pageOf(first), 'A', 'an open page of the old build keeps getting the old files');
    await first.close();

    // The new build takes over once the old build's last page has closed; the browser does
    // that in the background, so a page opened at once may still get the old build.
    let second, errors, mark = 'A';
    for (let attempt = 0; attempt < 20 && mark !== 'B'; attempt++) {
      if (second) await second.close();
      await sleep(250);
      second = await context.newPage();
      errors = watchErrors(second);
      await openGame(second, own.url);
      mark = await pageOf(second);
    }
    assert.equal(mark, 'B', 'the next start after closing runs the new build');
    const cachesB = await second.evaluate(() => caches.keys());
    assert.equal(cachesB.length, 1, 'the old cache is gone');
    assert.notEqual(cachesB[0], cachesA[0]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await own.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('start-up, consent, play, and the test notification shown by the service worker', { timeout: 60000 }, async () => {
  const context = await phone(browser);
  await context.grantPermissions(['notifications'], { origin: new URL(server.url).origin });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, server.url);
  // The worker controls the page from the second load on.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await openGame(page);
  const scene = () => page.evaluate(() => Module.gloopix.scene());
  const press = (name) => page.evaluate((n) => Module.gloopix.press(n), name);
  assert.equal(await scene(), 'Intro');
  assert.equal(await press('PlayButton'), false, 'no play before five seconds');
  assert.ok(await press('GDPRNo'));
  await page.waitForFunction(() => Module.gloopix.press('PermissionOk'), null, { timeout: 5000, polling: 100 });
  await page.waitForFunction(() => Module.gloopix.press('PlayButton'), null, { timeout: 15000, polling: 200 });
  // The house interstitial covers the game until it is closed; then "Main" follows the white fade.
  await page.waitForFunction(() => Module.gloopix.press('HouseAdClose'), null, { timeout: 5000, polling: 100 });
  await page.waitForFunction(() => Module.gloopix.scene() === 'Main', null, { timeout: 5000 });
  await page.evaluate(() => Module.gloopix.testPush());
  await page.waitForFunction(() => (window.gloopixNotifications || []).includes('Test Message'), null, { timeout: 15000 });
  const shown = await page.evaluate(async () => (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => n.body));
  assert.deepEqual(shown, ['Test Message']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a settings switch flipped on a phone is still flipped after a reload', { timeout: 90000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, mainUrl());
  const screen = await touchScreen(context, page);
  const tap = (name) => tapNamed(page, screen, name);  // once it has come to rest
  const vibration = () => page.evaluate(() => Module.gloopix.uiToggle('VibrationsToggle'));
  // The slime list closed and gone, then the settings panel open and at rest.
  const openSettings = async () => {
    await showBowl(context, page);
    await panelGone(page, 'SlimeSelectorPanel');
    await tap('SettingsButton');
    await steadyAt(page, 'VibrationsToggle');
  };

  await openSettings();
  const before = await vibration();
  assert.ok(before === 0 || before === 1);
  await tap('VibrationsToggle');
  assert.equal(await vibration(), 1 - before);
  await tap('SettingsMainPanelClose');
  await panelGone(page, 'SettingsMainPanel');
  // The switch writes the store without saving it; the page going to the background (the player
  // switching apps) saves it, and the page's storage is written back.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.evaluate(() => Module.gloopixStorage.whenSaved());
  await openGame(page);
  await openSettings();
  assert.equal(await vibration(), 1 - before, 'the switch kept its new state');
  assert.deepEqual(errors, []);
  await context.close();
});
