// What a tap costs the page's main thread, from a Chromium trace of taps: the time its
// tasks spend in script, style, layout and paint between the touch and the frame that
// followed (the page marks both: taps.mjs), on average per tap. Each event counts its
// own time, without the events inside it.
const categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8.execute'];

const kinds = [
  ['style', /^(UpdateLayoutTree|RecalculateStyles|ParseAuthorStyleSheet)$/],
  ['layout', /^(Layout|UpdateLayout)$/],
  ['paint', /^(PrePaint|Paint|Layerize|UpdateLayer|CompositeLayers|Commit|PaintImage|Decode Image|ImageDecodeTask)$/],
  ['script', /^(EventDispatch|FunctionCall|TimerFire|FireAnimationFrame|RunMicrotasks|EvaluateScript|v8\.|V8\.|MinorGC|MajorGC|BlinkGC)/],
];
const kindOf = (name) => kinds.find(([, pattern]) => pattern.test(name))?.[0] ?? 'other';

// The renderer main thread that drew the page at `url`.
function mainThread(events, url) {
  const started = events.find((event) => event.name === 'TracingStartedInBrowser');
  const frame = started?.args.data.frames.find((candidate) => candidate.url?.startsWith(url));
  const pid = frame?.processId;
  const thread = events.find((event) => event.pid === pid && event.name === 'thread_name'
    && event.args.name === 'CrRendererMain');
  if (!thread) throw new Error(`no main thread for ${url} in the trace`);
  return { pid, tid: thread.tid };
}

// Each complete event's own time, by kind, within the windows.
function ownTimes(events, windows) {
  const totals = { script: 0, style: 0, layout: 0, paint: 0, other: 0 };
  const inWindow = (ts) => windows.some(([from, to]) => ts >= from && ts <= to);
  const complete = events.filter((event) => event.ph === 'X' && inWindow(event.ts))
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const open = [];
  for (const event of complete) {
    while (open.length > 0 && open.at(-1).ts + open.at(-1).dur <= event.ts) open.pop();
    const parent = open.at(-1);
    if (parent) totals[kindOf(parent.name)] -= event.dur;
    totals[kindOf(event.name)] += event.dur;
    open.push(event);
  }
  return totals;
}

// Milliseconds per tap, by kind, of `taps` (an async function that taps the page).
export async function tapCost(browser, page, url, taps) {
  await browser.startTracing(page, { categories });
  const count = await taps();
  const trace = JSON.parse((await browser.stopTracing()).toString());
  const events = trace.traceEvents ?? trace;
  const { pid, tid } = mainThread(events, url);
  const own = events.filter((event) => event.pid === pid && event.tid === tid);
  const marks = (name) => own.filter((event) => event.name === name).map((event) => event.ts);
  const touches = marks('bench-touch');
  const frames = marks('bench-presented');
  // From a little before the touch's listener (the event's own dispatch) to its frame;
  // a touch that no frame of a measured tap followed (a turn's start) counts not.
  const windows = touches.flatMap((touch, index) => {
    const frame = frames.find((at) => at > touch);
    const next = touches[index + 1] ?? Infinity;
    return frame !== undefined && frame < next ? [[touch - 2000, frame]] : [];
  });
  const totals = ownTimes(own, windows);
  return Object.fromEntries(Object.entries(totals).map(([kind, us]) => [kind, us / 1000 / count]));
}
