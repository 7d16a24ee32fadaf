// A squish clip on a phone-sized touch page: the record control starts a clip of the game's picture
// and sound and stops it on a second tap; the file handed to the share sheet is a WebM with a video
// and an audio track, both about as long as the recording ran. Where files cannot be shared, the
// clip is downloaded instead; a clip left running ends by itself at 15 s. The frames per second with a
// clip recording and without are measured and reported (the game has to keep drawing).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useSharedBrowser, phone, watchErrors, openGame, showBowl, touchScreen, tapNamed } from './harness.js';
import { decodePng, meanAround, colourDistance } from './png.js';

let server, browser;
useSharedBrowser((s, b) => {
  server = s;
  browser = b;
});

// The tracks of a WebM file and the first and last block time of each (seconds). Masters are read
// straight through rather than skipped, so elements of unknown size (a live recording's segment
// and clusters) need no special case.
const MASTERS = new Set([0x1a45dfa3, 0x18538067, 0x1654ae6b, 0xae, 0x1f43b675, 0xa0]);
function webmTracks(buf) {
  const vint = (pos, keepMarker) => {
    const first = buf[pos];
    let len = 1;
    while (len <= 8 && !(first & (0x100 >> len))) len++;
    assert.ok(len <= 8, `a readable element at byte ${pos}`);
    let value = keepMarker ? first : first & ((0x100 >> len) - 1);
    let allOnes = value === (0x100 >> len) - 1;
    for (let i = 1; i < len; i++) {
      value = value * 256 + buf[pos + i];
      allOnes = allOnes && buf[pos + i] === 0xff;
    }
    return { value, len, unknown: allOnes };
  };
  const uint = (pos, size) => { let v = 0; for (let i = 0; i < size; i++) v = v * 256 + buf[pos + i]; return v; };
  let docType = '', scale = 1e6, clusterTime = 0, entry = null;
  const tracks = new Map();
  let pos = 0;
  while (pos < buf.length) {
    const id = vint(pos, true);
    const size = vint(pos + id.len, false);
    const data = pos + id.len + size.len;
    if (MASTERS.has(id.value)) {
      if (id.value === 0xae) entry = { number: 0, type: 0, codec: '', first: Infinity, last: -Infinity, blocks: 0 };
      pos = data;
      continue;
    }
    assert.ok(!size.unknown, `element 0x${id.value.toString(16)} has a size`);
    const end = data + size.value;
    if (id.value === 0x4282) docType = buf.subarray(data, end).toString('latin1');
    else if (id.value === 0x2ad7b1) scale = uint(data, size.value);
    else if (entry && id.value === 0xd7) { entry.number = uint(data, size.value); tracks.set(entry.number, entry); }
    else if (entry && id.value === 0x83) entry.type = uint(data, size.value);
    else if (entry && id.value === 0x86) entry.codec = buf.subarray(data, end).toString('latin1');
    else if (id.value === 0xe7) clusterTime = uint(data, size.value);
    else if (id.value === 0xa3 || id.value === 0xa1) {
      const track = vint(data, false);
      const t = ((clusterTime + buf.readInt16BE(data + track.len)) * scale) / 1e9;
      const k = tracks.get(track.value);
      if (k) { k.first = Math.min(k.first, t); k.last = Math.max(k.last, t); k.blocks++; }
    }
    pos = end;
  }
  return { docType, tracks: [...tracks.values()] };
}

async function openPhone(shareFiles) {
  const context = await phone(browser);
  if (shareFiles) {
    // The page's share sheet, recorded: a phone's browser would show its own.
    await context.addInitScript(() => {
      window.gloopixShared = [];
      navigator.canShare = (d) => !!(d && d.files && d.files.length);
      navigator.share = async (d) => {
        for (const f of d.files || []) {
          const bytes = new Uint8Array(await f.arrayBuffer());
          let bin = '';
          for (let i = 0; i < bytes.length; i += 0x8000) bin += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
          window.gloopixShared.push({ name: f.name, type: f.type, base64: btoa(bin) });
        }
      };
    });
  } else {
    await context.addInitScript(() => { delete Navigator.prototype.share; delete Navigator.prototype.canShare; });
  }
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, server.url + '?scene=Main');
  await showBowl(context, page);
  const screen = await touchScreen(context, page);
  const clip = () => page.evaluate(() => Module.gloopix.state().clip);
  const until = (fn, what) => page.waitForFunction(fn, null, { timeout: 30000 }).catch(() => assert.fail(what));
  return { page, errors, screen, clip, until };
}

