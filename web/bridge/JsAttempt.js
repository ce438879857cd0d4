// The JavaScript half of JsAttempt.h, linked with --js-library. Built without
// exceptions, the C++ side cannot catch a JavaScript throw, so these catch it and answer
// {'ok': true, 'value': ...} or {'ok': false, 'why': 'QuotaExceededError: ...'}. Quoted
// names survive Closure.
mergeInto(LibraryManager.library, {
  $attemptOutcome__deps: ['$Emval'],
  $attemptOutcome: function (operation) {
    try {
      return Emval.toHandle({ 'ok': true, 'value': operation() });
    } catch (error) {
      var why = error instanceof Error ? error.name + ': ' + error.message : String(error);
      return Emval.toHandle({ 'ok': false, 'why': why });
    }
  },

  web_attempt_get__deps: ['$attemptOutcome', '$Emval'],
  web_attempt_get: function (object, property) {
    return attemptOutcome(function () {
      return Emval.toValue(object)[Emval.toValue(property)];
    });
  },

  web_attempt_call__deps: ['$attemptOutcome', '$Emval'],
  web_attempt_call: function (object, method, args) {
    return attemptOutcome(function () {
      var target = Emval.toValue(object);
      return target[Emval.toValue(method)].apply(target, Emval.toValue(args));
    });
  },

  web_attempt_new__deps: ['$attemptOutcome', '$Emval'],
  web_attempt_new: function (constructor, args) {
    return attemptOutcome(function () {
      return Reflect.construct(Emval.toValue(constructor), Emval.toValue(args));
    });
  },
});
