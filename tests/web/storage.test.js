// The page's saves in localStorage when things go wrong: a record that cannot be read is
// copied aside and reported, and the game starts it afresh; one that cannot be copied aside
// is left as it is; a full quota is reported, said on the page, and play goes on.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {serve, launch, openPage, settle} = require('./browser');

const kViewport = {width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true};
const kRecord = 'kestrove/Kestrove_01';
// Stage points: PLAY, the room select's next button, Room 1, New game.
const kToTheRoom = [[400, 282], [583, 382], [182, 232], [396, 229]];

async function withPage(fn) {
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-storage-')));
  const lines = [];
  try {
    const open = () => openPage(browser, server.url + '?ads=none', kViewport, (l) => lines.push(l));
    await fn(open, lines);
  } finally {
    await browser.close();
    server.stop();
  }
}

async function tapThrough(page, points) {
  await settle(page);  // the loader plays first
  for (const [x, y] of points) {
    await page.touchscreen.tap(x, y);
    await settle(page);
  }
}

// An item of a game version as the page writes them, with these fields.
function item(fields) {
  return '{"version":"0.1.0","time":"2026-12-24T12:00:00.000Z","fields":' + fields + '}';
}

const kDamaged = [
  {name: 'a garbled record', text: '{"fields": [1, 2'},
  // 12 KB: deeper than any list the game writes, by far.
  {name: 'a record of lists nested 6,000 deep',
   text: item('{"GME_BTNARR":' + '['.repeat(6000) + ']'.repeat(6000) + '}')},
];

for (const damaged of kDamaged) {
  test(`${damaged.name} is kept aside, reported once, and the level starts afresh`,
       {timeout: 120000}, async () => {
    await withPage(async (open, lines) => {
      const other = item('{"Score":5}');
      let page = await open();
      await page.evaluate((key, text, otherText) => {
        localStorage.setItem(key, text);
        localStorage.setItem('kestrove/Kestrove_02', otherText);
      }, kRecord, damaged.text, other);
      await page.close();
      page = await open();
      await tapThrough(page, kToTheRoom);
      const items = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
      const aside = Object.keys(items).filter((k) => k.startsWith(kRecord + '.damaged-'));
      assert.strictEqual(aside.length, 1, JSON.stringify(Object.keys(items)));
      assert.strictEqual(items[aside[0]], damaged.text);
      assert.strictEqual(items['kestrove/Kestrove_02'], other, 'the other records stay');
      assert.strictEqual(lines.filter((l) => /Kestrove_01 cannot be read/.test(l)).length, 1,
                         lines.join('\n'));
      assert.ok(!lines.some((l) => /^pageerror/.test(l)), lines.join('\n'));
      // The level was started afresh and saves as usual when the page goes away.
      await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
      const saved = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), kRecord));
      assert.strictEqual(typeof saved.version, 'string');
      assert.match(saved.time, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
      assert.strictEqual(typeof saved.fields, 'object');
      assert.ok(await page.$eval('#not-saved', (e) => e.hidden), 'no failure is said');
    });
  });
}

// Fills the page's storage to the last character it takes.
function fillStorage(page) {
  return page.evaluate(() => {
    for (let size = 1 << 20, i = 0; size >= 1; size >>= 1) {
      try {
        for (;;) localStorage.setItem('filler-' + i++, 'x'.repeat(size));
      } catch (e) {}
    }
  });
}

// Pixels of the stage's rectangle drawn darker than the dialog's card: its writing.
function inkIn(page, [x, y, w, h]) {
  return page.evaluate((x, y, w, h) => {
    const canvas = document.getElementById('stage');
    const sx = canvas.width / 800, sy = canvas.height / 480;
    const data = canvas.getContext('2d')
                     .getImageData(Math.round(x * sx), Math.round(y * sy), Math.round(w * sx),
                                   Math.round(h * sy)).data;
    let ink = 0;
    for (let i = 0; i < data.length; i += 4) ink += data[i] < 170 ? 1 : 0;
    return ink;
  }, x, y, w, h);
}

// Stage rectangles of the exit dialog: its title, and where only the longer of its lines about
// the save reaches ("Your progress could not be saved.", not "Your progress is saved.").
const kExitTitle = [250, 116, 300, 34];
const kExitNotSavedOnly = [230, 240, 55, 24];
const kExitYes = [295, 330];

// 4 MB that the full storage cannot copy: one that does not decode, one that decodes but does
// not fit the level.
const kTooBigToCopy = [
  {name: 'an unreadable record', text: '{"fields": [' + 'x'.repeat(4 << 20)},
  {name: 'a record that does not fit', text: item('{"Score":"' + 'x'.repeat(4 << 20) + '"}')},
];

for (const big of kTooBigToCopy) {
  test(`${big.name} that cannot be copied aside is kept; no save is said to be made`,
       {timeout: 180000}, async () => {
    await withPage(async (open, lines) => {
      let page = await open();
      await page.evaluate((key, text) => localStorage.setItem(key, text), kRecord, big.text);
      await fillStorage(page);
      await page.close();
      page = await open();
      await tapThrough(page, kToTheRoom);
      const kept = () => page.evaluate((key) => localStorage.getItem(key), kRecord);
      assert.ok(await kept() === big.text, 'the record is left as it is');
      assert.ok(lines.some((l) => /Kestrove_01.*cannot be .*copied aside/.test(l)),
                lines.join('\n'));

      // Going away saves; the save is refused and the page says so over the game.
      await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
      await page.evaluate(() => window.dispatchEvent(new Event('pageshow')));
      assert.ok(await kept() === big.text, 'a save does not replace it');
      const line = await page.$eval('#not-saved', (e) => (e.hidden ? '' : e.textContent));
      assert.match(line, /^Progress not saved: .*full\.$/);

      // The exit dialog makes no promise, nor does the closing page.
      await page.keyboard.press('Escape');
      await settle(page);
      assert.ok(await inkIn(page, kExitTitle) > 100, 'the exit dialog is open');
      assert.ok(await inkIn(page, kExitNotSavedOnly) > 20, 'it says the save failed');
      await page.touchscreen.tap(...kExitYes);
      await page.waitForFunction(() => window.kestrove.closed, {timeout: 10000});
      const closing = await page.$eval('#closed', (e) => e.innerText);
      assert.ok(!/saved/.test(closing), closing);
      assert.ok(await page.$eval('#not-saved', (e) => !e.hidden), 'the line stays');
      assert.ok(await kept() === big.text);
      assert.ok(!lines.some((l) => /^pageerror/.test(l)), lines.join('\n'));
    });
  });
}

test('a full quota is reported and play goes on', {timeout: 120000}, async () => {
  await withPage(async (open, lines) => {
    const page = await open();
    await tapThrough(page, kToTheRoom);
    await fillStorage(page);
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    assert.ok(lines.some((l) => /Kestrove_01 was not saved: .*full/.test(l)), lines.join('\n'));
    // Back on the page, the game still answers a tap: the room's first spot opens.
    await page.evaluate(() => window.dispatchEvent(new Event('pageshow')));
    const before = await page.evaluate(() => window.kestrove.framesDrawn);
    await tapThrough(page, [[560, 293]]);
    const after = await page.evaluate(() => window.kestrove.framesDrawn);
    assert.ok(after > before, 'nothing was drawn after the tap');
    assert.ok(!lines.some((l) => /^pageerror/.test(l)), lines.join('\n'));
  });
});
