// A new slime on a phone-sized touch page: stirred through every stage by a finger, then named in
// the browser's own text box, which floats above the phone's keyboard while the player types, and
// kept: the reward moment plays and "My slimes" shows it under its name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { useSharedBrowser, watchErrors, openGame, touchScreen, steadyAt, tapNamed, panelGone } from './harness.js';

let server, browser;
useSharedBrowser((s, b) => {
  server = s;
  browser = b;
});

test('a new slime is stirred, named above the keyboard and kept in My slimes', { timeout: 240000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await openGame(page, server.url + '?scene=Main');
  const screen = await touchScreen(context, page);
  const state = () => page.evaluate(() => Module.gloopix.state());
  const tap = (name) => tapNamed(page, screen, name);
  const until = (fn, arg, what, timeout = 60000) =>
    page.waitForFunction(fn, arg, { timeout, polling: 200 }).catch(() => assert.fail(what));

  await tap('SlimeSelectorPanelClose');
  await panelGone(page, 'SlimeSelectorPanel');
  await tap('CreateSlimeButton');
  await tap('Jelly');
  // A finger on the slime stirs each stage on until the next choice shows.
  const bowl = { x: 195, y: 330 };
  const stirUntil = async (name, what) => {
    await screen.touch('touchStart', [{ ...bowl, id: 2 }]);
    let k = 0;
    const moving = setInterval(() => {
      k++;
      screen.touch('touchMove', [{ x: bowl.x + 40 * Math.cos(k / 3), y: bowl.y + 40 * Math.sin(k / 3), id: 2 }]).catch(() => {});
    }, 50);
    try {
      await until((n) => Module.gloopix.uiCenter(n) !== null, name, what, 120000);
    } finally {
      clearInterval(moving);
      await screen.touch('touchEnd', []);
    }
  };
  await stirUntil('Swatch0', 'the base is stirred in and the colours show');
  await tap('Swatch0');
  await stirUntil('Stars', 'the colour is stirred in and the sparkles show');
  await tap('Stars');
  await stirUntil('CreateDoneButton', 'the sparkles are stirred in and the slime is done');

  // The offered name, in the game's field; the page's box lies over it, unseen until it has the keyboard.
  const field = await steadyAt(page, 'NewSlimeNameField');
  assert.equal((await state()).create.suggestedName, 'Cherry Slime');
  const box = page.locator('input.gx-text-entry');
  await box.waitFor({ state: 'attached' });
  assert.equal(await box.inputValue(), 'Cherry Slime');
  const laid = await box.boundingBox();
  assert.ok(Math.abs(laid.x + laid.width / 2 - field.x) < 4 && Math.abs(laid.y + laid.height / 2 - field.y) < 4,
            `the box lies over the field (${JSON.stringify(laid)} at ${JSON.stringify(field)})`);

  // A tap on the field is a tap on the box. A phone's keyboard then takes the bottom part of the
  // page (as its visual viewport shrinks): the box floats at the top of what stays visible.
  await box.tap();
  await until(() => document.activeElement && document.activeElement.classList.contains('gx-text-entry'), null, 'the box has the keyboard');
  const keyboardTop = 844 * 0.55;
  assert.ok(laid.y + laid.height > keyboardTop, 'the field itself lies where a keyboard would cover it');
  await page.setViewportSize({ width: 390, height: Math.round(keyboardTop) });  // the keyboard is up
  await until(() => document.querySelector('input.gx-text-entry').getBoundingClientRect().top < 40, null, 'the box floats up');
  const floated = await box.boundingBox();
  assert.ok(floated.y >= 0 && floated.y + floated.height < keyboardTop, `above the keyboard (${JSON.stringify(floated)})`);
  await page.keyboard.type('Wobbles');
  await until(() => document.querySelector('input.gx-text-entry').value === 'Wobbles', null, 'typed');
  if (process.env.GLOOPIX_KEEP_SHOTS) fs.writeFileSync(path.join(process.env.GLOOPIX_KEEP_SHOTS, 'web-naming.png'), await page.screenshot());
  await page.keyboard.press('Enter');
  await until(() => !document.activeElement || !document.activeElement.classList.contains('gx-text-entry'), null, 'Return lets go');
  await page.setViewportSize({ width: 390, height: 844 });  // the keyboard has gone

  await tap('CreateDoneButton');
  await until(() => Module.gloopix.state().celebration.kind === 'new', null, 'the reward moment plays');
  const party = (await state()).celebration;
  assert.equal(party.slime, 'Wobbles');
  await until(() => document.querySelector('input.gx-text-entry').hidden, null, 'the box goes with the done panel');
  await until(() => { const s = Module.gloopix.state(); return !s.celebration.shown && s.list.bowlsInView.length > 0; }, null,
              'the moment ends on the list');
  const after = await state();
  assert.equal(after.modes.mainMode, 'Add');
  const mine = after.slimeList.find((e) => e.shownName === 'Wobbles');
  assert.ok(mine && mine.name.startsWith('__user_'), 'listed under its name');
  assert.ok(after.list.bowlsInView.includes(mine.name), 'its bowl in view');
  assert.deepEqual(errors, []);
});
