// The JavaScript half of JsResizeObserver.h, linked with --js-library: a ResizeObserver
// calls back with its entries and itself, and a JsCallback takes one argument.
mergeInto(LibraryManager.library, {
  web_new_resize_observer__deps: ['$Emval'],
  web_new_resize_observer: function (callback) {
    var handler = Emval.toValue(callback);
    return Emval.toHandle(new ResizeObserver(function (entries) { handler(entries); }));
  },
});
