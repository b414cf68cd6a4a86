// The replay language's lines that a touch player can do too (see app/replay/README.md):
// stage points, waits, settling, screenshots, the app going away and coming back, the
// network. `expect` lines are the desktop run's to check; anything else is refused, so the
// script never asks the page for something it would skip.
'use strict';
const fs = require('node:fs');

const kArity = {tapat: 2, press: 2, move: 2, release: 0, settle: [0, 1], wait: 1,
                screenshot: 1, app: 1, restart: 0, net: 1, expect: null};

function parseTouchScript(file) {
  const steps = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((text, index) => {
    const words = text.replace(/(^|\s)#.*$/, '').trim().split(/\s+/).filter(Boolean);
    if (!words.length) return;
    const [command, ...args] = words;
    const arity = kArity[command];
    const line = index + 1;
    if (arity === undefined) throw new Error(`${file}:${line}: the page cannot do "${command}"`);
    if (arity !== null && ![].concat(arity).includes(args.length))
      throw new Error(`${file}:${line}: "${command}" takes ${arity} arguments`);
    if (command !== 'expect') steps.push({command, args, line});
  });
  return steps;
}

module.exports = {parseTouchScript};
