// The page's sound: the sounds are read after the first frame and every one decodes once the
// player has touched the page; the mix's limiter leaves one sound as it is and keeps any sum
// below full scale; M turns sound off and on, and the choice is kept in local storage for
// the next visit.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {serve, launch, openPage, settle} = require('./browser');

const kViewport = {width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true};
const kSounds = 8;  // content/sounds.json
// Stage points: PLAY, then the instructions page's next button (each clicks).
const kPlay = [400, 282], kNext = [583, 382];

// Counts what the page asks of Web Audio: decoded files, failed ones, sources started; and
// keeps the gain and wave-shaper nodes it makes (the limiter's).
function watchAudio(page) {
  return page.evaluateOnNewDocument(() => {
    const audio = window.audioSeen = {decoded: 0, failed: 0, started: 0, nodes: []};
    for (const make of ['createGain', 'createWaveShaper']) {
      const original = BaseAudioContext.prototype[make];
      BaseAudioContext.prototype[make] = function(...args) {
        const node = original.apply(this, args);
        audio.nodes.push(node);
        return node;
      };
    }
    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function(...args) {
      return decode.apply(this, args).then(
          (buffer) => { audio.decoded++; return buffer; },
          (e) => { audio.failed++; throw e; });
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function(...args) {
      audio.started++;
      return start.apply(this, args);
    };
  });
}

const seen = (page) => page.evaluate(() => ({...window.audioSeen, nodes: undefined}));

// What the page's limiter makes of summed samples of the given sizes: its gain, then its
// curve as the shaper reads it (linear between points, held beyond the ends).
const limited = (page, sums) => page.evaluate((sums) => {
  const gain = window.audioSeen.nodes.find((n) => n instanceof GainNode).gain.value;
  const curve = window.audioSeen.nodes.find((n) => n instanceof WaveShaperNode).curve;
  return sums.map((v) => {
    const at = (Math.min(1, Math.max(-1, v * gain)) + 1) / 2 * (curve.length - 1);
    const i = Math.min(curve.length - 2, Math.floor(at));
    return curve[i] + (curve[i + 1] - curve[i]) * (at - i);
  });
}, sums);

async function tap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
  await settle(page);
}

test('sounds decode after a touch, and M turns them off and on for this visit and the next',
     {timeout: 120000}, async () => {
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-sound-')));
  const lines = [];
  try {
    const open = () => openPage(browser, server.url + '?ads=none', kViewport,
                                (l) => lines.push(l), {prepare: watchAudio});
    let page = await open();
    const marks = await page.evaluate(
        () => performance.getEntriesByType('mark').map((m) => m.name));
    assert.ok(marks.indexOf('kestrove: first frame') >= 0, marks.join());
    await page.waitForFunction(() => performance.getEntriesByName('kestrove: sounds read').length);
    const order = await page.evaluate(() => [
      performance.getEntriesByName('kestrove: first frame')[0].startTime,
      performance.getEntriesByName('kestrove: sounds read')[0].startTime]);
    assert.ok(order[0] <= order[1], 'the sounds are read after the first frame');

    await settle(page);  // the loader plays first
    await tap(page, kPlay);  // the first touch starts the audio; the sounds decode
    await page.waitForFunction((n) => window.audioSeen.decoded === n, {}, kSounds);
    assert.strictEqual((await seen(page)).failed, 0);
    const sums = [0.1, 0.3, 0.6, -0.6, 0.9, 1.5, 3, -3, 10];
    const out = await limited(page, sums);
    for (const [i, v] of [0.1, 0.3, 0.6, -0.6].entries())
      assert.ok(Math.abs(out[i] - v) < 1e-6, `one sound (${v}) passes as it is: ${out[i]}`);
    for (let i = 0; i < sums.length; ++i)
      assert.ok(Math.abs(out[i]) < 0.96, `a sum of ${sums[i]} stays below full scale: ${out[i]}`);
    assert.ok(out[5] > out[4] && out[6] > out[5], 'louder sums stay louder: ' + out);
    const before = (await seen(page)).started;
    await tap(page, kNext);
    assert.strictEqual((await seen(page)).started, before + 1, 'the click is heard');

    await page.keyboard.press('m');
    const kept = await page.evaluate(() => localStorage.getItem('kestrove/Kestrove_sound'));
    assert.match(kept, /muted/);
    await page.close();

    // The next visit starts muted: the clicks go unheard until M again.
    page = await open();
    await settle(page);
    await tap(page, kPlay);
    await page.waitForFunction((n) => window.audioSeen.decoded === n, {}, kSounds);
    await tap(page, kNext);
    assert.strictEqual((await seen(page)).started, 0, 'muted from the start');
    await page.keyboard.press('m');
    await page.close();
    page = await open();
    await settle(page);
    await tap(page, kPlay);
    await page.waitForFunction((n) => window.audioSeen.decoded === n, {}, kSounds);
    const unmuted = (await seen(page)).started;
    await tap(page, kNext);
    assert.strictEqual((await seen(page)).started, unmuted + 1, 'on again');
    assert.ok(!lines.some((l) => /^(error|pageerror)/.test(l)), lines.join('\n'));
  } finally {
    await browser.close();
    server.stop();
  }
});
