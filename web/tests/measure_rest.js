// Frames drawn and CPU of every chromium process while the game rests (run by scripts/measure-rest):
// for each scene, the ten seconds from 10 s to 20 s after the last touch. One JSON line per scene.
import { serve, launch, phone, openGame, showBowl, touchScreen } from './harness.js';

const seconds = Number(process.argv[2] || 10);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function cpuSeconds(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
}

const rising = (s) => ['coinsOnSlime', 'gemsOnSlime'].some((k) => (s.economy?.[k] || []).some((c) => c.phase === 'rising'));

async function measure(browser, url, name) {
  const context = await phone(browser);
  const page = await context.newPage();
  await openGame(page, url);
  await page.waitForFunction(() => window.gloopixMoreDataMs, null, { timeout: 30000 });
  await showBowl(context, page);
  if (name === 'drag') {
    const { touch, frames } = await touchScreen(context, page);
    await touch('touchStart', [{ x: 110, y: 300, id: 1 }]);
    for (let i = 1; i <= 12; i++) {
      await touch('touchMove', [{ x: 110 + 12 * i, y: 300 - 4 * i, id: 1 }]);
      await frames();
    }
    await touch('touchEnd', []);
  }
  await sleep(10000);
  const cdp = await browser.newBrowserCDPSession();
  const state = () => page.evaluate(() => Module.gloopix.state());
  const a = await state(), c0 = await cpuSeconds(cdp), t0 = Date.now();
  await sleep(seconds * 1000);
  const b = await state(), c1 = await cpuSeconds(cdp), t1 = Date.now();
  const wall = (t1 - t0) / 1000;
  console.log(JSON.stringify({
    scene: name, frames: b.frame - a.frame, drawn: b.frames.drawn - a.frames.drawn, seconds: wall,
    cpu: (100 * (c1 - c0)) / wall, rising: rising(a) || rising(b) }));
  await context.close();
}

const server = await serve();
const browser = await launch();
try {
  const url = server.url + (server.url.includes('?') ? '&' : '?') + 'scene=Main';
  for (const name of ['drag', 'hand']) await measure(browser, url, name);
} finally {
  await browser.close();
  await server.stop();
}
