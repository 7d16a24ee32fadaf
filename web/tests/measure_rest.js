// Frames drawn and CPU of every chromium process while the game rests (run by scripts/measure-rest):
// for each scene, the ten seconds from 10 s to 20 s after the last touch, sampled every second. One
// JSON line per scene.
import { serve, launch, phone, openGame, showBowl, touchScreen } from './harness.js';

const seconds = Number(process.argv[2] || 10);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function cpuSeconds(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
}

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
  const samples = [];
  for (let i = 0; i <= seconds; i++) {
    if (i) await sleep(1000);
    const state = await page.evaluate(() => {
      const s = Module.gloopix.state();
      return { frame: s.frame, frames: s.frames, economy: { coinsOnSlime: s.economy.coinsOnSlime, gemsOnSlime: s.economy.gemsOnSlime } };
    });
    samples.push({ state, wall: Date.now() / 1000, cpu: await cpuSeconds(cdp) });
  }
  console.log(JSON.stringify({ scene: name, samples }));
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
