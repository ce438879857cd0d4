// The JavaScript half of JsText.h, linked with --js-library: the browser's own encoder
// and decoder, each working in place on the module's memory. Quoted names survive
// Closure.
mergeInto(LibraryManager.library, {
  $webTextDecoder: "new TextDecoder('utf-8', { 'ignoreBOM': true })",  // a leading U+FEFF is text
  $webTextEncoder: 'new TextEncoder()',

  web_text_to_js__deps: ['$Emval', '$webTextDecoder'],
  web_text_to_js: function (bytes, length) {
    return Emval.toHandle(webTextDecoder.decode(HEAPU8.subarray(bytes, bytes + length)));
  },

  // A copy in memory the caller frees; its length where `length` points.
  web_text_from_js__deps: ['$Emval', '$webTextEncoder', 'malloc'],
  web_text_from_js: function (text, length) {
    var bytes = webTextEncoder.encode(Emval.toValue(text));
    var copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAPU32[length >> 2] = bytes.length;
    return copy;
  },
});
