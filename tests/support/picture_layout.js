// Run by picture_layout_test in headless Chromium, inside a page of iframes, one picture
// each: reads every text's box as the browser laid it out (getBBox) and writes one line per
// picture into <pre id="results">: "ok <picture> <texts>" or "fault <picture>: <what>".
//
// A picture's texts: no two overlap; no label overlaps a mark (a vertex, a cut's ring or
// arrowhead, a mark of the fault) or a drawn line (an edge, a cut, the fault's lines, a
// leader) but those of what it labels; every title and legend line lies within the width;
// every vertex, edge, cut and piece has its label in the drawing or in the key. The faint
// lines of the edges extended are background, not drawn lines. In a report, every heading
// and paragraph lies within the page.
"use strict";

const kSlack = 0.5;  // of a unit: what a box may touch by rounding

function overlaps(a, b) {
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
         b.y + kSlack < a.y + a.height;
}

// Whether the segment meets the inside of the box (shrunk by the slack).
function segmentMeetsBox(x1, y1, x2, y2, box) {
  const left = box.x + kSlack, right = box.x + box.width - kSlack, top = box.y + kSlack, bottom = box.y + box.height - kSlack;
  let low = 0, high = 1;
  const dx = x2 - x1, dy = y2 - y1;
  for (const [direction, room] of [[-dx, x1 - left], [dx, right - x1], [-dy, y1 - top], [dy, bottom - y1]]) {
    if (direction === 0) {
      if (room <= 0) return false;
      continue;
    }
    const t = room / direction;
    if (direction < 0) low = Math.max(low, t);
    else high = Math.min(high, t);
    if (!(low < high)) return false;
  }
  return true;
}

function inside(point, triangle) {
  const side = (p, q, r) => (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
  const s = [0, 1, 2].map((i) => side(triangle[i], triangle[(i + 1) % 3], point));
  return (s[0] >= 0 && s[1] >= 0 && s[2] >= 0) || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0);
}

function triangleMeetsBox(triangle, box) {
  for (let i = 0; i < 3; ++i) {
    const [a, b] = [triangle[i], triangle[(i + 1) % 3]];
    if (segmentMeetsBox(a[0], a[1], b[0], b[1], box)) return true;
  }
  return inside([box.x + box.width / 2, box.y + box.height / 2], triangle);
}

function number(element, name) { return parseFloat(element.getAttribute(name)); }
function classes(element) { return (element.getAttribute("class") || "").split(/\s+/); }

