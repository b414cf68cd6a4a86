// The content arrives in two downloads: what the first frame needs, and the levels' content
// after it. A file damaged on its way to the browser is refused with a reason that names the
// part, never read as something else or left to fail in the middle of a level; the player's
// input waits until the levels are in, so that no level is entered without them.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {pageDir, serve, launch, settle} = require('./browser');

const kDamaged = [
  {file: 'content.pack', damage: (b) => { b[b.length - 100] ^= 0x20; return b; },
   reason: /^Kestrove cannot start: .*content\.pack: the part chrome\.json: .*damaged/},
  {file: 'levels.pack', damage: (b) => { b[b.length - 100] ^= 0x20; return b; },
   reason: /^Kestrove stopped: .*levels\.pack: the part level3\.json: .*damaged/},
  {file: 'levels.pack', damage: (b) => b.subarray(0, b.length / 2),
   // Cut in half: the part the cut falls in depends on the levels' sizes.
   reason: /^Kestrove stopped: .*levels\.pack: the part level\d\.json: .*cut short/},
];

for (const {file, damage, reason} of kDamaged) {
  test(`${file} ${reason.source.includes('cut') ? 'cut short' : 'damaged'} is named on the page`,
       {timeout: 120000}, async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-damaged-'));
    fs.cpSync(pageDir, dir, {recursive: true});
    const pack = path.join(dir, 'content', file);
    fs.writeFileSync(pack, damage(fs.readFileSync(pack)));
    for (const suffix of ['.br', '.gz']) fs.rmSync(pack + suffix);
    const server = await serve(dir);
    const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-profile-')));
    try {
      const page = await browser.newPage();
      const pageErrors = [];
      page.on('pageerror', (e) => pageErrors.push(e.message));
      await page.goto(server.url);
      await page.waitForSelector('#failed:not([hidden])', {timeout: 30000});
      assert.match(await page.$eval('#reason', (e) => e.textContent), reason);
      assert.strictEqual(await page.$eval('#stage', (e) => e.hidden), true);
      assert.deepStrictEqual(pageErrors, []);
    } finally {
      await browser.close();
      server.stop();
      fs.rmSync(dir, {recursive: true, force: true});
    }
  });
}

test('a tap before the levels are in waits for them; a broken download is tried again',
     {timeout: 120000}, async () => {
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-profile-')));
  const problems = [];
  const log = (line) => {
    // The broken download's own line is the browser's, not the page's.
    if (/^(error|pageerror)/.test(line) && !/ERR_INTERNET_DISCONNECTED/.test(line))
      problems.push(line);
  };
  try {
    // The levels' pack: its first download breaks off, the second is held back on its way
    // until the tap is made.
    let release;
    const held = new Promise((done) => { release = done; });
    let asked = 0;
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', async (request) => {
      if (!request.url().endsWith('/levels.pack')) return request.continue();
      if (++asked === 1) return request.abort('internetdisconnected');
      await held;
      request.continue();
    });
    await page.setViewport({width: 800, height: 480, hasTouch: true});
    page.on('console', (m) => log(m.type() + ': ' + m.text()));
    page.on('pageerror', (e) => log('pageerror: ' + e.message));
    await page.goto(server.url + '?ads=none');
    await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null);
    await settle(page);  // the loader, to the play page
    for (let waited = 0; asked < 2; waited += 100) {
      assert.ok(waited < 30000, 'the broken download of the levels was not tried again');
      await new Promise((done) => setTimeout(done, 100));
    }
    const before = await page.evaluate(() => window.kestrove.framesDrawn);
    await page.touchscreen.tap(400, 282);  // Play
    await new Promise((done) => setTimeout(done, 500));
    assert.deepStrictEqual(await page.evaluate(() => [window.kestrove.levelsIn,
                                                      window.kestrove.busy(),
                                                      window.kestrove.framesDrawn]),
                           [false, true, before]);
    release();
    await page.waitForFunction(() => window.kestrove.levelsIn, {timeout: 30000});
    await settle(page);
    assert.ok(await page.evaluate(() => window.kestrove.framesDrawn) > before,
              'the tap made after the first frame did nothing once the levels were in');
    assert.deepStrictEqual(problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
