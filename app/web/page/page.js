// The page around the game: loads the content into the game's file system and the font
// into the document, sizes the canvas to the screen, turns the page's events into the
// game's (one pointer for touch and mouse, Back from the keys and from the phone's own Back
// through the history, the page hidden or shown, online and offline) and runs the frames
// only while the game needs them. The levels' content comes after the first frame.
// window.kestrove and the "kestrove:" performance marks report on it (for tests and curious
// players): when the first frame showed, how many frames were drawn, whether the game is
// busy, whether the levels are in.
'use strict';

(function () {
  const canvas = document.getElementById('stage');
  const params = new URLSearchParams(location.search);
  const state = window.kestrove = {started: 0, firstFrameMs: null, framesDrawn: 0, closed: false,
                                   levelsIn: false};
  let game = null;

  function show(id, shown) { document.getElementById(id).hidden = !shown; }

  function fail(message, what = 'cannot start') {
    console.error('kestrove: ' + message);
    document.getElementById('reason').textContent = 'Kestrove ' + what + ': ' + message;
    show('loading', false);
    show('failed', true);
  }
  // The game met a fault (its content does not read) as it started or as it ran, and stopped.
  let running = false;
  function stopped(reason) {
    state.closed = true;
    canvas.hidden = true;
    show('offline-ready', false);
    fail(reason, running ? 'stopped' : 'cannot start');
  }

  // ---- what a screen reader says: where the player is and what just happened, each line
  // the game says within one moment (a tap, a frame) read out together, as it said them ----
  const said = document.getElementById('said');
  let saying = null;
  function say(line) {
    if (saying === null) {
      saying = [];
      setTimeout(() => {
        said.replaceChildren(...saying.map((text) => {
          const p = document.createElement('p');
          p.textContent = text;
          return p;
        }));
        saying = null;
      }, 0);
    }
    if (saying[saying.length - 1] !== line) saying.push(line);
  }

  // ---- frames: one pending wake-up at a time, at the earliest time asked for ------------
  let timer = null, frameRequested = false, wakeAt = Infinity;
  function wake(delayMs) {
    if (!game || state.closed) return;
    if (delayMs <= 12) {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      wakeAt = Infinity;
      if (!frameRequested) {
        frameRequested = true;
        requestAnimationFrame(frame);
      }
      return;
    }
    const at = performance.now() + delayMs;
    if (frameRequested || at >= wakeAt) return;
    if (timer !== null) clearTimeout(timer);
    wakeAt = at;
    timer = setTimeout(() => { timer = null; wakeAt = Infinity; wake(0); }, delayMs - 8);
  }
  function frame() {
    frameRequested = false;
    const start = performance.now();
    const next = game._kst_frame(start);
    // A bench may ask for each frame's start and the time the game took over it.
    if (state.frameLog) state.frameLog.push([start, performance.now() - start]);
    const drawn = game._kst_frames_rendered();
    if (drawn > 0 && state.firstFrameMs === null) {
      state.firstFrameMs = performance.now();
      performance.mark('kestrove: first frame');
      show('loading', false);
      levelsArrive().catch((e) => stopped(e.message));
      readSounds().catch((e) => console.error('kestrove: sounds: ' + e.message));
    }
    state.framesDrawn = drawn;
    if (next >= 0) wake(next);
    if (next < 0 || next >= kIdleForDrawAheadMs) drawAheadWhenIdle();
  }

  // ---- drawing ahead: while nothing is due, the screens the game may show next are drawn
  // into kept rasters, a few milliseconds at a time, so that arriving at one is quick -------
  const kIdleForDrawAheadMs = 40;
  let aheadAsked = false;
  function drawAheadWhenIdle() {
    if (aheadAsked || state.closed) return;
    aheadAsked = true;
    whenIdle((deadline) => {
      aheadAsked = false;
      if (!game || state.closed) return;
      const budget = deadline ? Math.min(deadline.timeRemaining(), 12) : 8;
      if (game._kst_draw_ahead(performance.now(), budget) !== 0) drawAheadWhenIdle();
    });
  }

  // ---- the rest of the content (the levels' art), read while nothing else is to be done, so
  // that entering a level need not wait for it ----------------------------------------------
  const whenIdle = window.requestIdleCallback
      ? (step) => requestIdleCallback(step, {timeout: 1000})
      : (step) => setTimeout(step, 50);
  function readContent() {
    if (state.closed) return;
    if (game._kst_read_next() !== 0) {
      whenIdle(readContent);
    } else if (!state.closed) {
      performance.mark('kestrove: content read');
    }
  }

  // ---- the levels (their art, facts and walkthrough pages), downloaded after the first frame.
  // The player's input waits until they are in, so that no level is entered without them; the
  // loader plays for several seconds first, so a player does not see the wait. ---------------
  let laterFiles = [];
  let held = [];  // the input that waits, in order; null once the levels are in
  function toGame(step) {
    if (held) {
      held.push(step);
      return;
    }
    step();
    wake(0);
  }
  // A download the network broke off is tried again once the network is back (a while later
  // if the browser thinks it never went).
  async function fetchWhenOnline(names) {
    for (;;) {
      try {
        return await fetchAll(names);
      } catch (e) {
        if (!(e instanceof TypeError) || state.closed) throw e;
        await new Promise((again) => (navigator.onLine
            ? setTimeout(again, 3000) : window.addEventListener('online', again, {once: true})));
      }
    }
  }
  async function levelsArrive() {
    const files = await fetchWhenOnline(laterFiles);
    if (state.closed) return;
    writeContent(files);
    game._kst_levels_arrived();
    if (state.closed) return;  // the levels' pack did not read; the page says why
    state.levelsIn = true;
    performance.mark('kestrove: levels in');
    const steps = held;
    held = null;
    for (const step of steps) step();
    wake(0);
    whenIdle(readContent);
    keepOffline();
  }

  // ---- the canvas at the screen's own resolution ----------------------------------------
  function resize() {
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    game._kst_resize(width, height);
    wake(0);
  }

  // ---- input ------------------------------------------------------------------------------
  const kPointerAction = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
  function pointer(event) {
    const action = kPointerAction[event.type];
    const finger = event.pointerType !== 'mouse';
    if (!finger && event.button !== 0 && action !== 1) return;
    event.preventDefault();
    if (action === 0) {
      canvas.focus();
      if (canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
    }
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) * canvas.width / box.width;
    const y = (event.clientY - box.top) * canvas.height / box.height;
    toGame(() => game._kst_pointer(action, finger ? 1 : 0, event.pointerId, x, y));
  }

  // The phone's way of playing: the whole screen, held landscape, asked for on the first
  // touch of the game or of the turn screen (browsers allow both only from a gesture, and
  // some never).
  const touchedFirst = [canvas, document.getElementById('turn')];
  function firstTouch(event) {
    if (event.pointerType !== 'touch') return;
    for (const target of touchedFirst) target.removeEventListener('pointerdown', firstTouch, true);
    const root = document.documentElement;
    if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen)
      return;
    root.requestFullscreen({navigationUI: 'hide'})
        .then(() => screen.orientation && screen.orientation.lock
                  ? screen.orientation.lock('landscape') : null)
        .catch(() => {});
  }

  const kKeys = {Escape: 0, Backspace: 0, BrowserBack: 0, GoBack: 0, F1: 1, ContextMenu: 1,
                 F3: 2, BrowserSearch: 2};
  function key(event) {
    // M turns sound off and on; the game never sees it.
    if ((event.key === 'm' || event.key === 'M') && !event.ctrlKey && !event.metaKey &&
        !event.altKey) {
      if (!event.repeat) game._kst_mute_key();
      return;
    }
    const code = kKeys[event.key];
    if (code === undefined) return;
    event.preventDefault();
    if (!event.repeat) toGame(() => game._kst_key(code));
  }

  // The phone's Back leaves the page's own history entry; the game hears Back and the entry
  // is put back, so the next Back is the game's too.
  function guardHistory() { history.pushState({kestrove: 'play'}, ''); }
  function back() {
    if (state.closed) return;
    toGame(() => game._kst_key(0));
    guardHistory();
  }

  function setActive(active) {
    // Input still waiting for the levels was meant for the page as it was; the game itself
    // lets go of a press held as the page goes away.
    if (!active && held) held.length = 0;
    game._kst_active(active ? 1 : 0);
    if (active) resize();
    wake(0);
  }

  // Held upright, a phone would squash the landscape stage to half its width: the page asks
  // for the phone to be turned, and the game is paused beneath, as when the page is hidden.
  // A desktop window that is taller than wide plays on as it is.
  const upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  function inSight() { return document.visibilityState === 'visible' && !upright.matches; }
  function turned() {
    show('turn', upright.matches && !state.closed);
    if (running && !state.closed) setActive(inSight());
  }
  upright.addEventListener('change', turned);
  turned();

  function listen() {
    for (const type of Object.keys(kPointerAction)) canvas.addEventListener(type, pointer);
    for (const target of touchedFirst) target.addEventListener('pointerdown', firstTouch, true);
    for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu'])
      canvas.addEventListener(type, (e) => e.preventDefault(), {passive: false});
    window.addEventListener('keydown', key);
    // The canvas's box changes with the window, the browser's own bars and the safe areas.
    new ResizeObserver(resize).observe(canvas);
    document.addEventListener('visibilitychange', () => setActive(inSight()));
    window.addEventListener('pagehide', () => setActive(false));
    window.addEventListener('pageshow', () => setActive(inSight()));
    const network = () => { game._kst_network_changed(); wake(0); };
    window.addEventListener('online', network);
    window.addEventListener('offline', network);
    window.addEventListener('popstate', back);
    if (history.state === null || history.state.kestrove !== 'play') guardHistory();
  }

  function closing() {
    state.closed = true;
    canvas.hidden = true;
    show('turn', false);
    show('offline-ready', false);  // the closing page stands alone
    show('closed', true);
  }
  document.getElementById('again').addEventListener('click', () => location.reload());

  // A save the browser refused is said over the game (and the closing page makes no promise)
  // until a later one is stored.
  function saved(stored, reason) {
    const line = document.getElementById('not-saved');
    if (!stored) line.textContent = 'Progress not saved: ' + reason + '.';
    line.hidden = stored;
    document.getElementById('saved-promise').hidden = !stored;
  }

  // ---- start ------------------------------------------------------------------------------
  async function fetchBytes(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    return new Uint8Array(await response.arrayBuffer());
  }
  async function fetchAll(names) {
    const files = await Promise.all(names.map((name) => fetchBytes('content/' + name)));
    return new Map(names.map((name, i) => [name, files[i]]));
  }
  function writeContent(files) {
    for (const [name, bytes] of files) {
      const path = '/content/' + name;
      game.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      game.FS.writeFile(path, bytes);
    }
  }

  // ---- the offline copy: kept by the service worker (asked for once the levels are in, so
  // that it shares the network with nothing the game waits for), and said once, when the
  // first copy is complete (a later build replacing it says nothing: the game started
  // offline already) ---------------------------------------------------------------------------
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    const first = !navigator.serviceWorker.controller;
    navigator.serviceWorker.register('sw.js').then((registration) => {
      const worker = registration.installing;
      if (!first || !worker) return;
      const ready = () => {
        if (worker.state !== 'activated' || state.closed) return;
        worker.removeEventListener('statechange', ready);
        show('offline-ready', true);
        setTimeout(() => show('offline-ready', false), 6000);
      };
      worker.addEventListener('statechange', ready);
      ready();
    }).catch((e) => console.log('offline: ' + e.message));
  }

  // The sounds are read after the first frame: none can sound before the player's first
  // touch anyway, and the first frame comes sooner without them.
  const isSound = (name) => name.startsWith('sounds/');
  let soundFiles = [];
  async function readSounds() {
    const files = await fetchAll(soundFiles);
    if (state.closed) return;
    writeContent(files);
    game._kst_sounds_arrived();
    performance.mark('kestrove: sounds read');
  }

  async function start() {
    state.started = performance.now();
    // The program compiles while the content and the font arrive.
    const program = createKestrove({canvas, onClosing: closing, onFailure: stopped,
                                    onAnnounce: say, onSaved: saved});
    performance.mark('kestrove: fetching');
    const names = await (await fetch('files.json')).json();
    laterFiles = names.later;
    soundFiles = names.first.filter(isSound);
    const content = await fetchAll(names.first.filter((name) => !isSound(name)));
    const metrics = JSON.parse(new TextDecoder().decode(content.get('font-metrics.json')));
    // The bundled font, as the renderer names it (KestroveSans, regular and bold).
    const fonts = Promise.all(Object.keys(metrics).map((weight) => {
      const face = new FontFace('KestroveSans', content.get(metrics[weight].file),
                                {weight: weight === 'bold' ? 'bold' : 'normal'});
      document.fonts.add(face);
      return face.load();
    }));
    [game] = await Promise.all([program, fonts]);
    writeContent(content);
    performance.mark('kestrove: program and files ready');
    if (game.callMain(params.get('ads') === 'none' ? ['--no-ads'] : []) !== 0) {
      if (!state.closed) throw new Error('see the console');
      return;
    }
    running = true;
    performance.mark('kestrove: game started');
    state.busy = () => (held !== null && held.length > 0) || game._kst_busy() !== 0;
    state.keptLayerBytes = () => game._kst_kept_layer_bytes();
    listen();
    resize();
    if (!inSight()) setActive(false);
  }

  start().catch((e) => fail(e.message));
})();
