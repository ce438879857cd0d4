// The JavaScript half of JsCharacters.h, linked with --js-library. Intl.Segmenter reads
// the text lazily, so a cut near the start of a long text costs no more than a short one.
mergeInto(LibraryManager.library, {
  // Calls `each(end)` with the end of each of the string's characters in turn, for as
  // long as it returns true.
  $webEachCharacterEnd: function (string, each) {
    // Up to U+017F (Latin-1 and Latin Extended-A, Turkish among them) every code unit
    // is a character of its own, but for CR LF; the segmenter's first use costs tens of
    // milliseconds on a phone, so a name like those never makes one.
    if (!/[^\0-\u017f]|\r\n/.test(string)) {
      for (var unit = 1; unit <= string.length; unit++) {
        if (!each(unit)) return;
      }
      return;
    }
    if (typeof Intl === 'object' && Intl['Segmenter']) {
      var segmenter = new Intl['Segmenter'](undefined, { 'granularity': 'grapheme' });
      var parts = segmenter['segment'](string)[Symbol.iterator]();
      for (var part = parts.next(); !part.done; part = parts.next()) {
        if (!each(part.value['index'] + part.value['segment'].length)) return;
      }
      return;
    }
    // Without it, code points: a surrogate pair stays whole.
    for (var end = 0; end < string.length;) {
      var pair = string.charCodeAt(end) >> 10 === 0x36 && string.charCodeAt(end + 1) >> 10 === 0x37;
      end += pair ? 2 : 1;
      if (!each(end)) return;
    }
  },
  web_first_characters__deps: ['$Emval', '$webEachCharacterEnd'],
  web_first_characters: function (text, count) {
    var string = Emval.toValue(text);
    var end = 0;
    var taken = 0;
    if (count > 0) {
      webEachCharacterEnd(string, function (next) {
        end = next;
        return ++taken < count;
      });
    }
    return Emval.toHandle(string.slice(0, end));
  },
  web_character_count__deps: ['$Emval', '$webEachCharacterEnd'],
  web_character_count: function (text) {
    var count = 0;
    webEachCharacterEnd(Emval.toValue(text), function () {
      count++;
      return true;
    });
    return count;
  },
});
