// The page's side of the game: the command line from the address, the data folder on
// IndexedDB, notices for what the browser refuses, and frame figures for the tools.
// Runs before the game's own script starts.
(function () {
  const page = (window.deadhall = {
    notices: [],
    frames: [],          // {at, work}: each frame callback's time and its duration, in ms
    firstFrameAt: null,  // ms from navigation start to the end of the game's first frame
    storage: 'pending',  // 'indexeddb' once the data folder is kept, 'memory' when it is not
    syncs: 0,            // finished syncs of the data folder to IndexedDB
    get scene() { return Module.deadhallScene || null; },  // the scene the game shows
    get sceneTimes() { return Module.deadhallSceneTimes || {}; },  // ms when each scene first showed
  });
  const maxFrames = 20000;

  function notice(text) {
    if (page.notices.includes(text)) return;
    page.notices.push(text);
    const list = document.getElementById('notices');
    if (!list) return;
    const item = document.createElement('li');
    item.textContent = text;
    list.appendChild(item);
  }
  Module.deadhallNotice = notice;

  // ?scene=NAME opens a scene; ?input=FILE replays an input file served beside the page;
  // ?arg=X (repeatable) passes anything else the desktop command line takes.
  const query = new URLSearchParams(location.search);
  const args = [];
  if (query.get('scene')) args.push('--scene', query.get('scene'));
  for (const arg of query.getAll('arg')) args.push(arg);
  const input = query.get('input');
  if (input) args.push('--input', '/tmp/input.jsonl');
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);

  // Each frame callback is timed: its start and how long the game took in it.
  let started = false;
  Module.onRuntimeInitialized = () => { started = true; };
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    requestFrame((at) => {
      const start = performance.now();
      callback(at);
      const end = performance.now();
      if (page.firstFrameAt === null && started) {
        page.firstFrameAt = end;
        const loading = document.getElementById('loading');
        if (loading) loading.remove();
      }
      if (page.frames.length < maxFrames) page.frames.push({ at, work: end - start });
    });

  // p50 and p99 of the intervals between frame callbacks and of the work in them, over
  // the frames from `sinceMs` on.
  page.frameStats = (sinceMs) => {
    const frames = page.frames.filter((f) => f.at >= (sinceMs || 0));
    const pick = (values, q) => {
      const sorted = values.slice().sort((a, b) => a - b);
      return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : null;
    };
    const intervals = frames.slice(1).map((f, i) => f.at - frames[i].at);
    const work = frames.map((f) => f.work);
    return {
      frames: frames.length,
      intervalP50: pick(intervals, 0.5), intervalP99: pick(intervals, 0.99),
      workP50: pick(work, 0.5), workP99: pick(work, 0.99),
    };
  };

  // The data folder lives on IndexedDB; every save syncs it (one sync at a time, a save
  // made meanwhile is synced right after). Without IndexedDB it stays in memory, said so.
  const folder = { persistent: false, syncing: false, again: false };
  Module.deadhallSyncData = () => {
    if (!folder.persistent) return;
    if (folder.syncing) {
      folder.again = true;
      return;
    }
    folder.syncing = true;
    FS.syncfs(false, (error) => {
      folder.syncing = false;
      if (error) notice('Your progress could not be stored in this browser (' + error + ').');
      else page.syncs++;
      if (folder.again) {
        folder.again = false;
        Module.deadhallSyncData();
      }
    });
  };
  const inMemory = (why) => {
    page.storage = 'memory';
    notice('This browser does not let the page keep data (' + why +
           '): your progress lasts only until the tab is closed.');
  };

  function mountDataFolder() {
    FS.mkdir('/data');
    let usable = false;
    try {
      usable = typeof indexedDB !== 'undefined' && indexedDB !== null;
    } catch (e) {
      inMemory(e.name || 'storage is blocked');
      return;
    }
    if (!usable) {
      inMemory('no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('deadhall-data');
    let settled = false;
    const settle = (error) => {
      if (settled) return;
      settled = true;
      if (error) {
        // Nothing is written back to a store that could not be read.
        FS.unmount('/data');
        inMemory(String(error.name || error.message || error));
      } else {
        folder.persistent = true;
        page.storage = 'indexeddb';
      }
      removeRunDependency('deadhall-data');
    };
    // A store that never answers counts as blocked.
    setTimeout(() => settle(new Error('IndexedDB did not answer')), 8000);
    try {
      FS.syncfs(true, settle);
    } catch (e) {
      settle(e);
    }
  }

  async function fetchInput() {
    addRunDependency('deadhall-input');
    try {
      const answer = await fetch(input);
      if (!answer.ok) throw new Error('HTTP ' + answer.status);
      FS.writeFile('/tmp/input.jsonl', new Uint8Array(await answer.arrayBuffer()));
    } catch (e) {
      notice('The input file ' + input + ' could not be loaded (' + e.message + ').');
    }
    removeRunDependency('deadhall-input');
  }

  Module.preRun = (Module.preRun || []).concat([mountDataFolder].concat(input ? [fetchInput] : []));

  // The last save of a closing tab is still synced.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') Module.deadhallSyncData();
  });

  // Browsers start sound only after a gesture; SDL resumes its audio on the first one. If
  // it stays silent after that, the player is told.
  const checkSound = () => {
    setTimeout(() => {
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (context && context.state !== 'running') {
        context.resume().catch(() => {});
        setTimeout(() => {
          if (context.state !== 'running') notice('Sound is off: this browser did not let the page play sound.');
        }, 1000);
      }
    }, 500);
  };
  for (const kind of ['pointerdown', 'keydown', 'touchend'])
    window.addEventListener(kind, checkSound, { once: true, capture: true });

  Module.onAbort = (what) => notice('The game stopped: ' + what + '. Reload the page to start again.');
  // An error that reaches the page ends the frame loop: the player is told, not left
  // with a frozen picture.
  window.addEventListener('error', (event) => {
    notice((page.firstFrameAt ? 'The game stopped: ' : 'The game could not start: ') + event.message +
           '. Reload the page to go on; your last save is kept.');
  });
  Module.setStatus = (text) => {
    const loading = document.getElementById('loading');
    if (loading && text) loading.textContent = text;
  };
})();
