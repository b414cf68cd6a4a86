// Screenshots of the page at phone sizes, for looking at: the title, the room select, the
// first room and the closing page at 915x412, 800x360 and 320x240, and the turn screen at
// 412x915; touch, a device pixel ratio of 2.625, and a camera cutout (the safe-area insets of
// a phone whose cutout is on the left when held sideways, at the top when upright).
//   node tests/web/phone_shots.js OUT_DIR
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {serve, launch, openPage, settle} = require('./browser');

const kSideways = {left: 48, right: 0, top: 0, bottom: 16};
const kUpright = {left: 0, right: 0, top: 48, bottom: 16};
const kPhones = [
  {name: '915x412', width: 915, height: 412, insets: kSideways},
  {name: '412x915', width: 412, height: 915, insets: kUpright},
  {name: '800x360', width: 800, height: 360, insets: kSideways},
  {name: '320x240', width: 320, height: 240, insets: kSideways},
];
// Stage points: PLAY, the room select's next button, Room 1, New game; the exit dialog's yes.
const kTaps = [[400, 282], [583, 382], [182, 232], [396, 229]];
const kExitYes = [295, 330];

(async () => {
  const out = process.argv[2] || 'phone-shots';
  fs.mkdirSync(out, {recursive: true});
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-phone-')));
  try {
    for (const phone of kPhones) {
      const upright = phone.height > phone.width;
      const viewport = {width: phone.width, height: phone.height, deviceScaleFactor: 2.625,
                        isMobile: true, hasTouch: true, isLandscape: !upright};
      if (upright) {
        // Opened upright, the game starts paused under the turn screen.
        const page = await browser.newPage();
        page.on('console', (m) => console.log(m.type() + ': ' + m.text()));
        await page.setViewport(viewport);
        await (await page.createCDPSession())
            .send('Emulation.setSafeAreaInsetsOverride', {insets: phone.insets});
        await page.goto(server.url + '?ads=none');
        await page.waitForFunction(() => window.kestrove.busy, {timeout: 30000});
        await page.screenshot({path: path.join(out, `${phone.name}-turn.png`)});
        await page.close();
        continue;
      }
      const game = await openPage(browser, server.url + '?ads=none', viewport, console.log,
                                  {insets: phone.insets});
      const shot = async (name) => {
        await settle(game);
        await game.screenshot({path: path.join(out, `${phone.name}-${name}.png`)});
      };
      // Taps land where the stage is, inside the insets.
      const box = await game.$eval('#stage', (e) => e.getBoundingClientRect().toJSON());
      const tap = (x, y) => game.touchscreen.tap(box.x + x * box.width / 800,
                                                 box.y + y * box.height / 480);
      await shot('title');
      for (const [i, [x, y]] of kTaps.entries()) {
        await tap(x, y);
        await settle(game);
        if (i === 1) await shot('rooms');
      }
      await shot('room');
      await game.keyboard.press('Escape');
      await settle(game);
      await tap(...kExitYes);
      await game.waitForFunction(() => window.kestrove.closed, {timeout: 10000});
      await game.screenshot({path: path.join(out, `${phone.name}-closed.png`)});
      await game.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
})();
