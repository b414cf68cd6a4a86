// Back on the page: the phone's own Back button (through the page's history) and the
// Escape key open the exit dialog; its yes saves the level and shows the closing page, on a
// plain background of its own, whose button starts the game again.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {serve, launch, openPage, settle} = require('./browser');
const {decodePng} = require('./image_compare');

const kViewport = {width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true};
// Stage points: PLAY, the room select's next button, Room 1, New game, spot 9; the exit
// dialog's yes.
const kIntoTheRoom = [[400, 282], [583, 382], [182, 232], [396, 229], [560, 293]];
const kExitYes = [295, 330];

// A notice is readable when nothing of the game shows behind it: with its own contents made
// invisible the whole screen is one colour, and with them it is not.
async function assertOnPlainBackground(page, notice) {
  const colours = async () => {
    const {data} = decodePng(await page.screenshot({type: 'png'}));
    const seen = new Set();
    for (let i = 0; i < data.length && seen.size < 2; i += 4) seen.add(data.readUInt32BE(i));
    return seen.size;
  };
  await page.$eval(notice, (e) => { for (const c of e.children) c.style.visibility = 'hidden'; });
  assert.strictEqual(await colours(), 1, `something shows behind ${notice}`);
  await page.$eval(notice, (e) => { for (const c of e.children) c.style.visibility = ''; });
  assert.strictEqual(await colours(), 2, `${notice} shows nothing`);
}

const kBacks = [
  {name: 'the phone\'s Back button', press: (page) => page.goBack()},
  {name: 'Escape', press: (page) => page.keyboard.press('Escape')},
];

for (const back of kBacks) {
  test(`${back.name} asks to exit; yes saves and shows the closing page`, {timeout: 120000},
       async () => {
    const server = await serve();
    const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-back-')));
    const lines = [];
    try {
      const page = await openPage(browser, server.url + '?ads=none', kViewport,
                                  (l) => lines.push(l));
      await settle(page);
      for (const [x, y] of kIntoTheRoom) {
        await page.touchscreen.tap(x, y);
        await settle(page);
      }
      await back.press(page);
      await settle(page);
      await page.touchscreen.tap(...kExitYes);
      await page.waitForFunction(() => window.kestrove.closed, {timeout: 10000});
      assert.ok(await page.$eval('#closed', (e) => !e.hidden), 'the closing page shows');
      await assertOnPlainBackground(page, '#closed');
      const saved = await page.evaluate(() => localStorage.getItem('kestrove/Kestrove_01'));
      assert.ok(saved && JSON.parse(saved).fields, 'the level was saved');
      // The way back in: the game starts again.
      await Promise.all([page.waitForNavigation(), page.tap('#again')]);
      await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                                 {timeout: 30000});
      assert.ok(!lines.some((l) => /^pageerror/.test(l)), lines.join('\n'));
    } finally {
      await browser.close();
      server.stop();
    }
  });
}
