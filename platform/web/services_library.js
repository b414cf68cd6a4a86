// The page's side of the browser build's services: localStorage, tabs, the online state,
// Web Audio, the wake lock, the closing page and the lines for a screen reader.
mergeInto(LibraryManager.library, {
  $KstText: {
    // A JavaScript string as a malloc'd UTF-8 copy, which the C++ side frees.
    copy: function(text) {
      const size = lengthBytesUTF8(text) + 1;
      const at = _malloc(size);
      stringToUTF8(text, at, size);
      return at;
    },
  },

  kst_storage_get__deps: ['$KstText', 'malloc'],
  kst_storage_get: function(name) {
    let text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
      console.error('storage: the browser keeps no local storage here: ' + e.message);
    }
    return text === null ? 0 : KstText.copy(text);
  },

  kst_storage_set__deps: ['$KstText', 'malloc'],
  kst_storage_set: function(name, value, reason) {
    try {
      window.localStorage.setItem(UTF8ToString(name), UTF8ToString(value));
      return 0;
    } catch (e) {
      const full = e && (e.name === 'QuotaExceededError' || e.code === 22);
      HEAP32[reason >> 2] = KstText.copy(full ? 'the browser\'s storage for this page is full'
                                              : 'the browser refused it: ' + e.message);
      return 1;
    }
  },

  // Saves kept under storage pressure: the browser may grant it (an installed app, often).
  kst_storage_persist: function() {
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(
          (granted) => {
            if (!granted) console.log('storage: the browser may clear saves under pressure');
          },
          () => {});
    }
  },

  // How the last save went: the page says a failed one over the game, until one is stored.
  kst_storage_saved: function(stored, reason) {
    if (Module.onSaved) Module.onSaved(stored !== 0, UTF8ToString(reason));
  },

  kst_storage_remove: function(name) {
    try {
      window.localStorage.removeItem(UTF8ToString(name));
    } catch (e) {
      console.error('storage: ' + e.message);
    }
  },

  kst_open_tab: function(url) {
    // noopener: the new page gets no handle on the game's.
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return 1;  // with noopener the browser tells nothing back, even when the tab opened
  },

  kst_online: function() { return navigator.onLine ? 1 : 0; },

  // The audio context is made at the first gesture, not at start: made earlier it costs the
  // first frame tens of milliseconds and would only wait, suspended, for a gesture anyway.
  // The sounds' files are read as the page hands them over (after its first frame) and
  // decoded once the context is made. Every source goes through one limiter before the
  // speakers, so that overlapping sounds bend smoothly below full scale rather than clip.
  $KstAudio: {
    context: null,
    output: null,  // the limiter every source plays into
    buffers: {},
    waiting: [],  // {name, bytes}: sounds read before the context was made
    playing: [],  // sources still sounding
    listen: function() {
      if (KstAudio.listening) return;
      KstAudio.listening = true;
      // Only a gesture may start audio: a touch's release, a click or a key (a touch's
      // press does not count), so each tries until the context runs.
      for (const type of ['pointerup', 'touchend', 'click', 'keydown'])
        window.addEventListener(type, KstAudio.unlock, {capture: true, passive: true});
    },
    decode: function(name, bytes) {
      KstAudio.context.decodeAudioData(bytes.buffer).then(
          (buffer) => { KstAudio.buffers[name] = buffer; },
          () => console.error('sound: ' + name + ' cannot be decoded'));
    },
    // A soft knee on the summed samples: up to 0.7 of full scale (any one of the game's
    // sounds) passes untouched; above it the sum bends towards 0.95 and never reaches full
    // scale. The sum is scaled down into the shaper's range first, so that sums of up to
    // four times full scale are shaped rather than cut. (A compressor node would be the
    // obvious choice, but it dulls a short click to a sixth of its level.)
    limiter: function(context) {
      const range = 4, knee = 0.7, top = 0.95, points = 8193;
      const curve = new Float32Array(points);
      for (let i = 0; i < points; ++i) {
        const v = range * (2 * i / (points - 1) - 1);
        const over = Math.abs(v) - knee;
        const bent = over <= 0 ? Math.abs(v) : knee + (top - knee) * Math.tanh(over / (top - knee));
        curve[i] = Math.sign(v) * bent;
      }
      const scale = context.createGain();
      scale.gain.value = 1 / range;
      const shaper = context.createWaveShaper();
      shaper.curve = curve;
      shaper.oversample = 'none';
      scale.connect(shaper);
      shaper.connect(context.destination);
      return scale;
    },
    unlock: function() {
      if (!KstAudio.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        KstAudio.context = new Context();
        KstAudio.output = KstAudio.limiter(KstAudio.context);
        for (const sound of KstAudio.waiting) KstAudio.decode(sound.name, sound.bytes);
        KstAudio.waiting = [];
      }
      const context = KstAudio.context;
      if (context.state === 'suspended') context.resume().catch(() => {});
    },
  },

  kst_sound_load__deps: ['$KstAudio'],
  kst_sound_load: function(linkage, file) {
    const name = UTF8ToString(linkage);
    let bytes;
    try {
      bytes = FS.readFile(UTF8ToString(file)).slice();
    } catch (e) {
      console.error('sound: no file for ' + name);
      return;
    }
    if (KstAudio.context) {
      KstAudio.decode(name, bytes);
    } else {
      KstAudio.waiting.push({name, bytes});
      KstAudio.listen();
    }
  },

  kst_sound_play__deps: ['$KstAudio'],
  kst_sound_play: function(linkage) {
    const context = KstAudio.context;
    const buffer = KstAudio.buffers[UTF8ToString(linkage)];
    if (!context || !buffer || context.state !== 'running') return;
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(KstAudio.output);
    KstAudio.playing.push(source);
    source.onended = () => {
      KstAudio.playing = KstAudio.playing.filter((s) => s !== source);
    };
    source.start();
  },

  kst_sound_stop_all__deps: ['$KstAudio'],
  kst_sound_stop_all: function() {
    for (const source of KstAudio.playing) source.stop();
    KstAudio.playing = [];
  },

  kst_keep_awake: function() {
    if (!navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').catch(() => {});
  },

  kst_show_closing_page: function() {
    if (Module.onClosing) Module.onClosing();
  },

  kst_announce: function(line) {
    if (Module.onAnnounce) Module.onAnnounce(UTF8ToString(line));
  },

  kst_show_failure: function(reason) {
    if (Module.onFailure) Module.onFailure(UTF8ToString(reason));
  },
});
