// The JavaScript half of JsCharacters.h, linked with --js-library. Intl.Segmenter reads
// the text lazily, so a cut near the start of a long text costs no more than a short one.
mergeInto(LibraryManager.library, {
  web_first_characters__deps: ['$Emval'],
  web_first_characters: function (text, count) {
    var string = Emval.toValue(text);
    var end = 0;
    var taken = 0;
    if (typeof Intl === 'object' && Intl['Segmenter']) {
      var segmenter = new Intl['Segmenter'](undefined, { 'granularity': 'grapheme' });
      var parts = segmenter['segment'](string)[Symbol.iterator]();
      for (var part = parts.next(); !part.done && taken < count; part = parts.next(), taken++) {
        end = part.value['index'] + part.value['segment'].length;
      }
    } else {
      // Without it, code points: a surrogate pair stays whole.
      for (; end < string.length && taken < count; taken++) {
        var unit = string.charCodeAt(end);
        end += unit >= 0xD800 && unit < 0xDC00 && end + 1 < string.length ? 2 : 1;
      }
    }
    return Emval.toHandle(string.slice(0, end));
  },
});
