// A content pack damaged on its way to the browser is refused at start with a reason that
// names the part, never read as something else or left to fail in the middle of a level.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {pageDir, serve, launch} = require('./browser');

test('a damaged part of the content pack is named on the page', {timeout: 120000}, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-damaged-'));
  fs.cpSync(pageDir, dir, {recursive: true});
  const pack = path.join(dir, 'content', 'content.pack');
  const bytes = fs.readFileSync(pack);
  bytes[bytes.length - 100] ^= 0x20;  // in the last part, Level 3's
  fs.writeFileSync(pack, bytes);
  for (const suffix of ['.br', '.gz']) fs.rmSync(pack + suffix);
  const server = await serve(dir);
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-profile-')));
  try {
    const page = await browser.newPage();
    const pageErrors = [];
    page.on('pageerror', (e) => pageErrors.push(e.message));
    await page.goto(server.url);
    await page.waitForSelector('#failed:not([hidden])', {timeout: 30000});
    const reason = await page.$eval('#reason', (e) => e.textContent);
    assert.match(reason, /^Kestrove cannot start: .*content\.pack: the part level3\.json: .*damaged/);
    assert.deepStrictEqual(pageErrors, []);
  } finally {
    await browser.close();
    server.stop();
    fs.rmSync(dir, {recursive: true, force: true});
  }
});
