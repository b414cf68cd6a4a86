// Once loaded, the page starts again with no network: its service worker keeps the build.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {serve, launch, openPage} = require('./browser');

test('the page starts again offline from its service worker\'s cache', {timeout: 120000},
     async () => {
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-offline-')));
  try {
    const viewport = {width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true};
    const page = await openPage(browser, server.url, viewport, () => {});
    // The worker has cached every file once it is active.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    server.stop();  // and the host is gone too
    await page.reload();
    await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                               {timeout: 30000});
    assert.ok(await page.$eval('#failed', (e) => e.hidden), 'the page did not fail to start');
  } finally {
    await browser.close();
    server.stop();
  }
});