// The arrowhead a marker draws at a line's second end: its path M0,0 L10,5 L0,10 in a
// 10-unit box, refX 9, scaled to markerWidth times the stroke's width.
function arrowhead(line, svg) {
  const id = (line.getAttribute("marker-end") || "").replace(/^url\(#(.*)\)$/, "$1");
  const marker = id ? svg.querySelector("marker[id='" + id + "']") : null;
  if (!marker) return null;
  const size = number(marker, "markerWidth") * parseFloat(getComputedStyle(line).strokeWidth);
  const x1 = number(line, "x1"), y1 = number(line, "y1"), x2 = number(line, "x2"), y2 = number(line, "y2");
  const length = Math.hypot(x2 - x1, y2 - y1);
  if (length === 0) return null;
  const ux = (x2 - x1) / length, uy = (y2 - y1) / length, scale = size / 10;
  const at = (mx, my) => [x2 + (mx - 9) * scale * ux - (my - 5) * scale * uy, y2 + (mx - 9) * scale * uy + (my - 5) * scale * ux];
  return [at(0, 0), at(10, 5), at(0, 10)];
}

function checkSvg(svg, name, faults) {
  const texts = [...svg.querySelectorAll("text")];
  const width = svg.viewBox.baseVal.width;
  const boxes = texts.map((t) => t.getBBox());
  const label = (t) => t.closest("g.labels") !== null;
  const text = (t) => t.textContent;
  const describe = (t) => "\"" + text(t) + "\" (" + t.getAttribute("class") + ")";

  // What each label may stand on: what it labels.
  const cutLines = [...svg.querySelectorAll("line.cut")];
  const vertices = [...svg.querySelectorAll("circle.vertex")];
  const ringsOfCuts = [...svg.querySelectorAll("circle.cut-start")];
  const own = (t, thing) => {
    const c = classes(t), s = text(t);
    if (thing.leaderOf === t) return true;
    if (c.includes("fault") && thing.fault) return true;
    if (c.includes("cut-label") && c.includes("fault") && thing.faultCut) return true;
    if (c.includes("vertex-label")) return thing.vertex === parseInt(s, 10);
    if (c.includes("edge-label")) return thing.edge === parseInt(s.slice(1), 10);
    if (c.includes("cut-label")) return thing.cut === parseInt(s.slice(1), 10);
    return false;
  };

  const things = [];  // {what, box | segment | triangle, owner fields}
  vertices.forEach((v, i) => {
    const r = number(v, "r");
    things.push({what: "vertex " + (i + 1), vertex: i + 1, box: {x: number(v, "cx") - r, y: number(v, "cy") - r, width: 2 * r, height: 2 * r}});
  });
  ringsOfCuts.forEach((v, i) => {
    const r = number(v, "r");
    things.push({what: "the ring of cut " + (i + 1), cut: i + 1, box: {x: number(v, "cx") - r, y: number(v, "cy") - r, width: 2 * r, height: 2 * r}});
  });
  for (const c of svg.querySelectorAll("circle.fault")) {
    const r = number(c, "r");
    things.push({what: "a mark of the fault", fault: true, box: {x: number(c, "cx") - r, y: number(c, "cy") - r, width: 2 * r, height: 2 * r}});
  }
  for (const line of cutLines) {
    const cut = parseInt(line.getAttribute("data-cut"), 10), fault = classes(line).includes("fault");
    things.push({what: "cut " + cut, cut, fault, segment: [number(line, "x1"), number(line, "y1"), number(line, "x2"), number(line, "y2")]});
    const head = arrowhead(line, svg);
    if (head) things.push({what: "the arrowhead of cut " + cut, cut, fault, triangle: head});
  }
  const polygon = svg.querySelector("polygon.polygon");
  if (polygon) {
    const points = polygon.getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(parseFloat));
    points.forEach((p, i) => {
      const q = points[(i + 1) % points.length];
      if (points.length > 1) things.push({what: "edge " + (i + 1), edge: i + 1, segment: [p[0], p[1], q[0], q[1]]});
    });
  }
  for (const line of svg.querySelectorAll("line.nearest, line.fault, line.leader")) {
    if (classes(line).includes("cut")) continue;
    const thing = {what: "the line " + line.getAttribute("class"), segment: [number(line, "x1"), number(line, "y1"), number(line, "x2"), number(line, "y2")]};
    // The part of a fault cut outside the polygon is that cut's; the earlier cut's line drawn
    // across is no label's.
    if (classes(line).includes("outside")) thing.faultCut = true;
    if (classes(line).includes("leader")) thing.leaderOf = line.nextElementSibling;
    // The nearest edge's line stands for that edge's own.
    if (classes(line).includes("nearest")) thing.edge = parseInt(line.getAttribute("data-edge"), 10);
    things.push(thing);
  }

  texts.forEach((t, i) => {
    const box = boxes[i];
    if (box.x < -kSlack || box.x + box.width > width + kSlack)
      faults.push(name + ": " + describe(t) + " runs past the width, " + box.x.toFixed(1) + " to " + (box.x + box.width).toFixed(1));
    for (let j = i + 1; j < texts.length; ++j)
      if (overlaps(box, boxes[j])) faults.push(name + ": " + describe(t) + " overlaps " + describe(texts[j]));
    if (!label(t)) return;
    for (const thing of things) {
      if (own(t, thing)) continue;
      const hit = thing.box ? overlaps(box, thing.box)
                : thing.segment ? segmentMeetsBox(...thing.segment, box)
                : triangleMeetsBox(thing.triangle, box);
      if (hit) faults.push(name + ": " + describe(t) + " stands on " + thing.what);
    }
  });

  // Every vertex, edge, cut and piece labelled, in the drawing or in the key.
  const labels = texts.filter(label);
  const legend = texts.filter((t) => classes(t).includes("legend")).map(text).join(" ");
  // The key: "[1] c17; [2]-[4] 100 (1 %)" (a wrapped entry joined back at its blank).
  const keyed = new Set();
  let keyedPieces = 0;
  for (const m of legend.matchAll(/\[(\d+)\](?:-\[(\d+)\])? ([^;]*)/g)) {
    const count = m[2] ? parseInt(m[2], 10) - parseInt(m[1], 10) + 1 : 1;
    if (m[3].trim().endsWith("%)")) keyedPieces += count;
    else keyed.add(m[3].trim());
  }
  const shown = (cls, s) => labels.some((t) => classes(t).includes(cls) && text(t) === s) || keyed.has(s);
  vertices.forEach((_, i) => { if (!shown("vertex-label", String(i + 1))) faults.push(name + ": vertex " + (i + 1) + " has no label"); });
  const edges = polygon && vertices.length > 1 ? vertices.length : 0;
  for (let k = 1; k <= edges; ++k) if (!shown("edge-label", "e" + k)) faults.push(name + ": edge " + k + " has no label");
  // Every cut has its ring, the one of a cut whose output ended after its first end too.
  ringsOfCuts.forEach((_, i) => { if (!shown("cut-label", "c" + (i + 1))) faults.push(name + ": cut " + (i + 1) + " has no label"); });
  const pieces = svg.querySelectorAll("polygon.piece").length;
  const pieceLabels = labels.filter((t) => classes(t).includes("piece-label")).length;
  if (pieceLabels + keyedPieces !== pieces) faults.push(name + ": " + pieces + " pieces, " + (pieceLabels + keyedPieces) + " piece labels");
  return texts.length;
}

function checkReport(doc, name, faults) {
  const page = doc.documentElement.clientWidth;
  for (const element of doc.querySelectorAll("h1, h2, p")) {
    const rect = element.getBoundingClientRect();
    if (rect.left < -kSlack || rect.right > page + kSlack || element.scrollWidth > element.clientWidth + 1)
      faults.push(name + ": the " + element.tagName + " \"" + element.textContent.slice(0, 40) + "\" runs past the page");
  }
}

window.addEventListener("load", () => {
  const lines = [];
  for (const frame of document.querySelectorAll("iframe")) {
    const name = frame.getAttribute("data-name");
    const faults = [];
    try {
      const doc = frame.contentDocument;
      const svg = doc.documentElement.tagName === "svg" ? doc.documentElement : doc.querySelector("svg");
      if (!svg) throw new Error("no drawing");
      const count = checkSvg(svg, name, faults);
      if (doc.documentElement.tagName !== "svg") checkReport(doc, name, faults);
      lines.push(faults.length === 0 ? "ok " + name + " " + count : faults.map((f) => "fault " + f).join("\n"));
    } catch (error) {
      lines.push("fault " + name + ": " + error);
    }
  }
  const results = document.createElement("pre");
  results.id = "results";
  results.textContent = "\n" + lines.join("\n") + "\n";
  document.body.appendChild(results);
});
