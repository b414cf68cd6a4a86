// The page's saves in localStorage when things go wrong: a record that cannot be read is
// copied aside and reported, and the game starts it afresh; a full quota is reported and
// play goes on.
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

test('a record that cannot be read is kept aside, reported, and the level starts afresh',
     {timeout: 120000}, async () => {
  await withPage(async (open, lines) => {
    let page = await open();
    await page.evaluate((key) => localStorage.setItem(key, '{"fields": [1, 2'), kRecord);
    await page.close();
    page = await open();
    await tapThrough(page, kToTheRoom);
    const items = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
    const aside = Object.keys(items).filter((k) => k.startsWith(kRecord + '.damaged-'));
    assert.strictEqual(aside.length, 1, JSON.stringify(Object.keys(items)));
    assert.strictEqual(items[aside[0]], '{"fields": [1, 2');
    assert.ok(lines.some((l) => /Kestrove_01 cannot be read/.test(l)), lines.join('\n'));
    assert.ok(!lines.some((l) => /^pageerror/.test(l)), lines.join('\n'));
    // The level was started afresh and saves as usual when the page goes away.
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    const saved = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), kRecord));
    assert.strictEqual(typeof saved.version, 'string');
    assert.match(saved.time, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    assert.strictEqual(typeof saved.fields, 'object');
  });
});

test('a full quota is reported and play goes on', {timeout: 120000}, async () => {
  await withPage(async (open, lines) => {
    const page = await open();
    await tapThrough(page, kToTheRoom);
    // Fill the page's storage to the last character it takes.
    await page.evaluate(() => {
      for (let size = 1 << 20, i = 0; size >= 1; size >>= 1) {
        try {
          for (;;) localStorage.setItem('filler-' + i++, 'x'.repeat(size));
        } catch (e) {}
      }
    });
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
