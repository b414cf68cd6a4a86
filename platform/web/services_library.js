// The page's side of the browser build's services: localStorage, tabs, the online state,
// Web Audio, the wake lock and the closing page.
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
  // The sounds' files are read at once and decoded then.
  $KstAudio: {
    context: null,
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
    unlock: function() {
      if (!KstAudio.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        KstAudio.context = new Context();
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
    source.connect(context.destination);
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

  kst_show_failure: function(reason) {
    if (Module.onFailure) Module.onFailure(UTF8ToString(reason));
  },
});
