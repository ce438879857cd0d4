// The JavaScript half of JsSharePicture.h, linked with --js-library: the lines drawn on a
// canvas of the page (no network, the page's own fonts), made a PNG file, and handed to
// the device's sharing where it takes files, or saved as a download where it does not.
mergeInto(LibraryManager.library, {
  web_share_picture__deps: ['$Emval'],
  web_share_picture: function (title, lines) {
    var heading = Emval.toValue(title);
    var rows = Emval.toValue(lines);
    var width = 720;
    var pad = 40;
    var scale = 2;
    var probe = document.createElement('canvas').getContext('2d');
    probe.font = '600 22px system-ui, sans-serif';
    // Each line broken at its spaces to the picture's width.
    var wrapped = [];
    rows.forEach(function (row) {
      var line = '';
      row.split(' ').forEach(function (word) {
        var longer = line ? line + ' ' + word : word;
        if (line && probe.measureText(longer).width > width - 2 * pad) {
          wrapped.push(line);
          line = word;
        } else {
          line = longer;
        }
      });
      wrapped.push(line);
    });
    var height = pad * 2 + 64 + wrapped.length * 32;
    var canvas = document.createElement('canvas');
    canvas.width = width * scale;
    canvas.height = height * scale;
    var paint = canvas.getContext('2d');
    paint.scale(scale, scale);
    paint.fillStyle = '#2b1055';
    paint.fillRect(0, 0, width, height);
    paint.fillStyle = '#ffc83d';
    paint.font = '800 30px Nunito, system-ui, sans-serif';
    paint.fillText(heading, pad, pad + 30, width - 2 * pad);
    paint.fillStyle = '#ffffff';
    paint.font = probe.font;
    wrapped.forEach(function (line, at) { paint.fillText(line, pad, pad + 88 + at * 32); });
    canvas.toBlob(function (blob) {
      if (!blob) return;
      var name = 'film-tahmin.png';
      var file = new File([blob], name, { type: 'image/png' });
      var data = { 'files': [file], 'title': heading };
      if (navigator['canShare'] && navigator['canShare'](data)) {
        navigator['share'](data)['catch'](function () {});  // the player may think better of it
        return;
      }
      // A link out of the document: its click is the page's, for no listener of taps.
      var address = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = address;
      link.download = name;
      link.click();
      setTimeout(function () { URL.revokeObjectURL(address); }, 60000);
    }, 'image/png');
  },
});
