// Once loaded, the page starts again with no network: its service worker keeps the build,
// and says so once. A room's walkthrough is not part of that first visit: it is kept when
// the player first opens it, and opens offline from then on.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {pageDir, serve, launch, openPage} = require('./browser');

const kWalkthrough = 'content/walkthrough/level-1/';

// What the page's caches hold: each cache's name and the paths it keeps.
function cached(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys()) {
      const keys = await (await caches.open(name)).keys();
      kept[name] = keys.map((request) => new URL(request.url).pathname.substring(1));
    }
    return kept;
  });
}

// Every picture of the walkthrough, the folded ones too, shown in full.
function picturesShown(page) {
  return page.evaluate(async () => {
    for (const details of document.querySelectorAll('details')) details.open = true;
    const pictures = [...document.images];
    for (const picture of pictures) picture.loading = 'eager';
    await Promise.all(pictures.map((p) => p.decode().catch(() => {})));
    return pictures.filter((p) => p.naturalWidth > 0).length;
  });
}

test('the page starts again offline, and a walkthrough opened once opens offline too',
     {timeout: 180000}, async () => {
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-offline-')));
  try {
    const viewport = {width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true};
    const page = await openPage(browser, server.url, viewport, () => {});
    // The first visit says once, when the offline copy is complete, that it is.
    await page.waitForSelector('#offline-ready:not([hidden])', {timeout: 60000});
    await page.evaluate(() => navigator.serviceWorker.ready);
    let kept = await cached(page);
    assert.deepStrictEqual(Object.keys(kept).length, 1, Object.keys(kept).join(', '));
    const build = Object.values(kept)[0];
    assert.ok(build.includes('kestrove.wasm') && build.includes(kWalkthrough + 'index.html'));
    assert.ok(!build.some((name) => name.endsWith('.png') && name.startsWith('content/')),
              'the first visit kept walkthrough pictures');

    // The player opens the walkthrough: the room is kept whole, pictures folded away too.
    const pictures = fs.readdirSync(path.join(pageDir, kWalkthrough))
                         .filter((name) => name.endsWith('.png')).length;
    const walkthrough = await browser.newPage();
    await walkthrough.goto(server.url + kWalkthrough + 'index.html');
    await walkthrough.waitForFunction(async (count) => {
      for (const name of await caches.keys()) {
        if (!name.startsWith('kestrove-walkthrough-level-1-')) continue;
        return (await (await caches.open(name)).keys()).length === count + 1;
      }
      return false;
    }, {timeout: 60000, polling: 200}, pictures);

    await page.setOfflineMode(true);
    await walkthrough.setOfflineMode(true);
    server.stop();  // and the host is gone too
    await page.bringToFront();  // a page out of sight draws nothing
    await page.reload();
    await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                               {timeout: 30000});
    assert.ok(await page.$eval('#failed', (e) => e.hidden), 'the page did not fail to start');
    assert.ok(await page.$eval('#offline-ready', (e) => e.hidden), 'offline play was told again');

    await walkthrough.bringToFront();
    await walkthrough.reload();
    assert.strictEqual(await picturesShown(walkthrough), pictures);
  } finally {
    await browser.close();
    server.stop();
  }
});
