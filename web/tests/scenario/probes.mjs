// Functions the play-through runs inside the page (each is sent as source, so each
// stands alone). Classic WebDriver cannot add a script before the page's own, so the
// recorders go in once the menu is up, and again after a reload; only the policy's
// reports are recorded from the first byte, by a script the test's site puts ahead
// of the page's own (site.mjs).

// Every report of the page's policy, from before the page's first stylesheet, font or
// script on.
export function recordPolicyViolations() {
  window.__policyViolations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.__policyViolations.push(
      `policy: ${event.effectiveDirective || event.violatedDirective} refused ${event.blockedURI}`);
  });
}

// Records, from now on, what the player could not see: script errors, each buffer
// the game starts (its length tells the clip), whether it was stopped and whether its
// audio ran, how often the audio was asked to resume, every change of the clock label
// and every press of a control, each with its moment. The game's audio context is kept
// from its first buffer on.
export function installRecorders() {
  if (window.__played) return;
  const record = { errors: [], starts: [], resumes: 0, ticks: [], taps: [], buzzes: [] };
  window.__played = record;
  // Every buzz the page asks for, in engines with vibration and without (where the
  // page asks only once it sees the method).
  Object.defineProperty(navigator, 'vibrate', {
    configurable: true,
    value: (milliseconds) => { record.buzzes.push(milliseconds); return true; },
  });
  addEventListener('error', (event) => record.errors.push(`error: ${event.message}`));
  addEventListener('unhandledrejection', (event) => record.errors.push(`rejection: ${event.reason}`));
  const consoleError = console.error;
  console.error = (...args) => {
    record.errors.push(`console: ${args.join(' ')}`);
    consoleError.apply(console, args);
  };
  if (typeof AudioContext !== 'undefined') {
    const { resume } = AudioContext.prototype;
    AudioContext.prototype.resume = function (...args) {
      record.resumes += 1;
      return resume.apply(this, args);
    };
  }
  if (typeof AudioBufferSourceNode !== 'undefined') {
    const { start, stop } = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function (...args) {
      record.context = this.context;
      record.starts.push({
        node: this, duration: this.buffer?.duration ?? 0, stopped: false, running: this.context.state === 'running',
      });
      return start.apply(this, args);
    };
    AudioBufferSourceNode.prototype.stop = function (...args) {
      const entry = record.starts.find((candidate) => candidate.node === this);
      if (entry) entry.stopped = true;
      return stop.apply(this, args);
    };
  }
  new MutationObserver((mutations) => {
    const now = performance.now();
    for (const mutation of mutations) {
      // The text each change put in, not the label's text by now: ticks that ran
      // together arrive together.
      if (!mutation.target.closest?.('[data-field="time_text"]')) continue;
      const text = [...mutation.addedNodes].map((node) => node.textContent).join('');
      record.ticks.push({ t: now, text });
    }
  }).observe(document.body, { subtree: true, childList: true });
  // Capture on the document runs before the game's own listener: the moment of the tap.
  document.addEventListener('click', (event) => {
    const control = event.target.closest?.('[data-op]');
    if (control) record.taps.push({ t: performance.now(), op: control.dataset.op });
  }, true);
}

// The errors include the policy's reports since the page began.
export function recorded() {
  const { errors, starts, resumes, ticks, taps, buzzes } = window.__played;
  const violations = window.__policyViolations ?? ['the policy\'s reports were not recorded from the first byte'];
  return {
    errors: [...errors, ...violations],
    starts: starts.map(({ duration, stopped, running }) => ({ duration, stopped, running })),
    resumes,
    ticks,
    taps,
    buzzes,
    now: performance.now(),
  };
}

// Suspends the game's audio as the system does for a call or an alarm; says whether it
// ran until then (without a sound device it never does).
export async function suspendAudio() {
  const { context } = window.__played;
  if (context?.state !== 'running') return false;
  await context.suspend();
  return true;
}

// Decodes every clip the layout names in an audio context of its own: name -> length
// in seconds, or the error's text where the engine cannot decode it.
export async function decodeClips() {
  const context = new AudioContext();
  const lengths = {};
  for (const element of document.querySelectorAll('[data-src]')) {
    try {
      const bytes = await (await fetch(element.dataset.src)).arrayBuffer();
      lengths[element.dataset.field] = (await context.decodeAudioData(bytes)).duration;
    } catch (error) {
      lengths[element.dataset.field] = `${error.name}: ${error.message}`;
    }
  }
  await context.close();
  return lengths;
}

// As a player reads it: without the invisible marks that isolate a team name.
export function textOf(selector) {
  return document.querySelector(selector)?.textContent.replace(/[\u2066-\u2069]/g, '') ?? null;
}

export function storedSettings() {
  return Object.fromEntries(['sure', 'pas', 'atakimi', 'btakimi'].map((key) => [key, localStorage.getItem(key)]));
}

export function backgroundOf(selector) {
  return getComputedStyle(document.querySelector(selector)).backgroundColor;
}

