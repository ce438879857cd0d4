// A script for the page, run before its own (page.addInitScript): what the page plays.
// Records every buffer source the page starts (by the clip it plays), when, and whether
// it was stopped, the audio contexts it made, and how many clips have decoded.
export function recordAudio() {
  const clipOf = new WeakMap();  // fetched bytes, then their decoded buffer -> clip name
  window.__audio = { played: [], contexts: [], decoded: 0 };
  const { arrayBuffer } = Response.prototype;
  Response.prototype.arrayBuffer = async function (...args) {
    const bytes = await arrayBuffer.apply(this, args);
    const name = this.url.match(/([^/]+)\.mp3$/)?.[1];
    if (name) clipOf.set(bytes, name);
    return bytes;
  };
  const { decodeAudioData } = BaseAudioContext.prototype;
  BaseAudioContext.prototype.decodeAudioData = function (bytes, ...args) {
    const name = clipOf.get(bytes);  // decoding detaches the bytes
    return decodeAudioData.call(this, bytes, ...args).then((buffer) => {
      clipOf.set(buffer, name);
      window.__audio.decoded += 1;
      return buffer;
    });
  };
  const { start, stop } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.__audio.played.push({
      node: this, clip: clipOf.get(this.buffer), stopped: false, running: this.context.state === 'running',
      at: performance.now(),
    });
    return start.apply(this, args);
  };
  AudioBufferSourceNode.prototype.stop = function (...args) {
    const entry = window.__audio.played.find((candidate) => candidate.node === this);
    if (entry) entry.stopped = true;
    return stop.apply(this, args);
  };
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...args) {
      super(...args);
      window.__audio.contexts.push(this);
    }
  };
}
