// Debian's Chromium, with the flags it needs on a closed network.
export const launchOptions = {
  executablePath: '/usr/bin/chromium',
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
};
