// The play-through's driver for WebKit: Debian's WebKitGTK MiniBrowser, driven
// through WebKitWebDriver by selenium-webdriver, on an Xvfb display of its own. The
// process locale decides what the browser reports as its language: "C.UTF-8" (as on
// many servers and containers) makes it "C", which is no language tag at all.
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { promisify } from 'node:util';
import { Builder, By } from 'selenium-webdriver';

// Debian keeps it in the architecture's library folder.
const miniBrowser = fs.readdirSync('/usr/lib')
  .map((folder) => path.join('/usr/lib', folder, 'webkit2gtk-4.1', 'MiniBrowser'))
  .find((file) => fs.existsSync(file));
const phone = { width: 390, height: 844, scale: 3 };

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer().once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Xvfb picks a free display itself and says which on the descriptor it is given.
async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1280x2800x24'],
    { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    xvfb.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
    xvfb.stdio[3].once('data', (data) => resolve(`:${String(data).trim()}`));
  });
  return { xvfb, display };
}

// MiniBrowser's toolbar would hold its window wider than a phone: this GTK style lets
// it shrink. GTK reads it from the configuration folder, the page never sees it.
function browserHome() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'webkit-play-'));
  fs.mkdirSync(path.join(home, 'gtk-3.0'));
  fs.writeFileSync(path.join(home, 'gtk-3.0', 'gtk.css'), '* { min-width: 0; padding: 0; }\n');
  return home;
}

// The environment that gives the browser this locale; one not installed on the machine
// is compiled from Debian's locale sources into the folder given.
async function localeEnvironment(locale, folder) {
  const environment = { LANG: locale, LC_ALL: locale };
  const installed = (await promisify(execFile)('locale', ['-a'])).stdout.split('\n');
  if (installed.includes(locale.replace('UTF-8', 'utf8'))) return environment;
  const [name, charmap] = locale.split('.');
  await promisify(execFile)('localedef', ['-i', name, '-f', charmap, path.join(folder, locale)]);
  return { ...environment, LOCPATH: folder };
}

async function untilServing(port) {
  for (let attempt = 0; attempt < 100; attempt += 1) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/status`)).ok) return;
    } catch { /* not listening yet */ }
    await sleep(50);
  }
  throw new Error('WebKitWebDriver did not start');
}

// WebKitWebDriver on a display of its own, in the given locale; stop() ends them both.
async function startDriverServer(locale) {
  const { xvfb, display } = await startDisplay();
  const home = browserHome();
  const port = await freePort();
  const environment = {
    ...process.env,
    ...await localeEnvironment(locale, home),
    DISPLAY: display,
    XDG_CONFIG_HOME: home,
    GDK_SCALE: String(phone.scale),
  };
  delete environment.LANGUAGE;
  const server = spawn('WebKitWebDriver', [`--port=${port}`], { env: environment, stdio: 'ignore' });
  const kill = () => {
    server.kill();
    xvfb.kill();
  };
  process.once('exit', kill);
  await untilServing(port);
  return {
    url: `http://127.0.0.1:${port}`,
    home,
    stop: () => {
      kill();
      process.off('exit', kill);
      fs.rmSync(home, { recursive: true, force: true });
    },
  };
}

// The play-through's driver over a Selenium session.
function playerDriver(driver, stop, toolbar) {
  // Opening a screen puts a fresh copy of its section in place, so an element found a
  // moment before may be gone: such a question is asked again of the new one.
  const fresh = async (selector, question) => {
    for (;;) {
      const [element] = await driver.findElements(By.css(selector));
      try {
        return await question(element);
      } catch (error) {
        if (error.name !== 'StaleElementReferenceError') throw error;
      }
    }
  };
  const find = async (selector) => {
    await driver.wait(() => fresh(selector, async (element) => element && element.isDisplayed()), 10_000,
      `${selector} shows`);
    return driver.findElement(By.css(selector));
  };
  return {
    goto: (url) => driver.get(url),
    reload: () => driver.navigate().refresh(),
    tap: async (selector) => (await find(selector)).click(),
    // Two presses where the pointer rests, at the control's centre, `gapMs` apart.
    doubleTap: async (selector, gapMs = 0) => {
      const origin = await find(selector);
      await driver.actions().move({ origin }).press().release().pause(gapMs).press().release().perform();
    },
    select: async (selector, index) => (await find(`${selector} option:nth-child(${index + 1})`)).click(),
    // WebKit hands the keys on to the page after it has answered.
    fill: async (selector, text) => {
      const element = await find(selector);
      await element.clear();
      await element.sendKeys(text);
      await driver.wait(async () => await element.getProperty('value') === text, 10_000, `${selector} holds ${text}`);
    },
    shown: (selector) => fresh(selector, async (element) => (element ? element.isDisplayed() : false)),
    evaluate: (fn, argument) => driver.executeScript(`return (${fn})(arguments[0]);`, argument),
    screenshot: async (file) => {
      await driver.executeAsyncScript('requestAnimationFrame(() => requestAnimationFrame(arguments[0]));');
      fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64'));
    },
    errors: () => [],
    resize: (width, height) => driver.manage().window().setRect({ width, height: height + toolbar }),
    close: async () => {
      await driver.quit();
      stop();
    },
  };
}

// The browser's settings (WebKitSettings), from a file MiniBrowser reads at its start.
function settingsFile(home, settings) {
  const file = path.join(home, 'MiniBrowser.ini');
  const lines = Object.entries(settings).map(([name, value]) => `${name}=${value}`);
  fs.writeFileSync(file, ['[websettings]', ...lines, ''].join('\n'));
  return file;
}

// `defaultFontSize`: the browser's default font size in px (16 unless the player sets it).
export async function launchWebKit({ locale, defaultFontSize }) {
  const server = await startDriverServer(locale);
  const args = ['--automation'];
  if (defaultFontSize) args.push(`--config=${settingsFile(server.home, { 'default-font-size': defaultFontSize })}`);
  const driver = await new Builder().usingServer(server.url).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: miniBrowser, args },
  }).build();
  // The window holds the toolbar too: the page gets the phone's size.
  await driver.manage().window().setRect({ width: phone.width, height: phone.height });
  const toolbar = await driver.executeScript('return outerHeight - innerHeight');
  await driver.manage().window().setRect({ width: phone.width, height: phone.height + toolbar });
  return playerDriver(driver, server.stop, toolbar);
}
