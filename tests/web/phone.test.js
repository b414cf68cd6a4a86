// The page held as a phone is: upright it asks to be turned and the game waits, paused
// and saved, beneath; sideways the stage keeps clear of a camera cutout, and taps land on
// it where the player sees it (the way into the room is tapped inside the insets).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {serve, launch, openPage, settle} = require('./browser');

const kPhone = {deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const kSideways = {...kPhone, width: 915, height: 412, isLandscape: true};
const kUpright = {...kPhone, width: 412, height: 915, isLandscape: false};
// A cutout on the left, and rounded corners at the bottom.
const kInsets = {left: 48, right: 0, top: 0, bottom: 16};
// Stage points: PLAY, the room select's next button, Room 1, New game.
const kToTheRoom = [[400, 282], [583, 382], [182, 232], [396, 229]];

async function withBrowser(fn) {
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-phone-')));
  const lines = [];
  try {
    await fn(browser, server.url + '?ads=none', lines);
    assert.ok(!lines.some((l) => /^(error|pageerror)/.test(l)), lines.join('\n'));
  } finally {
    await browser.close();
    server.stop();
  }
}

// A tap at a stage point, wherever the stage lies on the screen.
async function tapStage(page, [x, y]) {
  const box = await page.$eval('#stage', (e) => e.getBoundingClientRect().toJSON());
  await page.touchscreen.tap(box.x + x * box.width / 800, box.y + y * box.height / 480);
  await settle(page);
}

const framesDrawn = (page) => page.evaluate(() => window.kestrove.framesDrawn);
const turnShown = (page) => page.$eval('#turn', (e) => !e.hidden);
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

test('held upright in a room, the game is saved and paused under the turn screen',
     {timeout: 120000}, async () => {
  await withBrowser(async (browser, url, lines) => {
    const page = await openPage(browser, url, kSideways, (l) => lines.push(l), {insets: kInsets});
    await settle(page);  // past the loader
    for (const point of kToTheRoom) await tapStage(page, point);
    assert.ok(!(await turnShown(page)), 'the turn screen shows sideways');

    await page.setViewport(kUpright);
    await page.waitForSelector('#turn:not([hidden])', {timeout: 5000});
    const saved = await page.evaluate(() => localStorage.getItem('kestrove/Kestrove_01'));
    assert.ok(saved && JSON.parse(saved).fields, 'the level was saved as it paused');
    // The score and the countdown tick every second while playing: paused, nothing changes.
    const paused = await framesDrawn(page);
    await pause(2500);
    assert.strictEqual(await framesDrawn(page), paused, 'the game went on under the turn screen');

    await page.setViewport(kSideways);
    await page.waitForSelector('#turn[hidden]', {timeout: 5000});
    await pause(2500);
    assert.ok(await framesDrawn(page) > paused, 'the game did not go on once turned');
  });
});

test('opened upright, the game starts once the phone is turned', {timeout: 120000},
     async () => {
  await withBrowser(async (browser, url, lines) => {
    const page = await browser.newPage();
    page.on('console', (m) => lines.push(m.type() + ': ' + m.text()));
    await page.setViewport(kUpright);
    await page.goto(url);
    await page.waitForFunction(() => window.kestrove.busy, {timeout: 30000});
    assert.ok(await turnShown(page), 'no turn screen upright');
    await pause(1000);
    assert.strictEqual(await page.evaluate(() => window.kestrove.firstFrameMs), null,
                       'the game drew under the turn screen');
    await page.setViewport(kSideways);
    await page.waitForFunction(() => window.kestrove.firstFrameMs !== null, {timeout: 10000});
    assert.ok(!(await turnShown(page)));
  });
});

test('the stage keeps clear of the safe-area insets, at the device\'s resolution',
     {timeout: 120000}, async () => {
  await withBrowser(async (browser, url, lines) => {
    const page = await openPage(browser, url, kSideways, (l) => lines.push(l), {insets: kInsets});
    const box = await page.$eval('#stage', (e) => e.getBoundingClientRect().toJSON());
    assert.deepStrictEqual([box.x, box.y, box.width, box.height],
                           [kInsets.left, kInsets.top, kSideways.width - kInsets.left,
                            kSideways.height - kInsets.bottom]);
    const size = await page.$eval('#stage', (e) => [e.width, e.height]);
    assert.deepStrictEqual(size, [Math.round(box.width * kPhone.deviceScaleFactor),
                                  Math.round(box.height * kPhone.deviceScaleFactor)]);
  });
});
