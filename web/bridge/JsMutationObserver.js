// The JavaScript half of JsMutationObserver.h, linked with --js-library: a MutationObserver
// calls back with its records and itself, and a JsCallback takes one argument.
mergeInto(LibraryManager.library, {
  web_new_mutation_observer__deps: ['$Emval'],
  web_new_mutation_observer: function (callback) {
    var handler = Emval.toValue(callback);
    return Emval.toHandle(new MutationObserver(function (records) { handler(records); }));
  },
});
