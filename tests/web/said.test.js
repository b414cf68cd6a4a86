// What a screen reader is given on the page, on a phone held landscape: the stage named as
// an image, and one live region that says where the player is and what just happened.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {serve, launch, openPage, settle} = require('./browser');

const kPhone = {width: 915, height: 412, deviceScaleFactor: 1, hasTouch: true, isMobile: true};
const kStage = {width: 800, height: 480};
// Stage points: PLAY, the room select's next button, Room 1, New game; then the chest
// (spot 9) and the postcard in its close-up.
const kIntoTheRoom = [[400, 282], [583, 382], [182, 232], [396, 229]];
const kChest = [560, 293];
const kPostcard = [337, 225];

function tapStage(page, [x, y]) {
  return page.touchscreen.tap(x * kPhone.width / kStage.width, y * kPhone.height / kStage.height);
}

const saidNow = (page) => page.$eval('#said', (e) => [...e.children].map((p) => p.textContent));

test('the live region says the room, the close-up and the take', {timeout: 120000}, async () => {
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-said-')));
  const lines = [];
  try {
    const page = await openPage(browser, server.url + '?ads=none', kPhone, (l) => lines.push(l));
    const stage = await page.$eval('#stage', (e) => ({
      role: e.getAttribute('role'), label: e.getAttribute('aria-label')}));
    assert.strictEqual(stage.role, 'img');
    assert.ok(stage.label, 'the stage has a name');
    assert.strictEqual(await page.$eval('#said', (e) => e.getAttribute('aria-live')), 'polite');

    await settle(page);
    for (const point of kIntoTheRoom) {
      await tapStage(page, point);
      await settle(page);
    }
    assert.deepStrictEqual(await saidNow(page), ['The study, the door wall']);
    await tapStage(page, kChest);
    await settle(page);
    assert.deepStrictEqual(await saidNow(page), ['Close-up: the chest']);
    await tapStage(page, kPostcard);
    await settle(page);
    assert.deepStrictEqual(await saidNow(page), ['Took the postcard']);
    assert.ok(!lines.some((l) => /^(error|pageerror)/.test(l)), lines.join('\n'));
  } finally {
    await browser.close();
    server.stop();
  }
});
