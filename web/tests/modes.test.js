// The modes on a phone-sized touch page: painting on the slime by touch, the picture handed to the
// share sheet as a PNG file, and a picture picked through the file input laid onto the camera slime.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { useSharedBrowser, phone, watchErrors, openGame, touchScreen, steadyAt, tapNamed } from './harness.js';
import { decodePng, meanAround } from './png.js';

let server, browser;
useSharedBrowser((s, b) => {
  server = s;
  browser = b;
});

const shot = async (page) => decodePng(await page.screenshot());

// A small PNG (w × h, left half orange, right half blue) for the file input.
function writePng(file, w, h) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (buf) => {
    let c = 0xffffffff;
    for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([len, body, sum]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  const rows = [];
  for (let y = 0; y < h; y++) {
    const row = [0];
    for (let x = 0; x < w; x++) row.push(...(x < w / 2 ? [255, 140, 20, 255] : [40, 120, 255, 255]));
    rows.push(Buffer.from(row));
  }
  fs.writeFileSync(file, Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                                        chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0))]));
}

test('painting by touch, the picture shared as a PNG file, a picked picture on the camera slime', { timeout: 120000 }, async () => {
  const context = await phone(browser);
  // The page's share sheet, recorded: a phone's browser would show its own.
  await context.addInitScript(() => {
    window.gloopixShared = [];
    navigator.canShare = (d) => !!(d && d.files && d.files.length);
    navigator.share = async (d) => {
      for (const f of d.files || []) {
        const head = Array.from(new Uint8Array(await f.slice(0, 8).arrayBuffer()));
        window.gloopixShared.push({ name: f.name, type: f.type, size: f.size, head, title: d.title, text: d.text });
      }
    };
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, server.url + '?scene=Main');  // the main scene, past the start-up scene
  const { touch, frames } = await touchScreen(context, page);
  const frame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  const state = () => page.evaluate(() => Module.gloopix.state());
  const steady = (name) => steadyAt(page, name);
  const screen = { touch, frames };
  const tap = (name) => tapNamed(page, screen, name);  // once it has come to rest
  const until = (fn, what) => page.waitForFunction(fn, null, { timeout: 30000 }).catch(() => assert.fail(what));

  await tap('PaintModeTab');
  await tap('StartPaintingButton');
  await until(() => Module.gloopix.state().slimeName === 'PRIVATE_painting_slime', 'the painting slime comes');
  await steady('PaintDoneButton');

  // A stroke across the bowl's middle (CSS pixels); the paint stays where the finger went.
  const y = 330, x0 = 110, x1 = 250;
  const pathPoints = [];
  for (let x = x0 + 10; x <= x1 - 10; x += 10) pathPoints.push([2 * x, 2 * y]);
  const before = await shot(page);
  await touch('touchStart', [{ x: x0, y, id: 1 }]);
  // One move a frame: the game sees every one, and the stroke takes few frames, since the paint
  // softens away with time (slow frames would otherwise leave its start faded before the check).
  for (let i = 1; i <= 16; i++) {
    await touch('touchMove', [{ x: x0 + ((x1 - x0) * i) / 16, y, id: 1 }]);
    await frame();
  }
  await touch('touchEnd', []);
  await steady('PaintDoneButton');  // the painter's buttons come back once the stroke has ended
  const afterPng = await page.screenshot();
  if (process.env.GLOOPIX_KEEP_SHOTS) fs.writeFileSync(path.join(process.env.GLOOPIX_KEEP_SHOTS, 'web-painted.png'), afterPng);
  const after = decodePng(afterPng);
  // Red paint at every point of the stroke, within a little of where the finger went: the jelly
  // moves, and the finger pulls it along the stroke (more so in long frames), so the paint laid at
  // the touch-down is carried some pixels on. The spot has turned red where it was the slime's own
  // colour before.
  const red = (c) => c[0] - c[1] > 60 && c[0] - c[2] > 40;
  const painted = pathPoints.filter(([px, py]) => {
    for (let dx = -24; dx <= 24; dx += 8)
      for (let dy = -24; dy <= 24; dy += 4)
        if (red(meanAround(after, px + dx, py + dy, 2)) && !red(meanAround(before, px + dx, py + dy, 2))) return true;
    return false;
  }).length;
  assert.ok(painted >= pathPoints.length * 0.8, `paint along the stroke (${painted} of ${pathPoints.length} columns)`);

  await tap('PaintDoneButton');
  await tap('ShareButton');
  await page.waitForFunction(() => window.gloopixShared.length > 0, null, { timeout: 10000 });
  const [shared] = await page.evaluate(() => window.gloopixShared);
  assert.equal(shared.type, 'image/png');
  assert.equal(shared.name, 'MyPaintedSlime.png');
  assert.deepEqual(shared.head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.ok(shared.size > 1000);
  assert.equal(shared.title, 'Gloopix time');

  // Back to the slime list and into camera mode; the picture comes through the file input.
  await tap('DonePanelClose');
  await tap('OpenSlimeSelectorButton');
  await tap('CameraModeTab');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'gloopix-pick-')), 'holiday.png');
  writePng(file, 96, 64);
  const picked = () => page.evaluate(() => Module.FS.analyzePath('/picked').exists ?
    Module.FS.readdir('/picked').filter((n) => n !== '.' && n !== '..') : []);
  // A file above the pictures' limit is refused by its size, never read into memory.
  const huge = path.join(path.dirname(file), 'huge.png');
  fs.closeSync(fs.openSync(huge, 'w'));
  fs.truncateSync(huge, 100 * 1024 * 1024);
  const refused = page.waitForEvent('console', { predicate: (m) => /more than a picture may be/.test(m.text()), timeout: 15000 });
  const first = page.waitForEvent('filechooser', { timeout: 10000 });
  await tap('PickPictureButton');
  await (await first).setFiles(huge);
  await refused;
  assert.deepEqual(await picked(), []);
  const chooser = page.waitForEvent('filechooser', { timeout: 10000 });
  await tap('PickPictureButton');
  await (await chooser).setFiles(file);
  await page.waitForFunction(() => Module.gloopix.state().modes.camera.pictureOnSlime === '96x64', null, { timeout: 10000 });
  assert.equal((await state()).slimeName, 'PRIVATE_camera_slime');
  assert.deepEqual(await picked(), [], 'the picked file\'s copy is removed once it has been read');
  assert.deepEqual(errors, []);
});