// The first frame of a clip file, as RGBA with its size, decoded by a video element on a blank page
// (the game's own page allows no media from blobs).
async function firstFrame(page, base64) {
  const blank = await page.context().newPage();
  const frame = await blank.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const v = document.createElement('video');
    v.muted = true;
    v.src = URL.createObjectURL(new Blob([bytes], { type: 'video/webm' }));
    await new Promise((ok, fail) => { v.onloadeddata = ok; v.onerror = () => fail(new Error('the clip does not play')); });
    // A frame is on hand to draw once it has been presented.
    await v.play();
    await new Promise((ok) => v.requestVideoFrameCallback(() => ok()));
    v.pause();
    const c = document.createElement('canvas');
    c.width = v.videoWidth;
    c.height = v.videoHeight;
    const g = c.getContext('2d');
    g.drawImage(v, 0, 0);
    return { width: c.width, height: c.height, data: Array.from(g.getImageData(0, 0, c.width, c.height).data) };
  }, base64);
  await blank.close();
  return frame;
}

test('a 3 s clip has a video and an audio track of that length and goes to the share sheet', { timeout: 120000 }, async () => {
  const { page, errors, screen, clip, until } = await openPhone(true);
  assert.equal((await clip()).available, true, 'this browser records');
  await tapNamed(page, screen, 'RecordClipButton');
  await until(() => Module.gloopix.state().clip.state === 'recording', 'the tap starts a clip');
  const started = Date.now();
  // Where the record control is (fractions of the canvas), and the screen while it records.
  const button = await page.evaluate(() => Module.gloopix.uiCenter('RecordClipButton'));
  const screenShot = decodePng(await page.screenshot());
  // A squish or two for the sound, in the middle of the bowl.
  for (let i = 0; i < 3; i++) {
    await screen.touch('touchStart', [{ x: 195, y: 420, id: 2 }]);
    await page.waitForTimeout(300);
    await screen.touch('touchEnd', []);
    await page.waitForTimeout(300);
  }
  await page.waitForTimeout(Math.max(0, 3000 - (Date.now() - started)));
  await tapNamed(page, screen, 'RecordClipButton');
  const ran = (Date.now() - started) / 1000;
  await until(() => Module.gloopix.state().clip.result === 'shared', 'the clip is shared');
  assert.equal((await clip()).state, 'idle');
  assert.equal(await page.evaluate(() => Module.gloopix.state().message), 'Clip shared');

  const shared = await page.evaluate(() => window.gloopixShared);
  assert.equal(shared.length, 1, 'one file shared');
  assert.equal(shared[0].name, 'GloopixClip.webm');
  assert.equal(shared[0].type, 'video/webm');
  const webm = webmTracks(Buffer.from(shared[0].base64, 'base64'));
  assert.equal(webm.docType, 'webm');
  const video = webm.tracks.find((t) => t.type === 1), audio = webm.tracks.find((t) => t.type === 2);
  assert.ok(video && audio, `a video and an audio track: ${JSON.stringify(webm.tracks)}`);
  assert.match(video.codec, /^V_VP[89]$/);
  assert.equal(audio.codec, 'A_OPUS');
  for (const t of [video, audio]) {
    const length = t.last - t.first;
    assert.ok(t.blocks > 10, `${t.codec}: ${t.blocks} blocks`);
    // From the first frame to the last: the recording ran `ran` seconds, less the taps' frames.
    assert.ok(length > 2.3 && length < ran + 0.5, `${t.codec} lasts ${length.toFixed(2)} s of ${ran.toFixed(2)} s`);
  }

  // The clip is the screen less the interface: alike where the scene shows (the background above the
  // bowl), apart on the record control's pink rim.
  const frame = await firstFrame(page, shared[0].base64);
  const at = (img, fx, fy) => meanAround(img, Math.round(fx * img.width), Math.round(fy * img.height), 3);
  const apart = (fx, fy) => colourDistance(at(screenShot, fx, fy), at(frame, fx, fy));
  const scene = apart(0.5, 0.17), control = apart(button[0] + 0.047, button[1]);
  assert.ok(scene < 25, `the scene is in the clip as on the screen (${scene.toFixed(0)} apart)`);
  assert.ok(control > 60, `the record control is not in the clip (${control.toFixed(0)} apart)`);
  assert.deepEqual(errors, []);
});

