#pragma once
// The picture's model: what the checker read and decided in one run, copied out of the
// verification's decision record after the run ended. Every value is the
// checker's own 80-bit value; nothing here judges anything. Built on the heap: the picture
// tool is not the checker's run path.
#include <optional>
#include <string>
#include <vector>

#include "geometry/point.h"
#include "picture/draw_point.h"
#include "picture/verdict_kind.h"
#include "picture/words.h"

namespace picture {

struct CutEndSeen {
  plane::Point point;
  int edge = 0;                // the last edge whose line holds the end; 0: none
  long double absCross = 0;    // |cross| against that edge, or against the nearest line when none
  int nearestEdge = 0;         // for an end on no line: the edge of the smallest |cross|
};

struct CutSeen {
  int number = 0;
  CutEndSeen ends[2];
  int endsRead = 0;            // 1: only end 1 was read whole; 2: the cut is complete
};

enum class Deciding {
  Nothing,        // accepted, or no test of the answer decided (bad test, malformed output)
  EndOffPolygon,  // `end` of `cut` lies on no edge's line (strict: on no edge)
  NoLength,       // strict: the ends of `cut` are the same point
  CrossesEdge,    // strict: `cut` crosses edge `edge`
  TouchesVertex,  // strict: vertex `vertex` lies on `cut` between its ends
  Outside,        // strict: the middle of `cut` lies outside the polygon
  AlongBoundary,  // strict: the middle of `cut` lies on edge `edge`
  Coinciding,     // cuts `first` and `second` have the same ends
  Crossing,       // classic: the ends of `second` lie on both sides of the line of `first`;
                  // strict: the two cross each other
  EndOnCut,       // strict: `end` of `cut` (one of `first`, `second`) lies on the other
  Overlapping,    // strict: `first` and `second` lie on one line and share more than an end
};

// A test of one cut (the strict rule's), or of a pair of cuts, decided.
inline bool IsCutFailure(Deciding kind) {
  return kind == Deciding::NoLength || kind == Deciding::CrossesEdge || kind == Deciding::TouchesVertex ||
         kind == Deciding::Outside || kind == Deciding::AlongBoundary;
}
inline bool IsPairFailure(Deciding kind) {
  return kind == Deciding::Coinciding || kind == Deciding::Crossing || kind == Deciding::EndOnCut ||
         kind == Deciding::Overlapping;
}

struct Decision {
  Deciding kind = Deciding::Nothing;
  int end = 0;
  int cut = 0;
  int first = 0;
  int second = 0;
  int edge = 0;
  int vertex = 0;
  long double d1 = 0;
  long double d2 = 0;
};

struct Piece {
  std::vector<DrawPoint> outline;  // counter-clockwise
  long double area = 0;
  DrawPoint labelAt{};
};

struct PictureModel {
  VerdictKind verdict = VerdictKind::CheckerFailure;
  std::string description;  // code page 866, as the console shows it
  std::string comment;      // code page 866

  WordsLanguage language = WordsLanguage::English;  // of the legends and report lines
  bool englishTitle = false;  // the checker's own texts, the title, are English
  bool strict = false;      // judged by the strict rule
  bool testRead = false;    // K, N and all vertices were read
  int pieceCount = 0;       // K
  int vertexCount = 0;      // N
  std::vector<plane::Point> vertices;  // vertex 1 first
  std::vector<CutSeen> cuts;           // the cuts read so far, cut 1 first
  int pairsTested = 0;                 // pairs (i, j) in test order, the deciding one included
  Decision decision;

  // Shown only for an accepted answer whose pieces are well defined.
  bool piecesShown = false;
  std::string piecesNote;   // why they are not shown, in the legends' language
  std::vector<Piece> pieces;
  long double polygonArea = 0;
  long double share = 0;    // polygon area / K
};

}  // namespace picture
