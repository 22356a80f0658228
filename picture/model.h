#pragma once
// The picture's model: what the checker read and decided in one run, copied out of the
// verification's decision record after the run ended. Every value is the
// checker's own 80-bit value; nothing here judges anything. Built on the heap: the picture
// tool is not the checker's run path.
#include <optional>
#include <string>
#include <vector>

#include "checker/decision_record.h"
#include "geometry/point.h"
#include "picture/draw_point.h"
#include "picture/verdict_kind.h"
#include "picture/words.h"

namespace picture {

struct CutEndSeen {
  geometry::Point point;
  int edge = 0;                // the last edge whose line holds the end; 0: none
  long double absCross = 0;    // |cross| against that edge, or against the nearest line when none
  int nearestEdge = 0;         // for an end on no line: the edge of the smallest |cross|
};

struct CutSeen {
  int number = 0;
  CutEndSeen ends[2];
  int endsRead = 0;            // 1: only end 1 was read whole; 2: the cut is complete
};

// The test that decided a wrong answer, as the verification recorded it (Nothing for every
// other ending), with the values it used.
struct Decision {
  checker::Failure kind = checker::Failure::Nothing;
  int end = 0;
  int cut = 0;
  int first = 0;
  int second = 0;
  int edge = 0;
  int vertex = 0;
  long double d1 = 0;
  long double d2 = 0;
  DrawPoint meeting{};  // the record's, for the failures that name one (decision_record.h)
};

struct Piece {
  std::vector<DrawPoint> outline;  // counter-clockwise
  long double area = 0;
  DrawPoint labelAt{};  // the inside point farthest from the piece's boundary
};

struct PictureModel {
  VerdictKind verdict = VerdictKind::CheckerFailure;
  std::string description;  // code page 866, as the console shows it
  std::string comment;      // code page 866

  checklib::Language language = checklib::Language::Russian;  // of every text: the run's own
  bool strict = false;      // judged by the strict rule
  bool testRead = false;    // K, N and all vertices were read
  int pieceCount = 0;       // K
  int vertexCount = 0;      // N
  std::vector<geometry::Point> vertices;  // vertex 1 first
  std::vector<CutSeen> cuts;           // the cuts read so far, cut 1 first
  int pairsTested = 0;                 // pairs (i, j) in test order, the deciding one included
  Decision decision;

  // Shown only for an accepted answer whose pieces are well defined.
  bool piecesShown = false;
  std::string piecesNote;   // why they are not shown, in the legends' language
  std::vector<Piece> pieces;
  long double polygonArea = 0;
  long double share = 0;    // the fair share: polygon area / K
};

}  // namespace picture