test('where files cannot be shared the clip is downloaded', { timeout: 60000 }, async () => {
  const { page, errors, screen, until } = await openPhone(false);
  const download = page.waitForEvent('download', { timeout: 30000 });
  await tapNamed(page, screen, 'RecordClipButton');
  await until(() => Module.gloopix.state().clip.state === 'recording', 'the tap starts a clip');
  await page.waitForTimeout(1000);
  await tapNamed(page, screen, 'RecordClipButton');
  assert.equal((await download).suggestedFilename(), 'GloopixClip.webm');
  await until(() => Module.gloopix.state().clip.result === 'downloaded', 'the clip is downloaded');
  assert.equal(await page.evaluate(() => Module.gloopix.state().message), 'Clip downloaded');
  assert.deepEqual(errors, []);
});

test('a clip left running stops by itself at 15 s', { timeout: 90000 }, async () => {
  const { page, errors, screen, until } = await openPhone(true);
  await tapNamed(page, screen, 'RecordClipButton');
  await until(() => Module.gloopix.state().clip.state === 'recording', 'the tap starts a clip');
  await page.waitForFunction(() => Module.gloopix.state().clip.result === 'shared', null, { timeout: 40000 })
    .catch(() => assert.fail('the clip ends and is shared without a second tap'));
  const shared = await page.evaluate(() => window.gloopixShared);
  const video = webmTracks(Buffer.from(shared[0].base64, 'base64')).tracks.find((t) => t.type === 1);
  const length = video.last - video.first;
  assert.ok(length > 14 && length < 15.6, `the video lasts ${length.toFixed(2)} s`);
  assert.deepEqual(errors, []);
});

// Frames per second over `seconds` while a finger keeps squishing the slime, so every frame is drawn.
async function squishingFramesPerSecond(page, screen, seconds) {
  await page.evaluate(() => {
    const k = (window.gloopixTicks = { n: 0, t0: performance.now(), on: true });
    const tick = () => { if (!k.on) return; k.n++; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  await screen.touch('touchStart', [{ x: 195, y: 420, id: 4 }]);
  const end = Date.now() + seconds * 1000;
  for (let i = 0; Date.now() < end; i++) {
    await screen.touch('touchMove', [{ x: 195 + 50 * Math.sin(i / 4), y: 420 + 50 * Math.cos(i / 4), id: 4 }]);
    await page.waitForTimeout(30);
  }
  await screen.touch('touchEnd', []);
  return page.evaluate(() => {
    const k = window.gloopixTicks;
    k.on = false;
    return k.n / ((performance.now() - k.t0) / 1000);
  });
}

test('frames per second with a clip recording and without', { timeout: 120000 }, async (t) => {
  const { page, errors, screen, until } = await openPhone(true);
  const idle = await squishingFramesPerSecond(page, screen, 4);
  await tapNamed(page, screen, 'RecordClipButton');
  await until(() => Module.gloopix.state().clip.state === 'recording', 'the tap starts a clip');
  const recording = await squishingFramesPerSecond(page, screen, 4);
  await tapNamed(page, screen, 'RecordClipButton');
  await until(() => Module.gloopix.state().clip.result === 'shared', 'the clip is shared');
  const report = `frames per second: ${idle.toFixed(1)} without a clip, ${recording.toFixed(1)} recording ` +
    `(recording / not: ${(recording / idle).toFixed(2)})`;
  t.diagnostic(report);
  console.log(report);
  // Not a performance target (the benchmark holds those): the game goes on drawing while it records.
  assert.ok(recording > 5, report);
  assert.deepEqual(errors, []);
});
