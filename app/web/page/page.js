// The page around the game: loads the content into the game's file system and the font
// into the document, sizes the canvas to the screen, turns the page's events into the
// game's (one pointer for touch and mouse, Back from the keys and from the phone's own Back
// through the history, the page hidden or shown, online and offline) and runs the frames
// only while the game needs them. window.kestrove and the "kestrove:" performance marks
// report on it (for tests and curious players): when the first frame showed, how many
// frames were drawn, whether the game is busy.
'use strict';

(function () {
  const canvas = document.getElementById('stage');
  const params = new URLSearchParams(location.search);
  const state = window.kestrove = {started: 0, firstFrameMs: null, framesDrawn: 0, closed: false};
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
      whenIdle(readContent);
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
    game._kst_pointer(action, finger ? 1 : 0, event.pointerId, x, y);
    wake(0);
  }

  // The phone's way of playing: the whole screen, held landscape, asked for on the first
  // touch (browsers allow both only from a gesture, and some never).
  function firstTouch(event) {
    if (event.pointerType !== 'touch') return;
    canvas.removeEventListener('pointerdown', firstTouch, true);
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
    if (!event.repeat) {
      game._kst_key(code);
      wake(0);
    }
  }

  // The phone's Back leaves the page's own history entry; the game hears Back and the entry
  // is put back, so the next Back is the game's too.
  function guardHistory() { history.pushState({kestrove: 'play'}, ''); }
  function back() {
    if (state.closed) return;
    game._kst_key(0);
    guardHistory();
    wake(0);
  }

  function setActive(active) {
    game._kst_active(active ? 1 : 0);
    if (active) resize();
    wake(0);
  }

  function listen() {
    for (const type of Object.keys(kPointerAction)) canvas.addEventListener(type, pointer);
    canvas.addEventListener('pointerdown', firstTouch, true);
    for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu'])
      canvas.addEventListener(type, (e) => e.preventDefault(), {passive: false});
    window.addEventListener('keydown', key);
    window.addEventListener('resize', resize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);
    document.addEventListener('visibilitychange',
                              () => setActive(document.visibilityState === 'visible'));
    window.addEventListener('pagehide', () => setActive(false));
    window.addEventListener('pageshow', () => setActive(document.visibilityState === 'visible'));
    const network = () => { game._kst_network_changed(); wake(0); };
    window.addEventListener('online', network);
    window.addEventListener('offline', network);
    window.addEventListener('popstate', back);
    if (history.state === null || history.state.kestrove !== 'play') guardHistory();
  }

  function closing() {
    state.closed = true;
    canvas.hidden = true;
    show('closed', true);
  }
  document.getElementById('again').addEventListener('click', () => location.reload());

  // ---- start ------------------------------------------------------------------------------
  async function fetchBytes(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    return new Uint8Array(await response.arrayBuffer());
  }

  // The sounds are read after the first frame: none can sound before the player's first
  // touch anyway, and the first frame comes sooner without them.
  const isSound = (name) => name.startsWith('sounds/');
  let soundFiles = [];
  async function readSounds() {
    const files = await Promise.all(soundFiles.map((name) => fetchBytes('content/' + name)));
    if (state.closed) return;
    soundFiles.forEach((name, i) => {
      const path = '/content/' + name;
      game.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      game.FS.writeFile(path, files[i]);
    });
    game._kst_sounds_arrived();
    performance.mark('kestrove: sounds read');
  }

  async function start() {
    state.started = performance.now();
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('sw.js').catch((e) => console.log('offline: ' + e.message));
    // The program compiles while the content and the font arrive.
    const program = createKestrove({canvas, onClosing: closing, onFailure: stopped,
                                    onAnnounce: say});
    performance.mark('kestrove: fetching');
    const all = await (await fetch('files.json')).json();
    const names = all.filter((name) => !isSound(name));
    soundFiles = all.filter(isSound);
    const files = await Promise.all(names.map((name) => fetchBytes('content/' + name)));
    const content = new Map(names.map((name, i) => [name, files[i]]));
    const metrics = JSON.parse(new TextDecoder().decode(content.get('font-metrics.json')));
    // The bundled font, as the renderer names it (KestroveSans, regular and bold).
    const fonts = Promise.all(Object.keys(metrics).map((weight) => {
      const face = new FontFace('KestroveSans', content.get(metrics[weight].file),
                                {weight: weight === 'bold' ? 'bold' : 'normal'});
      document.fonts.add(face);
      return face.load();
    }));
    [game] = await Promise.all([program, fonts]);
    for (const [name, bytes] of content) {
      const path = '/content/' + name;
      game.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      game.FS.writeFile(path, bytes);
    }
    performance.mark('kestrove: program and files ready');
    if (game.callMain(params.get('ads') === 'none' ? ['--no-ads'] : []) !== 0) {
      if (!state.closed) throw new Error('see the console');
      return;
    }
    running = true;
    performance.mark('kestrove: game started');
    state.busy = () => game._kst_busy() !== 0;
    state.keptLayerBytes = () => game._kst_kept_layer_bytes();
    listen();
    resize();
  }

  start().catch((e) => fail(e.message));
})();
