// The conditions the bench measures in: a mid-range phone's CPU (4x slower) on a slow
// line (1.6 Mbit/s down, 150 ms).
export const conditions = 'CPU 4x slower, 1.6 Mbit/s, 150 ms';
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

export async function throttle(page, { cpu = 4, network = true } = {}) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', slowNetwork);
  }
  return cdp;
}
