/*
 * Holds the wording of the console messages, the legend, the drawing's labels and the report as
 * pairs of Russian and English. A caller picks a text by its constant and hands it to Fill with
 * the language and one list of values. That list serves both languages, so the two halves of a
 * pair need the same number of `{}` with the same meaning in the same order. Names such as kKey,
 * kPieces and kUnread recur with different wording, and the namespace tells them apart. The
 * Russian halves must keep to characters that code page 866 has, which leaves out long dashes and
 * the sign for "less or equal".
 */
#pragma once
// Every text of the pictures and of their tools, each in Russian (code page 866) and English,
// each declared through CHECKLIB_TEXT and so listed in its part's kAll
// (checklib/message_list.h), where the encoding checks walk it. `{}` stands for a value
// filled in where the text is shown (picture/words.h).
#include <checklib/cp866.h>
#include <checklib/language.h>
#include <checklib/message_list.h>

namespace picture::messages {

using checklib::Say;

// The tools' own messages on the console.
namespace tools {
CHECKLIB_TEXT_LIST_BEGIN;
// Takes the program's name; the names in angle brackets are literal. The picture tool shows it and
// ends with 2 unless it gets exactly three arguments.
CHECKLIB_TEXT(kUsage, Say(u8"использование: {} <входной файл> <выходной файл> <файл рисунка (.svg или .html)>",
                          "usage: {} <input file> <output file> <picture file (.svg or .html)>"));
// Takes the picture file's name as given, shown when its ending selects no format.
CHECKLIB_TEXT(kNoPictureEnding, Say(u8"имя файла рисунка должно кончаться на .svg или .html: {}",
                                    "the picture file must end in .svg or .html: {}"));
// The last part is shell redirection: the output arrives on standard input and is no argument.
CHECKLIB_TEXT(kKattisUsage, Say(u8"использование: {} <вход> <ответ> <папка_отзыва> [флаги] < вывод",
                                "usage: {} <input> <answer> <feedback_dir> [flags] < output"));
// Has no `{}`, as an empty name would leave nothing to show.
CHECKLIB_TEXT(kNoFolder, Say(u8"папка отзыва названа пустым аргументом",
                             "the feedback folder is named by an empty argument"));
CHECKLIB_TEXT(kCannotCreate, Say(u8"не удаётся создать {}", "cannot create {}"));
CHECKLIB_TEXT(kCannotWrite, Say(u8"не удаётся записать {}", "cannot write {}"));
CHECKLIB_TEXT_LIST_END(kAll);
}  // namespace tools

// The noun of a piece count by the count's last digits: one, few (Russian 2-4), many.
namespace nouns {
CHECKLIB_TEXT_LIST_BEGIN;
// Russian takes this form after 1 and 21, the next after 3 and 24, and the last after 5, 11 and
// 12. English has just two forms, so its few and many are the same word.
CHECKLIB_TEXT(kOnePiece, Say(u8"часть", "piece"));
CHECKLIB_TEXT(kFewPieces, Say(u8"части", "pieces"));
CHECKLIB_TEXT(kManyPieces, Say(u8"частей", "pieces"));
CHECKLIB_TEXT_LIST_END(kAll);
}  // namespace nouns

// Why the pieces are not shown.
namespace notes {
CHECKLIB_TEXT_LIST_BEGIN;
// These notes are clauses, not sentences: they start in lower case and have no full stop, because
// legend::kPiecesHidden puts them after a colon and adds the stop itself.
CHECKLIB_TEXT(kFewVertices, Say(u8"у многоугольника меньше трёх различных вершин", "the polygon has fewer than three distinct vertices"));
CHECKLIB_TEXT(kEdgesOverlap, Say(u8"две стороны многоугольника перекрываются", "two edges of the polygon overlap"));
CHECKLIB_TEXT(kNotSimple, Say(u8"многоугольник самопересекающийся", "the polygon is not simple"));
CHECKLIB_TEXT(kNoArea, Say(u8"у многоугольника нулевая площадь", "the polygon has no area"));
CHECKLIB_TEXT(kVertexTooFar, Say(u8"вершина слишком далеко, чтобы разбить многоугольник", "a vertex is too far out to split the polygon"));
CHECKLIB_TEXT(kCutEndTooFar, Say(u8"конец разреза слишком далеко, чтобы разбить многоугольник", "a cut end is too far out to split the polygon"));
// Its cut number must be filled in before the note reaches the legend, which inserts the note as
// one finished value: "Pieces not shown: cut 3 ends inside a piece."
CHECKLIB_TEXT(kEndsInside, Say(u8"разрез {} кончается внутри части", "cut {} ends inside a piece"));
CHECKLIB_TEXT_LIST_END(kAll);
}  // namespace notes

// The lines under the drawing.
namespace legend {
CHECKLIB_TEXT_LIST_BEGIN;
CHECKLIB_TEXT(kUnread, Say(u8"Тест не прочитан целиком: рисовать нечего.", "The test could not be read whole: nothing to draw."));
// The legend passes the model's pieceCount as K, the vertex count as N, and the number of cuts
// held in the model.
CHECKLIB_TEXT(kCounts, Say(u8"K = {}, N = {}, прочитано разрезов: {}", "K = {}, N = {}, cuts read: {}"));
CHECKLIB_TEXT(kStrictRule, Say(u8"Строгое правило: концы на границе, разрезы внутри, разрезы встречаются только в общих концах",
                                 "Judged by the strict rule: ends on the boundary, cuts inside, cuts meeting only at common ends"));
CHECKLIB_TEXT(kKey, Say(u8"1, 2, ...: вершины;  e1, e2, ...: стороны, пунктир: их прямые;  c1, c2, ...: разрезы, конец 1 (кольцо) -> конец 2",
                          "1, 2, ...: vertices;  e1, e2, ...: edges, dashed: their lines;  c1, c2, ...: cuts, end 1 (ring) -> end 2"));
// A fragment, filled first and then passed as the first value of the four texts below. It
// therefore opens with a capital, and they go on with a verb: "End 2 of cut 3" and "lies on no
// edge".
CHECKLIB_TEXT(kWhichEnd, Say(u8"Конец {} разреза {}", "End {} of cut {}"));
CHECKLIB_TEXT(kNoEdges, Say(u8"{} не лежит ни на одной прямой стороны: у многоугольника нет сторон",
                              "{} lies on no edge's line: the polygon has no edges"));
CHECKLIB_TEXT(kOffEveryLine, Say(u8"{} не лежит ни на одной прямой стороны: ближе всех прямая e{} (оранжевая), |cross| = {}, не меньше 1e-6",
                                   "{} lies on no edge's line: nearest is e{}'s line (orange), |cross| = {}, not below 1e-6"));
// For the strict rule alone. With an edge from (0, 0) to (4, 0), an end at (6, 0) has cross 0 and
// so is on the line, yet lies past the vertex.
CHECKLIB_TEXT(kBeyondEdge, Say(u8"{} лежит на прямой e{} (оранжевая), |cross| = {}, но за вершинами стороны: ни на одной стороне",
                                 "{} lies on e{}'s line (orange), |cross| = {}, but beyond the edge's vertices: on no edge"));
CHECKLIB_TEXT(kOffEveryEdge, Say(u8"{} не лежит ни на одной стороне: ближе всех прямая e{} (оранжевая), |cross| = {}, не меньше 1e-6",
                                   "{} lies on no edge: nearest is e{}'s line (orange), |cross| = {}, not below 1e-6"));
// Takes three values for two cuts: the second cut's number comes again as the dashed one.
CHECKLIB_TEXT(kCoinciding, Say(u8"У разрезов {} и {} одни и те же концы, каждая координата в пределах 1e-6 (c{} пунктиром)",
                                 "Cuts {} and {} have the same ends, each coordinate within 1e-6 (c{} dashed)"));
CHECKLIB_TEXT(kStrictCrossing, Say(u8"Разрезы {} и {} пересекаются (красное кольцо): концы каждого лежат по обе стороны прямой другого",
                                     "Cuts {} and {} cross each other (red ring): each one's ends lie on both sides of the other's line"));
// The test looks at one cut's ends against the other's whole line, so the cuts need not meet. For
// a cut from (0, 0) to (1, 0) and another from (5, -1) to (5, 1), d1 = -1 and d2 = 1, and the
// product -1 is below the bound.
CHECKLIB_TEXT(kClassicCrossing, Say(u8"Концы разреза {} лежат по обе стороны прямой разреза {}: d1 = {}, d2 = {}, d1*d2 = {} < -1e-6",
                                      "The ends of cut {} lie on both sides of the line of cut {}: d1 = {}, d2 = {}, d1*d2 = {} < -1e-6"));
// The ends need not be equal to the last digit: a difference of 5e-7 in both x and y still counts
// as the same point.
CHECKLIB_TEXT(kNoLength, Say(u8"Разрез {} имеет нулевую длину: его концы - одна точка, каждая координата в пределах 1e-6",
                               "Cut {} has no length: its ends are the same point, each coordinate within 1e-6"));
CHECKLIB_TEXT(kCrossesEdge, Say(u8"Разрез {} пересекает сторону e{} (красное кольцо): оранжевым там, где он вне многоугольника",
                                  "Cut {} crosses edge e{} (red ring): drawn orange where it runs outside the polygon"));
// The bound itself is included here, while the texts on cut ends ask for |cross| below 1e-6.
CHECKLIB_TEXT(kTouchesVertex, Say(u8"Разрез {} проходит через вершину {} (красное кольцо), |cross| <= 1e-6 между его концами",
                                    "Cut {} passes through vertex {} (red ring), |cross| <= 1e-6 between its ends"));
// This text and the next both speak of the cut's middle: here it is not inside the polygon, there
// it lies on the boundary.
CHECKLIB_TEXT(kOutside, Say(u8"Разрез {} проходит вне многоугольника: его середина (красное кольцо) не внутри",
                              "Cut {} runs outside the polygon: its middle (red ring) is not inside"));
CHECKLIB_TEXT(kAlongEdge, Say(u8"Разрез {} проходит по стороне e{}: его середина (красное кольцо) лежит на границе",
                                "Cut {} runs along edge e{}: its middle (red ring) lies on the boundary"));
// Takes the end, the cut it belongs to, then the cut it lies on; swapping the last two would
// reverse the meaning.
CHECKLIB_TEXT(kEndOnCut, Say(u8"Конец {} разреза {} лежит на разрезе {} между его концами (красное кольцо)",
                               "End {} of cut {} lies on cut {} between its ends (red ring)"));
// On one line, cuts from 0 to 3 and from 2 to 5 share the stretch from 2 to 3. Cuts from 0 to 3
// and from 3 to 5 share just an end, which this text does not cover.
CHECKLIB_TEXT(kOverlapping, Say(u8"Разрезы {} и {} лежат на одной прямой и имеют общего больше, чем конец (красное кольцо)",
                                  "Cuts {} and {} lie on one line and share more than an end (red ring)"));
// The first value is a count with its noun already attached, so the text has no noun of its own
// there. An area of 12 with K = 4 gives a fair share of 3.
CHECKLIB_TEXT(kPieces, Say(u8"{}, площадь многоугольника {}, справедливая доля (площадь / K) {}; на частях: площадь (%)",
                             "{}, polygon area {}, fair share (area / K) {}; on each piece: its area (its part of the polygon)"));
CHECKLIB_TEXT(kUncounted, Say(u8"Принято, хотя разрезы дают {}, K = {}: классическое правило не считает части",
                                "Accepted although the cuts make {}, K = {}: the classic rule does not count pieces"));
CHECKLIB_TEXT(kPiecesHidden, Say(u8"Части не показаны: {}.", "Pieces not shown: {}."));
CHECKLIB_TEXT_LIST_END(kAll);
}  // namespace legend

// The drawing's own labels and its key.
namespace labels {
CHECKLIB_TEXT_LIST_BEGIN;
CHECKLIB_TEXT(kEndOfCut, Say(u8"конец {} c{}", "end {} of c{}"));
// The labels the drawing had no room for, each by its number in the drawing: "[1] c17; [2] ...".
CHECKLIB_TEXT(kKey, Say(u8"Подписи, которым не хватило места на рисунке: {}", "Labels with no room in the drawing: {}"));
CHECKLIB_TEXT_LIST_END(kAll);
}  // namespace labels

// The report beside the drawing.
namespace report {
CHECKLIB_TEXT_LIST_BEGIN;
CHECKLIB_TEXT(kTest, Say(u8"Тест", "The test"));
CHECKLIB_TEXT(kVertex, Say(u8"вершина", "vertex"));
CHECKLIB_TEXT(kEndsRead, Say(u8"Прочитанные концы", "The ends read"));
CHECKLIB_TEXT(kCut, Say(u8"разрез", "cut"));
CHECKLIB_TEXT(kEnd, Say(u8"конец", "end"));
CHECKLIB_TEXT(kEdge, Say(u8"сторона", "edge"));
CHECKLIB_TEXT(kNearestEdge, Say(u8"ближайшая сторона", "nearest edge"));
CHECKLIB_TEXT(kNone, Say(u8"нет", "none"));
// Several edges can pass at once, as at a vertex where two meet, so the text has to say which one
// the table shows.
CHECKLIB_TEXT(kStrictEnds, Say(
    u8"Строгое правило: конец проходит, когда лежит на какой-либо стороне между её вершинами (|cross| меньше 1e-6, "
    u8"его проекция на сторону внутри неё) или в вершине; показана последняя такая сторона.",
    "Strict rule: an end passes when it lies on some edge between its vertices (|cross| below 1e-6, its projection "
    "within the edge) or at a vertex; the edge shown is the last such edge."));
// No projection is asked for here: the end at (6, 0) passes against the line of an edge from (0,
// 0) to (4, 0), though it misses the edge.
CHECKLIB_TEXT(kClassicEnds, Say(
    u8"Конец проходит, когда |cross| относительно прямой какой-либо стороны меньше 1e-6; показана последняя такая сторона.",
    "An end passes when |cross| against some edge's line is below 1e-6; the edge shown is the last such edge."));
CHECKLIB_TEXT(kPairsTested, Say(u8"Проверенные пары", "The pairs tested"));
CHECKLIB_TEXT(kOutcome, Say(u8"итог", "outcome"));
// The Russian word agrees in gender with the word for "pair"; another noun would need another
// form. The outcomes below are worded for the two cuts instead.
CHECKLIB_TEXT(kPassed, Say(u8"прошла", "passed"));
CHECKLIB_TEXT(kSameEnds, Say(u8"одни и те же концы", "the same ends"));
CHECKLIB_TEXT(kEndOnOther, Say(u8"конец на другом", "an end on the other"));
CHECKLIB_TEXT(kOverlapping, Say(u8"перекрываются", "overlapping"));
CHECKLIB_TEXT(kCrossing, Say(u8"пересекаются", "crossing"));
CHECKLIB_TEXT(kStrictPairs, Say(
    u8"d1, d2: значения cross концов разреза j относительно прямой разреза i. Строгое правило: пара не проходит, когда "
    u8"концы каждого разреза лежат дальше 1e-6 по обе стороны прямой другого или конец одного лежит на другом.",
    "d1, d2: cross values of cut j's ends against the line of cut i. Strict rule: a pair fails when both cuts' ends "
    "lie beyond 1e-6 on both sides of the other's line, or an end of one lies on the other."));
// The bound is on the product, not on each value as in the strict text: 0.0005 and -0.001 both lie
// beyond 1e-6, but their product of -5e-7 is not below -1e-6, so the pair does not cross.
CHECKLIB_TEXT(kClassicPairs, Say(
    u8"d1, d2: значения cross концов разреза j относительно прямой разреза i; пара пересекается, когда d1*d2 < -1e-6.",
    "d1, d2: cross values of cut j's ends against the line of cut i; a pair crosses when d1*d2 < -1e-6."));
CHECKLIB_TEXT(kPieces, Say(u8"Части", "The pieces"));
// Supplies its own full stop, so the reason filled in must come without one.
CHECKLIB_TEXT(kNotShown, Say(u8"Не показаны: {}.", "Not shown: {}."));
CHECKLIB_TEXT(kAreas, Say(
    u8"Площадь многоугольника {}, справедливая доля (площадь / K) {}. Части нарисованы для глаза: вердикт от них не зависит.",
    "Polygon area {}, fair share (area / K) {}. The pieces are drawn for the eye: no verdict depends on them."));
CHECKLIB_TEXT(kPiece, Say(u8"часть", "piece"));
// The Russian is the form used after a number, "how many vertices", so it cannot stand in for
// kVertex.
CHECKLIB_TEXT(kVertices, Say(u8"вершин", "vertices"));
CHECKLIB_TEXT(kArea, Say(u8"площадь", "area"));
// A value of 1 means exactly the fair share: area 3 with share 2 gives 1.5.
CHECKLIB_TEXT(kAreaByShare, Say(u8"площадь / доля", "area / share"));
CHECKLIB_TEXT(kUnread, Say(u8"Тест не прочитан целиком.", "The test could not be read whole."));
CHECKLIB_TEXT_LIST_END(kAll);
}  // namespace report

}  // namespace picture::messages
