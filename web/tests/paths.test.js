// A player's first session on a phone-sized touch page, watched for WebGL errors: start-up with its
// blurred boxes, consent, permission, the interstitial, play with a drag on the slime and the
// settings panel. The camera is asked for only when camera mode opens it, and a browser has no
// "Exit game".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useSharedBrowser, phone, watchErrors, openGame, touchScreen, tapNamed } from './harness.js';

let server, browser;
useSharedBrowser((s, b) => {
  server = s;
  browser = b;
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Every console line about WebGL or a GL error, whatever its level (chromium reports them as warnings).
function watchGlErrors(page) {
  const lines = [];
  page.on('console', (m) => {
    if (/\.WebGL-|WebGL: |GL_INVALID|GL ERROR/.test(m.text())) lines.push(m.text());
  });
  return lines;
}

test('start-up, consent, permission and play draw without a WebGL error; the camera waits for camera mode', { timeout: 120000 }, async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  // Counts the page's camera requests.
  await page.addInitScript(() => {
    window.gloopixCameraAsks = 0;
    const md = navigator.mediaDevices;
    if (md && md.getUserMedia) {
      const real = md.getUserMedia.bind(md);
      md.getUserMedia = (c) => { window.gloopixCameraAsks++; return real(c); };
    }
  });
  const errors = watchErrors(page);
  const gl = watchGlErrors(page);
  await openGame(page, server.url);
  const screen = await touchScreen(context, page);
  const tap = (name) => tapNamed(page, screen, name);
  const visible = (name) => page.evaluate((n) => !!Module.gloopix.uiCenter(n), name);
  const until = async (name, ms = 15000) => {
    const end = Date.now() + ms;
    while (!(await visible(name))) {
      if (Date.now() > end) throw new Error(`${name} did not show`);
      await sleep(100);
    }
  };
  assert.equal(await page.evaluate(() => Module.gloopix.scene()), 'Intro');
  await until('GDPRNo');
  await sleep(600);  // the consent box blurs what is behind it for a while
  await tap('GDPRNo');
  await until('PermissionOk');
  await sleep(600);
  await tap('PermissionOk');
  await sleep(300);
  assert.equal(await page.evaluate(() => window.gloopixCameraAsks), 0, 'no camera prompt at start');
  await until('PlayButton');
  await tap('PlayButton');
  // The interstitial stops game time, so its close is pressed rather than waited on to rest.
  await page.waitForFunction(() => Module.gloopix.press('HouseAdClose'), null, { timeout: 5000, polling: 100 });
  await page.waitForFunction(() => Module.gloopix.scene() === 'Main', null, { timeout: 10000 });
  await sleep(1200);  // the slime list slides in
  await tap('SlimeSelectorPanelClose');
  await sleep(1000);
  const box = await page.locator('canvas').boundingBox();
  const mid = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await screen.touch('touchStart', [{ ...mid, id: 3 }]);
  for (let i = 1; i <= 10; i++) {
    await screen.touch('touchMove', [{ x: mid.x + i * 8, y: mid.y + i * 4, id: 3 }]);
    await screen.frames();
  }
  await screen.touch('touchEnd', []);
  await tap('SettingsButton');
  await sleep(800);
  assert.equal(await visible('ExitGameButton'), false, 'a browser tab has no exit');
  assert.ok(await visible('PrivacyPolicyButton'));
  await tap('SettingsMainPanelClose');
  await sleep(800);
  assert.equal(await page.evaluate(() => window.gloopixCameraAsks), 0, 'still no camera prompt in play');
  // Camera mode asks for the camera when it opens it.
  await tap('OpenSlimeSelectorButton');
  await sleep(1200);
  await tap('CameraModeTab');
  await page.waitForFunction(() => window.gloopixCameraAsks > 0, null, { timeout: 5000 });
  assert.deepEqual(gl, [], 'WebGL errors in the console');
  assert.deepEqual(errors.filter((e) => !/Camera refused/.test(e)), []);
  await context.close();
});