// Whether an image has loaded, decodes and takes room on the screen.
export async function pictureShows(selector) {
  const image = document.querySelector(selector);
  try {
    await image.decode();
  } catch {
    return false;
  }
  const box = image.getBoundingClientRect();
  return box.width > 40 && box.height > 40;
}

// Keeps the main thread busy, as a slow phone or a long task would; returns when it stopped.
export function busyFor(milliseconds) {
  const end = performance.now() + milliseconds;
  while (performance.now() < end) { /* busy */ }
  return performance.now();
}

export function paragraphsOf(selector) {
  return [...document.querySelectorAll(selector)].map((paragraph) => paragraph.textContent.replace(/\s+/g, ' '));
}

export function optionsOf(selector) {
  return [...document.querySelector(selector).options].map((option) => option.textContent);
}

export function viewport() {
  return { width: innerWidth, height: innerHeight, language: navigator.language };
}

// Tries what the page's own policy forbids: an inline script, an inline style, a
// picture from another origin and code made from a string. Gives the policy the page
// carries, whether each took effect, and the directives the browser cited in its
// securitypolicyviolation events. (It waits task by task, not on a timer, which a
// test may have stopped.)
export async function policyInForce() {
  const policy = document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? null;
  const cited = new Set();
  const cite = (event) => cited.add((event.effectiveDirective || event.violatedDirective).replace(/-(elem|attr)$/, ''));
  document.addEventListener('securitypolicyviolation', cite);
  const script = document.createElement('script');
  script.textContent = 'window.__inlineScriptRan = true;';
  document.body.append(script);
  const styled = document.createElement('p');
  styled.setAttribute('style', 'color: rgb(1, 2, 3)');
  document.body.append(styled);
  const picture = new Image();
  let pictureLoaded = false;
  picture.onload = () => { pictureLoaded = true; };
  picture.src = 'https://example.invalid/picture.png';
  // In a task of its own: a driver's own evaluation may make code from strings.
  const inTask = (step) => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve(step());
    channel.port2.postMessage(null);
  });
  const evalRan = await inTask(() => {
    try {
      return (0, eval)('true');
    } catch {
      return false;  // refused, as it should be
    }
  });
  const nextTask = () => inTask(() => {});
  for (let task = 0; task < 2000 && cited.size < 3; task += 1) await nextTask();
  document.removeEventListener('securitypolicyviolation', cite);
  const took = {
    script: window.__inlineScriptRan === true,
    style: getComputedStyle(styled).color === 'rgb(1, 2, 3)',
    picture: pictureLoaded,
    eval: evalRan,
  };
  script.remove();
  styled.remove();
  return { policy, took, cited: [...cited].sort() };
}

// The point shown for a moment: its text, and how visible it is now (0 when gone).
export function pointFlash() {
  const flash = document.querySelector('[data-screen="oyun"] [data-field="puan_flas"]');
  return { text: flash.textContent.replace(/[\u2066-\u2069]/g, ''), opacity: Number(getComputedStyle(flash).opacity) };
}

// The clock's look: whether the game marks its last seconds, and its colour.
export function clockLook(selector) {
  const clock = document.querySelector(selector);
  const marker = document.querySelector('[data-screen="oyun"] [data-field="son_saniyeler"]');
  return { warning: !marker.hidden, color: getComputedStyle(clock).color };
}

// Whether the control is on the page and takes taps: nothing around it is arming.
export function armed(selector) {
  const control = document.querySelector(`[data-screen]:not([hidden]) ${selector}, [data-ad] ${selector}`);
  return control !== null && control.closest('[data-arming]') === null;
}

// What a turn needs in sight and within reach, and what the hand-over between turns does.
export const turnParts = [
  '[data-field="time_text"]', '[data-field="team_name"]', '[data-field="pas_isim"]', '[data-field="stopButton"]',
  '[data-op="pas"]', '[data-op="dogru"]', '[data-field="randomImage"]', '[data-field="film_isim"]',
];
export const handOverParts = ['[data-field="time_text"]', '[data-field="team_name"]', '[data-field="pas_isim"]', '[data-op="GameStart"]'];

// For each selector on the game screen: whether it lies wholly on screen and a finger at
// its centre reaches it (nothing painted over it).
export function reachedAtCentre(selectors) {
  const screen = document.querySelector('[data-screen="oyun"]');
  return Object.fromEntries(selectors.map((selector) => {
    const element = screen.querySelector(selector);
    const box = element.getBoundingClientRect();
    const onScreen = box.width > 0 && box.top >= 0 && box.left >= 0 &&
      box.bottom <= innerHeight + 0.5 && box.right <= innerWidth + 0.5;
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    const reached = hit !== null && (element === hit || element.contains(hit));
    return [selector, onScreen && reached ? 'reached' : `${onScreen ? 'covered by' : 'off screen,'} ${hit?.outerHTML.slice(0, 60)}`];
  }));
}
