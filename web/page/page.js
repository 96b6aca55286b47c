// The page around the game: loading, the canvas, gestures, sound, saves in IndexedDB,
// one tab at a time, links, quitting. Set up before siegeline.js loads.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  // $XDG_DATA_HOME: the game's data folder lives inside. A scripted run (?script=, the
  // tests') keeps a save of its own, so no link can rewrite a player's progress.
  const SAVE_DIR = params.has('script') ? '/save-scripted' : '/save';
  const SAVE_LOCK = params.has('script') ? 'siegeline-save-scripted' : 'siegeline-save';
  const touchScreen = matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;

  // What the tests and the measurements read.
  const page = window.siegeline = {
    marks: {},
    commits: 0,
    syncs: 0,
    syncFailures: 0,
    savingOk: true,
    paused: false,
    quit: null,
    opened: [],
    audioState: () => (audioContext() ? audioContext().state : 'none'),
    frames: () => (Module._siegeline_page_frames ? Module._siegeline_page_frames() : -1),
    // A check on the console, as a script's: the text of a label, or "@notice".
    text: (name) => {
      if (!Module._siegeline_page_text) return null;
      const size = Module.lengthBytesUTF8(name) + 1;
      const at = Module._malloc(size);
      Module.stringToUTF8(name, at, size);
      const text = Module.UTF8ToString(Module._siegeline_page_text(at));
      Module._free(at);
      console.log('check: text ' + name + ' = "' + text + '"');
      return text;
    },
  };
  const mark = (name) => {
    if (!(name in page.marks)) page.marks[name] = performance.now();
  };

  function show(id, on) { $(id).hidden = !on; }

  function stop(title, text, again) {
    $('stopped-title').textContent = title;
    $('stopped-text').textContent = text;
    show('again', again);
    show('loading', false);
    show('stopped', true);
  }
  $('again').addEventListener('click', () => location.reload());

  // --- The program's arguments, from the page's address ---------------------------
  // A script named by ?script= comes from scripts/ beside the page; its first line
  // "# args: ..." gives more arguments, as the desktop's test runner reads it.
  const args = [];
  const script = params.get('script');
  if (script !== null && !/^[A-Za-z0-9_-]+$/.test(script)) throw new Error('bad script name');
  function loadScript(done) {
    fetch('scripts/' + script + '.script', { cache: 'no-store' })
      .then((r) => (r.ok ? r.text() : Promise.reject(new Error('status ' + r.status))))
      .then((text) => {
        FS.mkdir('/scripts');
        FS.writeFile('/scripts/' + script + '.script', text);
        const first = /^# args: (.*)$/m.exec(text.split('\n')[0]);
        if (first) args.push(...first[1].trim().split(/\s+/));
        args.push('--window', '--script', '/scripts/' + script + '.script');
        done();
      })
      .catch((e) => stop('Siegeline', 'The script ' + script + ' cannot be read: ' + e.message, false));
  }
  for (const key of ['scene', 'seed', 'seconds']) {
    const v = params.get(key);
    if (v !== null && /^[0-9.]+$/.test(v)) args.push('--' + key, v);
  }

  // --- Sound: browsers allow it only after a gesture ------------------------------
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  // The page holds the sound back itself until the first gesture, as a phone's
  // browser does, so every browser starts silent alike.
  let gestured = false;
  function resumeSound() {
    const ctx = audioContext();
    if (ctx && ctx.state !== 'running' && gestured && !document.hidden && !page.paused) ctx.resume();
  }
  function gesture() {
    gestured = true;
    resumeSound();
  }
  for (const type of ['pointerup', 'touchend', 'keydown']) window.addEventListener(type, gesture, true);
  // Looked for each animation frame only until SDL made its context: after that the
  // context's own state changes say when, and a still screen needs no frames at all.
  function holdSoundBack() {
    if (gestured) return;
    const ctx = audioContext();
    if (!ctx) {
      requestAnimationFrame(holdSoundBack);
      return;
    }
    const hold = () => {
      if (ctx.state === 'running' && !gestured) ctx.suspend();
    };
    ctx.addEventListener('statechange', hold);
    hold();
  }
  requestAnimationFrame(holdSoundBack);

  // --- Full screen at the first tap (a pointerup is a gesture, a touchstart is not) --
  let askedFullscreen = false;
  window.addEventListener('pointerup', (e) => {
    if (askedFullscreen || !touchScreen || e.pointerType === 'mouse') return;
    askedFullscreen = true;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    }
  }, true);

  // --- No long-press menu, no selection, no pinch ----------------------------------
  for (const type of ['contextmenu', 'selectstart', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

  // --- Held upright, the game waits -----------------------------------------------
  function upright() {
    return touchScreen && innerHeight > innerWidth;
  }
  let running = false;
  function pause(on) {
    if (on === page.paused) return;
    page.paused = on;
    const ctx = audioContext();
    if (running) {
      if (on) Module.pauseMainLoop(); else Module.resumeMainLoop();
    }
    if (ctx) {
      if (on) ctx.suspend(); else resumeSound();
    }
  }
  function orientation() {
    const turn = upright() && page.quit === null;
    show('turn', turn);
    pause(turn || document.hidden);
  }
  addEventListener('resize', orientation);
  addEventListener('orientationchange', orientation);

  // --- Saves: the data folder in IndexedDB ----------------------------------------
  // A commit checkpoints SQLite's log into its database (so whole files are enough),
  // then asks for a sync; syncs never overlap, and the latest state wins.
  const SYNC_TIMEOUT_MS = 4000;
  let syncing = false;
  let syncAgain = false;
  function sync() {
    if (!FS_ready) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    // IndexedDB reports a full quota by aborting the transaction, which Emscripten's
    // IDBFS never hears of: a sync that does not end in time has failed.
    let ended = false;
    const end = (err) => {
      if (ended) return;
      ended = true;
      clearTimeout(watchdog);
      syncing = false;
      page.syncs++;
      const ok = !err;
      if (!ok) page.syncFailures++;
      if (ok !== page.savingOk) {
        page.savingOk = ok;
        if (Module._siegeline_page_saving) Module._siegeline_page_saving(ok ? 1 : 0);
      }
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    };
    const watchdog = setTimeout(() => end(new Error('IndexedDB did not answer')), SYNC_TIMEOUT_MS);
    FS.syncfs(false, end);
  }
  let FS_ready = false;
  page.sync = sync;

  document.addEventListener('visibilitychange', () => {
    // No animation frame comes while hidden: sound stops here, not in the game.
    if (document.hidden) sync();
    if (Module._siegeline_page_hidden) Module._siegeline_page_hidden(document.hidden ? 1 : 0);
    orientation();
  });
  addEventListener('pagehide', sync);

  // --- One tab at a time ----------------------------------------------------------
  // Web Locks need a secure context (https or this machine); a page opened over
  // plain http from another computer asks its other tabs over a BroadcastChannel.
  function takeTheLock(granted, refused, tries = 4) {
    if (navigator.locks) {
      navigator.locks.request(SAVE_LOCK, { ifAvailable: true }, (lock) => {
        if (!lock) {
          // A tab closed a moment ago may still hold it.
          if (tries > 1) setTimeout(() => takeTheLock(granted, refused, tries - 1), 400);
          else refused();
          return undefined;
        }
        granted();
        return new Promise(() => {});  // held while the tab lives
      });
      return;
    }
    if (!window.BroadcastChannel) {
      granted();
      return;
    }
    const channel = new BroadcastChannel(SAVE_LOCK);
    let answered = false;
    channel.onmessage = (e) => {
      if (e.data === 'here') answered = true;
    };
    channel.postMessage('anyone');
    setTimeout(() => {
      if (answered) {
        channel.close();
        refused();
        return;
      }
      channel.onmessage = (e) => {
        if (e.data === 'anyone') channel.postMessage('here');
      };
      granted();
    }, 300);
  }

  // --- Links open in a new tab ----------------------------------------------------
  // A tap's release reaches the game in the next frame, while the tap still counts as
  // a gesture; when the browser refuses all the same, the link waits for a tap of its own.
  function openLink(url) {
    if (!/^https?:\/\//i.test(url)) return;
    page.opened.push(url);
    // With noopener, open() returns null whether or not it opened the tab.
    if (!navigator.userActivation || navigator.userActivation.isActive) {
      window.open(url, '_blank', 'noopener');
      return;
    }
    const link = $('link');
    link.href = url;
    link.textContent = 'Open ' + new URL(url).host;
    show('link', true);
  }
  $('link').addEventListener('click', () => setTimeout(() => show('link', false), 0));

  // --- Progress of the download -----------------------------------------------------
  function progress(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) {
      $('progress').style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      $('status').textContent = 'Loading… ' + Math.round(Number(m[1]) / 1048576 * 10) / 10 + ' of ' +
        Math.round(Number(m[2]) / 1048576 * 10) / 10 + ' MB';
    } else if (text) {
      $('status').textContent = text.replace(/\.\.\./, '…');
    }
  }

  // --- The program ----------------------------------------------------------------
  const time = params.get('time');
  window.Module = {
    canvas,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    setStatus: (text) => {
      if (text === '') mark('data');
      progress(text);
    },
    monitorRunDependencies: (left) => {
      if (left === 0) mark('dependencies');
    },
    preRun: [() => {
      ENV.XDG_DATA_HOME = SAVE_DIR;
      ENV.XDG_CACHE_HOME = '/cache';
      ENV.XDG_CONFIG_HOME = '/config';
      ENV.SIEGELINE_ASSET_DIR = '/assets';
      if (time && /^https?:\/\//.test(time)) ENV.SIEGELINE_TIME_SERVICE_URL = time;
      // Settings a host page (or a test) gives before the game loads.
      for (const [key, value] of Object.entries(window.siegelineSettings || {})) {
        if (/^SIEGELINE_[A-Z_]+$/.test(key)) ENV[key] = String(value);
      }
      if (script !== null) {
        addRunDependency('siegeline-script');
        loadScript(() => removeRunDependency('siegeline-script'));
      }
      // A script's screenshots and other files it names land here.
      FS.mkdir('/run');
      FS.chdir('/run');
      FS.mkdir(SAVE_DIR);
      FS.mount(IDBFS, {}, SAVE_DIR);
      addRunDependency('siegeline-save');
      takeTheLock(() => {
        FS.syncfs(true, (err) => {
          if (err) console.error('saves: cannot read the saved game: ' + err);
          FS_ready = true;
          mark('saves');
          removeRunDependency('siegeline-save');
        });
      }, () => {
        stop('Siegeline is open elsewhere',
          'The game is already running in another tab or window of this browser. ' +
          'Close this one, or close the other and play here.', true);
        console.error('siegeline: the data folder is in use by another Siegeline (a running game?)');
      });
    }],
    onRuntimeInitialized: () => mark('runtime'),
    // Called by the program.
    siegelineStarted: () => {
      mark('main');
      running = true;
      orientation();
    },
    siegelineFirstFrame: () => {
      mark('first-frame');
      show('loading', false);
      sync();  // what the start itself wrote (a first start's reset)
    },
    siegelineCommitted: () => {
      page.commits++;
      sync();
    },
    siegelineOpen: openLink,
    siegelineQuit: (code) => {
      page.quit = code;
      running = false;
      sync();
      const ctx = audioContext();
      if (ctx) ctx.suspend();
      show('turn', false);
      stop('Siegeline', 'The game is closed and your progress is saved. You can close this tab.', true);
    },
    onAbort: (what) => stop('Siegeline stopped', 'Something went wrong: ' + what, true),
  };
  mark('page');
})();
