// A first visit downloads each file of the game once: the service worker's install takes the copies
// the page downloaded (or the browser's cache holds) instead of downloading them again, and caches
// only the module the page runs. The bytes are counted by the server and printed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, phone, openGame, watchErrors } from './harness.js';

test('a first visit downloads each file once and only the module it runs', { timeout: 90000 }, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gloopix-bytes-'));
  const log = path.join(dir, 'requests.jsonl');
  const server = await serve(undefined, { requests: log });
  const browser = await launch();
  try {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = watchErrors(page);
    await openGame(page, server.url);
    await page.waitForFunction(() => window.gloopixMoreDataMs, null, { timeout: 30000 });
    // Active means installed: every file of the build is in its cache by now.
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const name = (await caches.keys()).find((k) => k.startsWith('gloopix-') && k !== 'gloopix-page');
      const keys = await (await caches.open(name)).keys();
      return keys.map((r) => new URL(r.url).pathname.slice(1));
    });
    const module = await page.evaluate(() => window.gloopixModule);
    const [run, other] = module === 'simd' ? ['gloopix', 'gloopix-scalar'] : ['gloopix-scalar', 'gloopix'];
    await context.close();

    const requests = fs.readFileSync(log, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
    const sent = new Map();
    for (const r of requests) {
      // The page's own address may carry a query (a forced module): that is another address.
      const file = r.path.startsWith('/?') ? r.path : r.path.split('?')[0].slice(1) || 'index.html';
      const s = sent.get(file) || { downloads: 0, bytes: 0, revalidated: 0 };
      if (r.status === 200) s.downloads++, s.bytes += r.bytes;
      if (r.status === 304) s.revalidated++;
      sent.set(file, s);
    }
    const total = [...sent.values()].reduce((sum, s) => sum + s.bytes, 0);
    console.log(`first visit (${module} module): ${(total / 1e6).toFixed(2)} MB in ${requests.length} requests`);
    for (const [file, s] of [...sent].sort()) console.log(`  ${file}: ${s.downloads} x, ${s.bytes} bytes, ${s.revalidated} revalidated`);

    for (const [file, s] of sent) assert.ok(s.downloads <= 1, `${file} was downloaded ${s.downloads} times`);
    assert.ok(!sent.has(`${other}.wasm`) && !sent.has(`${other}.js`), `the ${other} module was downloaded`);
    for (const file of [`${run}.wasm`, `${run}.js`, 'gloopix.data', 'gloopix-more.data', '', 'shell.js'])
      assert.ok(cached.includes(file), `${file || './'} is cached for offline play`);
    assert.ok(!cached.includes(`${other}.wasm`));
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
