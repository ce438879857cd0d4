// Decodes an MP3 file and reports what the checks need.
import { readFileSync } from 'node:fs';
import { MPEGDecoder } from 'mpg123-decoder';

// Channel mode of the first MPEG audio frame (after any ID3v2 tag): 3 is mono.
function channelMode(bytes) {
  let at = 0;
  if (bytes[0] === 0x49 && bytes[1] === 0x44 && bytes[2] === 0x33) {
    at = 10 + ((bytes[6] << 21) | (bytes[7] << 14) | (bytes[8] << 7) | bytes[9]);
  }
  while (at + 3 < bytes.length && !(bytes[at] === 0xff && (bytes[at + 1] & 0xe0) === 0xe0)) at++;
  return bytes[at + 3] >> 6;
}

export async function decodeMp3(path) {
  const bytes = readFileSync(path);
  const decoder = new MPEGDecoder();
  await decoder.ready;
  try {
    const { channelData, samplesDecoded, sampleRate, errors } = decoder.decode(bytes);
    let peak = 0;
    for (const channel of channelData) for (const v of channel) peak = Math.max(peak, Math.abs(v));
    return { seconds: samplesDecoded / sampleRate, peak, errors, mono: channelMode(bytes) === 3 };
  } finally {
    decoder.free();
  }
}
