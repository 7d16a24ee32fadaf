// Slimes sent between players as links on a phone-sized touch page: a slime received from an
// address is offered, kept and then sent on from "My slimes"; the link it makes opens in a fresh
// profile as the same slime; a damaged link only shows its message.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { useSharedBrowser, repo, phone, watchErrors, openGame, tapNamed, touchScreen } from './harness.js';

let server, browser;
useSharedBrowser((s, b) => {
  server = s;
  browser = b;
});

// A packaged slime file as the web build staged it (else the native build's packaged folder).
const packagedSlime = () => {
  const staged = path.join(repo, 'build', 'web', 'apps', 'gloopix-web', 'data-stage', 'first', 'Data', 'CandyCane.slimedat');
  return fs.readFileSync(fs.existsSync(staged) ? staged
                                              : path.join(repo, 'build', 'native', 'apps', 'gloopix', 'assets', 'Data', 'CandyCane.slimedat'));
};
const linkFor = (bytes, name) => `#slime=${Buffer.from(bytes).toString('base64url')}&name=${encodeURIComponent(name)}`;

async function openPhone() {
  const context = await phone(browser);
  // The page's share sheet, recorded (a phone's browser would show its own).
  await context.addInitScript(() => {
    window.gloopixShared = [];
    navigator.share = async (d) => { window.gloopixShared.push({ title: d.title, text: d.text, url: d.url }); };
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  const state = () => page.evaluate(() => Module.gloopix.state());
  const until = (fn, what, arg) => page.waitForFunction(fn, arg, { timeout: 30000 }).catch(() => assert.fail(what));
  return { context, page, errors, state, until };
}

test('a received slime is kept, sent on as a link, and arrives in a fresh profile as the same slime',
     { timeout: 120000 }, async () => {
  const sender = await openPhone();
  await openGame(sender.page, server.url + '?scene=Main' + linkFor(packagedSlime(), 'Candy from Sam'));
  await sender.until(() => Module.gloopix.state().received.shown, 'the received slime is offered');
  assert.equal((await sender.state()).received.name, 'Candy from Sam');
  assert.equal(await sender.page.evaluate(() => location.hash), '', 'the address forgets the slime');
  await sender.page.evaluate(() => Module.gloopix.press('ImportKeepButton'));
  await sender.until(() => (Module.gloopix.state().slimeName || '').startsWith('__user_'), 'the kept slime is in the bowl');
  const kept = await sender.state();
  assert.equal(kept.slimeList[0].name, kept.slimeName, 'it heads the list');

  // Sent on from "My slimes": the link goes to the share sheet.
  const screen = await touchScreen(sender.context, sender.page);
  await tapNamed(sender.page, screen, 'OpenSlimeSelectorButton');
  await tapNamed(sender.page, screen, 'AddModeTab');
  await tapNamed(sender.page, screen, 'SendButton');
  await sender.until(() => window.gloopixShared.length > 0, 'the link reaches the share sheet');
  const shared = (await sender.page.evaluate(() => window.gloopixShared))[0];
  const link = shared.url || shared.text;
  assert.ok(link.startsWith(server.base) && link.includes('#slime='), link);
  assert.deepEqual(sender.errors, []);

  // A friend opens it in a profile of their own and keeps it.
  const friend = await openPhone();
  await openGame(friend.page, link);
  await friend.until(() => Module.gloopix.state().received.shown, 'the friend is offered the slime');
  await friend.page.evaluate(() => Module.gloopix.press('ImportKeepButton'));
  await friend.until(() => (Module.gloopix.state().slimeName || '').startsWith('__user_'), 'the friend keeps it');
  const got = await friend.state();
  assert.equal(got.decorations, kept.decorations);
  assert.equal(got.sheet.MaterialHue, kept.sheet.MaterialHue);
  await friend.page.evaluate(() => Module.gloopixStorage.whenSaved());

  // A reload does not offer it again.
  await openGame(friend.page);
  await friend.page.evaluate(() => new Promise((r) => setTimeout(r, 1500)));
  assert.equal((await friend.state()).received.shown, false);
  assert.deepEqual(friend.errors, []);
});

test('a damaged slime link shows its message and the list stays as it was', { timeout: 60000 }, async () => {
  const bytes = packagedSlime();
  const p = await openPhone();
  await openGame(p.page, server.url + '?scene=Main' + linkFor(bytes.subarray(0, bytes.length / 2), 'Half'));
  await p.until(() => Module.gloopix.state().message === 'That slime is damaged and cannot be opened.',
                'the damaged link is refused with its message');
  const s = await p.state();
  assert.equal(s.received.shown, false);
  assert.ok(!s.slimeList.some((e) => e.name.startsWith('__user_')), 'nothing joins the list');
  assert.deepEqual(p.errors, []);
});
