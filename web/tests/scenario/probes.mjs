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

// Everything a player meets on top, as parts: each control and field, each text, each
// picture. A control lies wholly on screen (once the box it scrolls in is scrolled to
// it) and a finger at its centre reaches it, as one does a text or picture at the
// centre of what shows of it; no part overlaps another (a text by the middle of its
// lines, where its letters are); a text that cuts itself off (a clamped name) keeps its
// ellipsis inside its box; a list shows its whole choice. What a dialog covering the
// screen hides (the pause, the ad) is not met.
export function layoutFaults() {
  const faults = [];
  const controlKinds = 'button, a, input, select';
  const nameOf = (element) => {
    if (!element) return 'nothing';
    const key = element.dataset?.op ?? element.dataset?.field ?? element.dataset?.ad;
    if (key) return key;
    const words = element.textContent.replace(/[\u2066-\u2069]/g, '').trim().replace(/\s+/g, ' ').slice(0, 24);
    return words ? `"${words}"` : `${element.tagName.toLowerCase()}.${element.classList[0] ?? ''}`;
  };
  const covering = [...document.querySelectorAll('[data-modal]')].some((dialog) => {
    const box = dialog.getBoundingClientRect();
    return dialog.checkVisibility() && box.width * box.height >= 0.95 * innerWidth * innerHeight;
  });
  const met = (element) => element.checkVisibility({ opacityProperty: true, visibilityProperty: true })
    && !(covering && element.closest('[inert]'));
  const clips = (element) => getComputedStyle(element).overflowX !== 'visible' || getComputedStyle(element).overflowY !== 'visible';
  const clipped = (element, rect, self) => {
    let [left, top, right, bottom] = [rect.left, rect.top, rect.right, rect.bottom];
    for (let up = self ? element : element.parentElement; up; up = up.parentElement) {
      if (!clips(up)) continue;
      const clip = up.getBoundingClientRect();
      [left, top, right, bottom] = [Math.max(left, clip.left), Math.max(top, clip.top), Math.min(right, clip.right), Math.min(bottom, clip.bottom)];
    }
    return { left, top, right, bottom };
  };
  const shows = (rect) => rect.right - rect.left >= 2 && rect.bottom - rect.top >= 2;
  // A text's lines, each cut to the middle 80 % of its em box; content drawn by ::before
  // (the clock's "Hazır?") by the element's box.
  const linesOf = (element) => {
    const size = parseFloat(getComputedStyle(element).fontSize);
    const lines = [];
    for (const node of element.childNodes) {
      if (node.nodeType !== Node.TEXT_NODE || !node.textContent.replace(/[\u2066-\u2069]/g, '').trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const rect of range.getClientRects()) {
        const middle = (rect.top + rect.bottom) / 2;
        lines.push({ left: rect.left, right: rect.right, top: middle - 0.4 * size, bottom: middle + 0.4 * size });
      }
    }
    const before = getComputedStyle(element, '::before').content;
    if (!lines.length && !element.children.length && before !== 'none' && before !== 'normal') lines.push(element.getBoundingClientRect());
    return lines;
  };

  const parts = [];
  for (const element of document.body.querySelectorAll('*')) {
    if (element.closest('svg, option, audio, script') || !met(element)) continue;
    const control = element.matches(controlKinds);
    if (!control && element.parentElement.closest(controlKinds)) continue;
    const box = element.getBoundingClientRect();
    const rects = control || element.tagName === 'IMG' ? [box] : linesOf(element);
    if (shows(box) && rects.some(shows)) parts.push({ element, control, rects });
  }

  // Overlaps, as the screen is now.
  for (let i = 0; i < parts.length; i += 1) {
    for (let j = i + 1; j < parts.length; j += 1) {
      const [a, b] = [parts[i], parts[j]];
      if (a.element.contains(b.element) || b.element.contains(a.element)) continue;
      const seenA = a.rects.map((rect) => clipped(a.element, rect, !a.control)).filter(shows);
      const seenB = b.rects.map((rect) => clipped(b.element, rect, !b.control)).filter(shows);
      const overlap = seenA.some((r) => seenB.some((s) =>
        Math.min(r.right, s.right) - Math.max(r.left, s.left) > 1 && Math.min(r.bottom, s.bottom) - Math.max(r.top, s.top) > 1));
      if (overlap) faults.push(`${nameOf(a.element)} overlaps ${nameOf(b.element)}`);
    }
  }

  // Each part reached, scrolled to where it scrolls; the scroll put back after.
  const scrolled = [...document.querySelectorAll('*')].filter((element) => element.scrollTop || element.scrollLeft)
    .map((element) => [element, element.scrollTop, element.scrollLeft]);
  for (const { element, control } of parts) {
    if (element.closest('[inert]') || getComputedStyle(element).pointerEvents === 'none') continue;
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = element.getBoundingClientRect();
    const rects = control || element.tagName === 'IMG' ? [box] : linesOf(element);
    const seenRects = rects.map((rect) => clipped(element, rect, !control)).filter(shows);
    if (control) {
      const seen = seenRects[0];
      const inside = seen && box.left >= -0.5 && box.top >= -0.5 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5
        && seen.left <= box.left + 0.5 && seen.top <= box.top + 0.5 && seen.right >= box.right - 0.5 && seen.bottom >= box.bottom - 0.5;
      if (!inside) {
        faults.push(`${nameOf(element)} is not wholly on screen`);
        continue;
      }
    }
    const at = seenRects[Math.floor(seenRects.length / 2)];
    if (!at) continue;
    const [x, y] = [Math.max(0, Math.min(innerWidth - 1, (at.left + at.right) / 2)), Math.max(0, Math.min(innerHeight - 1, (at.top + at.bottom) / 2))];
    const hit = document.elementFromPoint(x, y);
    if (!hit || !(element === hit || element.contains(hit))) faults.push(`${nameOf(element)} is covered by ${nameOf(hit)}`);
  }
  for (const element of document.querySelectorAll('*')) {
    if (element.scrollTop || element.scrollLeft) [element.scrollTop, element.scrollLeft] = [0, 0];
  }
  for (const [element, top, left] of scrolled) [element.scrollTop, element.scrollLeft] = [top, left];

  // Texts cut at their side (what runs past the content box shows in the end padding, and
  // no further), lists' choices cut under their arrow.
  for (const { element, control } of parts) {
    const past = element.scrollWidth - element.clientWidth;
    if (!control && clips(element) && past > parseFloat(getComputedStyle(element).paddingInlineEnd) + 1) {
      faults.push(`${nameOf(element)} runs out of its box at the side (${element.scrollWidth} px in ${element.clientWidth} px)`);
    }
    if (element.tagName === 'SELECT') {
      const style = getComputedStyle(element);
      const context = document.createElement('canvas').getContext('2d');
      context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const choice = element.selectedOptions[0]?.textContent ?? '';
      const width = context.measureText(choice).width;
      const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      if (width > room + 0.5) faults.push(`${nameOf(element)} shows "${choice}" (${Math.ceil(width)} px) in ${Math.floor(room)} px`);
    }
  }
  return faults;
}
