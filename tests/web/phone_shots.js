// Screenshots of the page at phone sizes, for looking at: the title, the room select and
// the first room, each at 915x412 (device pixel ratio 2.625) and 800x360.
//   node tests/web/phone_shots.js OUT_DIR
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {serve, launch, openPage, settle} = require('./browser');

const kPhones = [
  {name: '915x412', width: 915, height: 412, deviceScaleFactor: 2.625},
  {name: '800x360', width: 800, height: 360, deviceScaleFactor: 1},
];
// Stage points: PLAY, the room select's next button, Room 1, New game.
const kTaps = [[400, 282], [583, 382], [182, 232], [396, 229]];

(async () => {
  const out = process.argv[2] || 'phone-shots';
  fs.mkdirSync(out, {recursive: true});
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-phone-')));
  try {
    for (const phone of kPhones) {
      const viewport = {...phone, isMobile: true, hasTouch: true, isLandscape: true};
      const page = await openPage(browser, server.url + '?ads=none', viewport, console.log);
      const shot = async (name) => {
        await settle(page);
        await page.screenshot({path: path.join(out, `${phone.name}-${name}.png`)});
      };
      await shot('title');
      for (const [i, [x, y]] of kTaps.entries()) {
        await page.touchscreen.tap(x * phone.width / 800, y * phone.height / 480);
        await settle(page);
        if (i === 1) await shot('rooms');
      }
      await shot('room');
      await page.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
})();
