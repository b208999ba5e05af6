// JavaScript helpers that SDL's audio code calls by name; emscripten links a helper only
// when something depends on it, and SDL's built-in JavaScript does not say that it does.
mergeInto(LibraryManager.library, {
  deadhall_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  deadhall_sdl_helpers: function() {},
});
