#pragma once
// The strict rule's tests, each ending the run with its own wrong answer (rejections.h) or
// returning when it passes:
// - an end lies on the boundary: on some edge between its vertices (|cross| < Epsilon and
//   the projection within the edge), or the same point as one of them;
// - a cut has length, meets no edge but within the same point of its ends (no proper
//   crossing, no vertex in its band strictly between its ends), and its middle lies
//   strictly inside the polygon;
// - two cuts meet nowhere but at a common end, tested both ways so that their order never
//   changes the verdict.
// Then K - 1 cuts divide the polygon into exactly K pieces. 80-bit arithmetic, no heap.
namespace checker {

void TestEndOnBoundary(int end, int cut);
void TestCutInside(int cut);
void TestStrictPair(int first, int second);

}  // namespace checker
